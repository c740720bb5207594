// BodyFragment, a piece of main text carried between places and documents: the clipboard's content
// and the body of a package inserted as a file.
#pragma once

#include "platform/word/Range.h"

#include <map>
#include <memory>
#include <set>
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

    // Replaces the range by the fragment, which the range then spans: text keeps the formatting
    // it was copied with; paragraphs and tables go in at the range's start, splitting its
    // paragraph there, and bookmarks around replaced paragraphs come to lie around them. Throws
    // WordError(Protected) where the document forbids the edit and WordError(BadArgument) for a
    // range the text editor cannot replace (one that cuts through a table, say). Bookmarks of the
    // fragment whose names the document has already are left out; pictures, links, notes and
    // other content that refers to parts of another package are left out when the fragment comes
    // from one, so that the document never points at parts it lacks; namespaces the fragment uses
    // are declared.
    void insertInto(Range& range) const;

private:
    BodyFragment() = default;
    void insertText(Range& range) const;
    void insertBlocks(Range& range) const;
    void keepNamespacesOf(pugi::xml_node documentElement);

    std::string text_;
    bool textOnly_ = false;
    // <fragment> holding the paragraphs and tables, or for text only the run whose format it keeps.
    std::shared_ptr<pugi::xml_document> blocks_;
    std::weak_ptr<DocumentCore> source_;  // the document taken from; empty for a file
    std::map<std::string, std::string> namespaces_;  // prefix → URI declared where it came from
    std::set<std::string> ignorable_;                // prefixes its readers may ignore
};

}  // namespace word::dispatch
