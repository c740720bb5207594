// The system's exception for user-facing validation failures and unreadable data.
#pragma once

#include <stdexcept>
#include <string>

namespace zarva {

// Codes carried by EValidException.
inline constexpr int kValidationFailed = 9999; // a validation failure, or data that cannot be read
inline constexpr int kDataFileMissing = 8888;  // the code-table file cannot be opened

// Shown unchanged (ShowValidMessage) by whoever catches it; the message is UTF-8.
class EValidException : public std::runtime_error {
public:
    EValidException(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

} // namespace zarva
