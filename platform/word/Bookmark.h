// A bookmark of the main text, found again by name on every use.
#pragma once

#include <memory>
#include <string>

namespace word {

class DocumentCore;
class Range;

class Bookmark {
public:
    Bookmark(std::shared_ptr<DocumentCore> core, std::string name);

    const std::string& name() const { return name_; }
    // Both throw WordError(Stale) once the bookmark has been deleted.
    Range range() const;
    // Removes the bookmark's markers; its text stays.
    void remove();

private:
    std::shared_ptr<DocumentCore> core_;
    std::string name_;
};

}  // namespace word
