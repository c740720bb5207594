// Replacing a stretch of the main text by a fragment: whole paragraphs and tables go as blocks,
// the section break and the bookmarks around the stretch stay.
#include "platform/word/FragmentReplacement.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/FragmentImporter.h"
#include "platform/word/TextEditor.h"
#include "platform/word/Xml.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace word {

namespace {

bool named(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// The blocks of the body lying wholly inside [start, end), but the paragraphs ending a section
// or the text, whose marks stay.
std::vector<pugi::xml_node> wholeBlocks(DocumentCore& core, long start, long end, long& length) {
    const BodyIndex& x = core.index();
    std::map<const void*, std::pair<long, long>> spans;
    std::vector<pugi::xml_node> order, found;
    for (const Atom& atom : x.atoms) {
        pugi::xml_node block = xml::childHolding(core.body, atom.node);
        auto [span, added] = spans.try_emplace(block.internal_object(), atom.start, atom.start + atom.length);
        if (added) order.push_back(block);
        span->second.second = atom.start + atom.length;
    }
    length = 0;
    for (pugi::xml_node block : order) {
        auto [first, last] = spans[block.internal_object()];
        if (first >= start && last <= end && !block.child("w:pPr").child("w:sectPr") && block != order.back()) {
            found.push_back(block);
            length += last - first;
        }
    }
    return found;
}

// Empties [start, end). The bookmark markers of removed blocks stay in the body where the
// blocks stood, keeping their names taken until they are placed again.
void clear(DocumentCore& core, long start, long end) {
    long removed = 0;
    std::vector<pugi::xml_node> blocks = wholeBlocks(core, start, end, removed);
    for (pugi::xml_node block : blocks) {
        std::vector<pugi::xml_node> markers;
        for (pugi::xpath_node hit : block.select_nodes(".//w:bookmarkStart | .//w:bookmarkEnd")) markers.push_back(hit.node());
        for (pugi::xml_node marker : markers) core.body.insert_move_before(marker, block);
        core.body.remove_child(block);
    }
    if (!blocks.empty()) core.contentChanged();
    if (end - removed > start) TextEditor(core).replaceText(start, end - removed, "");
}

struct Anchor {
    std::string name;
    long start, end;
};

// The bookmarks touching [start, end), with the places they have now.
std::vector<Anchor> touching(const BodyIndex& x, long start, long end) {
    std::vector<Anchor> anchors;
    for (const BookmarkEntry& b : x.bookmarks)
        if ((b.start >= start && b.start < end) || (b.end > start && b.end <= end)) anchors.push_back({b.name, b.start, b.end});
    return anchors;
}

// Where a bookmark lies once `added` positions replaced the `removed` of [start, end).
Anchor moved(Anchor anchor, long start, long end, long removed, long added) {
    auto shifted = [&](long p) { return p - removed + added; };
    anchor.start = anchor.start < start ? anchor.start : anchor.start < end ? start : shifted(anchor.start);
    anchor.end = anchor.end <= start ? anchor.end : anchor.end <= end ? start + added : shifted(anchor.end);
    return anchor;
}

void insertAt(InsertionPoint point, pugi::xml_node marker) {
    if (point.before) point.parent.insert_move_before(marker, point.before);
    else point.parent.append_move(marker);
}

void place(DocumentCore& core, const Anchor& anchor) {
    const BodyIndex& x = core.index();
    auto found = x.bookmarkByName.find(anchor.name);
    if (found == x.bookmarkByName.end()) return;
    const BookmarkEntry& b = x.bookmarks[found->second];
    if (b.start == anchor.start && b.end == anchor.end) return;
    pugi::xml_node startMarker = b.startNode, endMarker = b.endNode;
    TextEditor editor(core);
    // Markers are no atoms: moving them leaves the points valid.
    InsertionPoint endPoint = editor.pointAt(anchor.end);
    InsertionPoint startPoint = anchor.start == anchor.end ? endPoint : editor.pointAt(anchor.start);
    // A row end takes no marker; the bookmark then keeps the place the edit left it.
    if (!named(startPoint.parent, "w:tr") && !named(endPoint.parent, "w:tr")) {
        insertAt(startPoint, startMarker);
        insertAt(endPoint, endMarker);
    }
    core.contentChanged();  // runs may have been split
}

}  // namespace

long replaceByFragment(DocumentCore& core, long start, long end, const Fragment& fragment) {
    if (end <= start) return start + pasteFragment(core, start, fragment);
    std::vector<Anchor> anchors = touching(core.index(), start, end);
    long before = core.index().length;
    // The fragment may be refused only once the range is empty (a paragraph cannot go inside a
    // link, say): the text comes back as it was.
    pugi::xml_document& main = core.package.xml(core.mainPartName);
    pugi::xml_document saved;
    saved.reset(main);
    long removed = 0, added = 0;
    try {
        clear(core, start, end);
        removed = before - core.index().length;
        added = pasteFragment(core, start, fragment);
    } catch (...) {
        main.reset(saved);
        core.body = main.document_element().child("w:body");
        core.contentChanged();
        throw;
    }
    for (const Anchor& anchor : anchors) place(core, moved(anchor, start, end, removed, added));
    return start + added;
}

}  // namespace word
