// The one exception type of the word-processor layer; its kind tells callers what went wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace word {

class WordError : public std::runtime_error {
public:
    enum class Kind {
        BadPackage,     // not a zip, missing main part, malformed XML, hostile sizes
        Io,             // reading or writing a file failed
        NotFound,       // a named or numbered item does not exist
        Stale,          // a handle points to something that is gone
        Protected,      // the document is protected for forms
        WrongPassword,  // an unprotect password did not match
        BadArgument     // an argument the document cannot take
    };

    WordError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace word
