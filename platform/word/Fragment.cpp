// A piece of a document's body carried between documents (clipboard, inserted files), with
// what it needs from its source package to keep its styles, lists and related parts.
#include "platform/word/Fragment.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/ScratchBody.h"
#include "platform/word/TextEditor.h"
#include "platform/word/WordError.h"
#include "platform/word/Xml.h"

#include <cstring>

namespace word {

namespace {

bool named(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

std::string partText(DocumentCore& core, const std::string& name) {
    // An empty name or an absent part gives an empty string, so missing styles or numbering are
    // carried as empty.
    return name.empty() || !core.package.has(name) ? std::string() : core.package.bytes(name);
}

std::string relsOfMain(const std::string& main) {
    // "word/document.xml" gives "word/_rels/document.xml.rels"; this is also used for parts other
    // than the main part.
    auto slash = main.rfind('/');
    std::string folder = slash == std::string::npos ? "" : main.substr(0, slash + 1);
    return folder + "_rels/" + main.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
}

// A part that points on to parts of its own (a chart to its data, a header to its pictures)
// cannot come over alone without pointing nowhere; what refers to it is left out instead.
bool refersOnward(DocumentCore& core, const std::string& part) {
    std::string rels = partText(core, relsOfMain(part));
    if (rels.empty()) return false;
    pugi::xml_document document;
    document.load_string(rels.c_str());
    for (pugi::xml_node rel : document.document_element().children("Relationship"))
        if (std::strcmp(rel.attribute("TargetMode").value(), "External") != 0) return true;
    return false;
}

void snapshotNamespaces(DocumentCore& core, Fragment& fragment) {
    // Each xmlns: declaration on the body's parent is stored under its prefix, so xmlns:w is
    // stored under "w"; the mc:Ignorable list is kept as well.
    pugi::xml_node root = core.body.parent();
    for (pugi::xml_attribute attribute : root.attributes())
        if (std::strncmp(attribute.name(), "xmlns:", 6) == 0) fragment.namespaces[attribute.name() + 6] = attribute.value();
    fragment.ignorable = root.attribute("mc:Ignorable").value();
}

// The internal parts that relationship attributes (r:id, r:embed …) of the blocks point to.
void snapshotRelatedParts(DocumentCore& core, Fragment& fragment) {
    snapshotNamespaces(core, fragment);
    fragment.sourceMainPart = core.mainPartName;
    fragment.styles = partText(core, core.relatedPart("/styles"));
    fragment.numbering = partText(core, core.relatedPart("/numbering"));
    fragment.relationships = partText(core, relsOfMain(core.mainPartName));
    fragment.contentTypes = partText(core, "[Content_Types].xml");
    if (fragment.relationships.empty()) return;
    pugi::xml_document rels;
    rels.load_string(fragment.relationships.c_str());
    std::string folder = core.mainPartName.substr(0, core.mainPartName.rfind('/') + 1);
    // Selects every element that has an attribute named with the r: prefix. Each such attribute
    // value is looked up as a relationship Id of the main part; a leading slash makes the target
    // absolute, and otherwise the target is joined to the main part's folder.
    for (pugi::xpath_node found : fragment.body().select_nodes("//@*[starts-with(name(), 'r:')]/..")) {
        for (pugi::xml_attribute attribute : found.node().attributes()) {
            if (std::strncmp(attribute.name(), "r:", 2) != 0) continue;
            pugi::xml_node rel = rels.document_element().find_child_by_attribute("Relationship", "Id", attribute.value());
            if (!rel || std::strcmp(rel.attribute("TargetMode").value(), "External") == 0) continue;
            std::string target = rel.attribute("Target").value();
            std::string name = target.front() == '/' ? target.substr(1) : folder + target;
            // Parts are copied byte for byte under their part names; a part with relationships of
            // its own is skipped, as refersOnward explains.
            if (core.package.has(name) && !refersOnward(core, name)) fragment.relatedParts[name] = core.package.bytes(name);
        }
    }
}

Fragment emptyFragment() {
    Fragment fragment;
    fragment.blocks = std::make_shared<pugi::xml_document>();
    fragment.blocks->append_child("w:body");
    return fragment;
}

}  // namespace

Fragment copyFragment(DocumentCore& core, long start, long end) {
    const BodyIndex& x = core.index();
    // A range whose last position is a paragraph mark carrying "\f" is shortened by one, so the
    // section break is not copied.
    if (end > start && x.atomAt(end - 1) < x.atoms.size() && std::strcmp(x.atoms[x.atomAt(end - 1)].symbol, "\f") == 0 &&
        x.atoms[x.atomAt(end - 1)].kind == AtomKind::ParagraphMark) {
        if (--end == start && start >= 0) {
            // An empty section copies as nothing: pasting it empties the target.
            Fragment fragment = emptyFragment();
            snapshotRelatedParts(core, fragment);
            return fragment;
        }
    }
    // After that trim, the range must be non-empty and lie within [0, length].
    if (start < 0 || end > x.length || end <= start) throw WordError(WordError::Kind::BadArgument, "there is nothing to copy");
    // Whole top-level blocks are copied, from the first atom of the block holding start through
    // the block holding end - 1. They are then trimmed on a scratch body, whose positions count
    // from blockStart.
    std::size_t first = x.atomAt(start), last = x.atomAt(end - 1);
    pugi::xml_node firstBlock = xml::childHolding(core.body, x.atoms[first].node);
    pugi::xml_node lastBlock = xml::childHolding(core.body, x.atoms[last].node);
    while (first > 0 && xml::childHolding(core.body, x.atoms[first - 1].node) == firstBlock) --first;
    long blockStart = x.atoms[first].start;

    Fragment fragment = emptyFragment();
    // endsWithMark is set when the last copied atom is a paragraph mark or row end that closes its
    // block, meaning the next atom, if any, is in another block.
    fragment.endsWithMark = (x.atoms[last].kind == AtomKind::ParagraphMark || x.atoms[last].kind == AtomKind::RowEnd) &&
                            (last + 1 == x.atoms.size() || xml::childHolding(core.body, x.atoms[last + 1].node) != lastBlock);
    for (pugi::xml_node block = firstBlock;; block = block.next_sibling()) {
        if (block.type() == pugi::node_element) fragment.body().append_copy(block);
        if (block == lastBlock) break;
    }
    ScratchBody scratch(fragment.body());
    TextEditor editor(scratch);
    try {
        long length = scratch.index().length;
        // The tail is trimmed first so that cutting the head cannot shift its offsets. With
        // blockStart 100, start 105, end 120 and a scratch length of 40, [20, 40) goes first, then
        // [0, 5).
        if (end - blockStart < length) editor.replaceText(end - blockStart, length, "");
        if (start > blockStart) editor.replaceText(0, start - blockStart, "");
    } catch (const WordError& error) {
        throw WordError(WordError::Kind::BadArgument, std::string("the range cannot be copied: ") + error.what());
    }
    // A fragment that ends partway through a paragraph drops that paragraph's section properties,
    // so pasting it brings no section break.
    if (!fragment.endsWithMark)
        if (pugi::xml_node p = fragment.body().last_child(); named(p, "w:p")) p.child("w:pPr").remove_child("w:sectPr");
    snapshotRelatedParts(core, fragment);
    return fragment;
}

// Copies every element block except a final body-level w:sectPr, skipping nodes that are not
// elements.
Fragment bodyFragment(DocumentCore& core) {
    Fragment fragment = emptyFragment();
    pugi::xml_node finalProperties = core.body.last_child();
    while (finalProperties && finalProperties.type() != pugi::node_element) finalProperties = finalProperties.previous_sibling();
    for (pugi::xml_node block : core.body.children())
        if (block.type() == pugi::node_element && !(block == finalProperties && named(block, "w:sectPr")))
            fragment.body().append_copy(block);
    fragment.endsWithMark = true;
    snapshotRelatedParts(core, fragment);
    return fragment;
}

}  // namespace word
