// A piece of a document's body carried between documents (clipboard, inserted files), with
// what it needs from its source package to keep its styles, lists and related parts.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace word {

class DocumentCore;

struct Fragment {
    // A w:body holding copies of the blocks (paragraphs, tables); the first and last paragraph
    // may be partial.
    std::shared_ptr<pugi::xml_document> blocks;
    // Whether the last block ends the fragment whole; otherwise its text joins the paragraph
    // it is pasted into.
    bool endsWithMark = false;

    // From the source package, as it was when the fragment was taken.
    std::string sourceMainPart;
    std::string styles, numbering, relationships, contentTypes;
    std::map<std::string, std::string> relatedParts;  // internal parts the blocks refer to
    // The namespaces the source's main part declares (prefix → URI) and the prefixes it lets
    // readers ignore, so that a target lacking them can declare what the blocks use.
    std::map<std::string, std::string> namespaces;
    std::string ignorable;

    pugi::xml_node body() const { return blocks->document_element(); }
};

// The fragment of [start, end). A final section break is left out (the pasted text joins the
// target's section), so a range of nothing but a section break gives an empty fragment.
// Throws WordError(BadArgument) for an empty range or one that takes part of a table or of a
// field.
Fragment copyFragment(DocumentCore& core, long start, long end);

// The whole body of a document, without its final section properties.
Fragment bodyFragment(DocumentCore& core);

}  // namespace word
