// Taking paragraphs and tables out of one place of the main text and putting them in at another.
#include "platform/word/dispatch/BodyFragment.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/TextEditor.h"
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace word::dispatch {

namespace {

bool named(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// The child of the body or of a table cell that holds node: a paragraph or a table.
pugi::xml_node blockOf(pugi::xml_node node)
{
    while (node.parent() && !named(node.parent(), "w:body") && !named(node.parent(), "w:tc"))
        node = node.parent();
    return node;
}

pugi::xml_node paragraphOf(pugi::xml_node node)
{
    while (node && !named(node, "w:p"))
        node = node.parent();
    return node;
}

// Section breaks stay with the document a fragment goes into.
void dropSectionBreaks(pugi::xml_node root)
{
    std::vector<pugi::xml_node> breaks;
    for (pugi::xpath_node found : root.select_nodes(".//w:sectPr"))
        breaks.push_back(found.node());
    for (pugi::xml_node node : breaks)
        node.parent().remove_child(node);
}

bool refersToPart(pugi::xml_node node)
{
    for (pugi::xml_attribute attribute : node.attributes())
        if (std::strncmp(attribute.name(), "r:", 2) == 0)
            return true;
    return false;
}

// Content pointing at parts (pictures, embedded objects, links) of another package would point
// nowhere here: a link keeps its text, anything else goes with its run.
void dropPartReferences(pugi::xml_node root)
{
    std::vector<pugi::xml_node> referring;
    for (pugi::xpath_node found : root.select_nodes(".//*"))
        if (refersToPart(found.node()))
            referring.push_back(found.node());
    for (pugi::xml_node node : referring) {
        if (named(node, "w:hyperlink")) {
            while (pugi::xml_attribute attribute = node.attribute("r:id"))
                node.remove_attribute(attribute);
            continue;
        }
        pugi::xml_node run = node;
        while (run.parent() && !named(run, "w:r"))
            run = run.parent();
        pugi::xml_node doomed = run ? run : node;
        if (doomed.parent())
            doomed.parent().remove_child(doomed);
    }
}

// Bookmarks keep their names where the document has none of them, under fresh ids.
void renumberBookmarks(pugi::xml_node root, const BodyIndex& target)
{
    long nextId = target.maxBookmarkId + 1;
    std::map<std::string, std::string> idOf;
    std::set<std::string> dropped;
    std::vector<pugi::xml_node> doomed;
    for (pugi::xpath_node found : root.select_nodes(".//w:bookmarkStart")) {
        pugi::xml_node start = found.node();
        const std::string oldId = start.attribute("w:id").value();
        if (target.bookmarkByName.count(start.attribute("w:name").value()) != 0) {
            dropped.insert(oldId);
            doomed.push_back(start);
            continue;
        }
        idOf[oldId] = std::to_string(nextId++);
        start.attribute("w:id").set_value(idOf[oldId].c_str());
    }
    for (pugi::xpath_node found : root.select_nodes(".//w:bookmarkEnd")) {
        pugi::xml_node end = found.node();
        const std::string oldId = end.attribute("w:id").value();
        if (const auto renamed = idOf.find(oldId); renamed != idOf.end())
            end.attribute("w:id").set_value(renamed->second.c_str());
        else
            doomed.push_back(end);
    }
    for (pugi::xml_node node : doomed)
        node.parent().remove_child(node);
}

// Where blocks go in at pos: before the paragraph there, after it when pos is its mark, or
// between the two halves of it split at pos.
std::pair<pugi::xml_node, pugi::xml_node> placeAt(DocumentCore& core, long pos)
{
    const BodyIndex& x = core.index();
    const std::size_t at = x.atomAt(pos);
    if (at == x.atoms.size()) {
        pugi::xml_node last = core.body.child("w:sectPr");
        return {core.body, last};
    }
    const pugi::xml_node block = blockOf(x.atoms[at].node);
    const pugi::xml_node paragraph = paragraphOf(x.atoms[at].node);
    if (paragraph != block)
        return {block.parent(), block};
    const bool atStart = at == 0 || paragraphOf(x.atoms[at - 1].node) != paragraph;
    if (atStart)
        return {block.parent(), block};
    if (x.atoms[at].kind == AtomKind::ParagraphMark)
        return {block.parent(), block.next_sibling()};
    const InsertionPoint point = TextEditor(core).pointAt(pos);
    if (point.parent != paragraph)
        return {block.parent(), block.next_sibling()};
    pugi::xml_node first = paragraph.parent().insert_child_before("w:p", paragraph);
    if (pugi::xml_node properties = paragraph.child("w:pPr")) {
        first.append_copy(properties);
        dropSectionBreaks(first);
    }
    for (pugi::xml_node child = paragraph.first_child(); child && child != point.before;) {
        pugi::xml_node next = child.next_sibling();
        if (!named(child, "w:pPr"))
            first.append_move(child);
        child = next;
    }
    return {paragraph.parent(), paragraph};
}

}  // namespace

BodyFragment BodyFragment::of(const Range& range)
{
    BodyFragment fragment;
    fragment.text_ = range.text();
    if (fragment.text_.find_first_of("\r\a\f") == std::string::npos)
        return fragment;
    DocumentCore& core = *range.core();
    const BodyIndex& x = core.index();
    fragment.blocks_ = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = fragment.blocks_->append_child("fragment");
    pugi::xml_node previous;
    for (std::size_t i = x.atomAt(range.start()); i < x.atoms.size() && x.atoms[i].start < range.end(); ++i) {
        const pugi::xml_node block = blockOf(x.atoms[i].node);
        if (block != previous)
            root.append_copy(block);
        previous = block;
    }
    dropSectionBreaks(root);
    fragment.source_ = range.core();
    return fragment;
}

BodyFragment BodyFragment::ofFile(const std::string& path)
{
    const WordDocument document = WordDocument::open(path);
    const pugi::xml_node body = document.content().core()->body;
    BodyFragment fragment;
    fragment.blocks_ = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = fragment.blocks_->append_child("fragment");
    for (pugi::xml_node block : body.children())
        if (block.type() == pugi::node_element && !named(block, "w:sectPr"))
            root.append_copy(block);
    dropSectionBreaks(root);
    return fragment;
}

void BodyFragment::insertInto(Range& range) const
{
    if (!blocks_) {
        range.setText(text_);
        return;
    }
    insertBlocks(range);
}

void BodyFragment::insertBlocks(Range& range) const
{
    DocumentCore& core = *range.core();
    const long start = range.start();
    core.requireEditable(start, range.end());
    TextEditor(core).replaceText(start, range.end(), "");

    pugi::xml_document copy;
    pugi::xml_node root = copy.append_copy(blocks_->document_element());
    renumberBookmarks(root, core.index());
    if (source_.lock() != range.core())
        dropPartReferences(root);
    const long lengthBefore = core.index().length;
    auto [parent, before] = placeAt(core, start);
    for (pugi::xml_node block : root.children())
        before ? parent.insert_copy_before(block, before) : parent.append_copy(block);
    core.contentChanged();
    range.setEnd(start + core.index().length - lengthBefore);
}

}  // namespace word::dispatch
