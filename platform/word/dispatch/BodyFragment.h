// BodyFragment, a piece of main text carried between places and documents: the clipboard's content
// and the body of a package inserted as a file.
#pragma once

#include "platform/word/Range.h"

#include <memory>
#include <string>

#include <pugixml.hpp>

namespace word {
class DocumentCore;
}

namespace word::dispatch {

class BodyFragment {
public:
    // What a range holds: its text when it lies within one paragraph, else every paragraph and
    // table it touches, whole, with their formatting.
    static BodyFragment of(const Range& range);
    // The paragraphs and tables of the main text of the package at path. Throws WordError for a
    // file that cannot be read as a package.
    static BodyFragment ofFile(const std::string& path);

    // Replaces the range by the fragment; paragraphs and tables go in at the range's start,
    // splitting its paragraph there. Throws WordError(Protected) where the document forbids the
    // edit and WordError(BadArgument) for a range the text editor cannot replace. Bookmarks of the
    // fragment whose names the document has already are left out; pictures, links and other
    // content that refers to parts of another package are left out when the fragment comes from
    // one, so that the document never points at parts it lacks.
    void insertInto(Range& range) const;

private:
    BodyFragment() = default;
    void insertBlocks(Range& range) const;

    std::string text_;
    std::shared_ptr<pugi::xml_document> blocks_;  // null for a fragment of text only
    std::weak_ptr<DocumentCore> source_;  // the document taken from; empty for a file
};

}  // namespace word::dispatch
