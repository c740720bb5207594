// Taking paragraphs and tables out of one place of the main text and putting them in at another.
#include "platform/word/dispatch/BodyFragment.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/TextEditor.h"
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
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

// The child of the body that holds node.
pugi::xml_node topBlockOf(pugi::xml_node node)
{
    while (node.parent() && !named(node.parent(), "w:body"))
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

// Notes and comments live in parts of their own, numbered per package.
bool refersToNote(pugi::xml_node node)
{
    static const char* const kNoteReferences[] = {"w:footnoteReference", "w:endnoteReference", "w:commentReference",
                                                  "w:commentRangeStart", "w:commentRangeEnd"};
    for (const char* name : kNoteReferences)
        if (named(node, name))
            return true;
    return false;
}

// Content pointing at parts (pictures, embedded objects, links, notes) of another package would
// point nowhere here: a link keeps its text, anything else goes with its run.
void dropPartReferences(pugi::xml_node root)
{
    std::vector<pugi::xml_node> referring;
    for (pugi::xpath_node found : root.select_nodes(".//*"))
        if (refersToPart(found.node()) || refersToNote(found.node()))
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

// Drawings are numbered uniquely within a document.
void renumberDrawings(pugi::xml_node root, const BodyIndex& target)
{
    long nextId = target.maxDrawingId + 1;
    for (pugi::xpath_node found : root.select_nodes(".//wp:docPr"))
        found.node().attribute("id").set_value(nextId++);
}

std::string prefixOf(const char* qualifiedName)
{
    const char* colon = std::strchr(qualifiedName, ':');
    return colon == nullptr ? std::string() : std::string(qualifiedName, colon);
}

std::set<std::string> ignorablePrefixes(pugi::xml_node root)
{
    std::set<std::string> prefixes;
    std::istringstream list(root.attribute("mc:Ignorable").value());
    for (std::string prefix; list >> prefix;)
        prefixes.insert(prefix);
    return prefixes;
}

// Declares on the document element the namespaces the fragment uses and the document lacks, taken
// from the document the fragment came from, so that the saved part stays well-formed; a prefix
// the source let readers ignore stays ignorable.
void declareNamespaces(pugi::xml_node root, pugi::xml_node targetElement, const std::map<std::string, std::string>& declared,
                       const std::set<std::string>& ignorable)
{
    std::set<std::string> used;
    for (pugi::xpath_node found : root.select_nodes(".//*")) {
        used.insert(prefixOf(found.node().name()));
        for (pugi::xml_attribute attribute : found.node().attributes())
            used.insert(prefixOf(attribute.name()));
    }
    std::string addedIgnorable;
    for (const std::string& prefix : used) {
        const std::string attribute = "xmlns:" + prefix;
        const auto source = declared.find(prefix);
        if (prefix.empty() || prefix == "xmlns" || prefix == "xml" || targetElement.attribute(attribute.c_str())
            || source == declared.end())
            continue;
        targetElement.append_attribute(attribute.c_str()).set_value(source->second.c_str());
        if (ignorable.count(prefix) != 0)
            addedIgnorable += " " + prefix;
    }
    if (addedIgnorable.empty())
        return;
    if (!targetElement.attribute("xmlns:mc") && declared.count("mc") != 0)
        targetElement.append_attribute("xmlns:mc").set_value(declared.at("mc").c_str());
    pugi::xml_attribute list = targetElement.attribute("mc:Ignorable");
    if (!list)
        list = targetElement.append_attribute("mc:Ignorable");
    std::string joined = list.value();
    joined += joined.empty() ? addedIgnorable.substr(1) : addedIgnorable;
    list.set_value(joined.c_str());
}

// Bookmarks keep their names where the document has none of them, under fresh ids.
void renumberBookmarks(pugi::xml_node root, const BodyIndex& target)
{
    long nextId = target.maxBookmarkId + 1;
    std::map<std::string, std::string> idOf;
    std::vector<pugi::xml_node> doomed;
    for (pugi::xpath_node found : root.select_nodes(".//w:bookmarkStart")) {
        pugi::xml_node start = found.node();
        const std::string oldId = start.attribute("w:id").value();
        if (target.bookmarkByName.count(start.attribute("w:name").value()) != 0) {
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

// Bookmark markers of a block about to go are kept in `markers`, so that a bookmark around the
// replaced text (the body-text bookmark of an outline, say) comes to lie around what replaces it.
void keepMarkers(pugi::xml_node block, pugi::xml_node markers)
{
    for (pugi::xpath_node found : block.select_nodes(".//w:bookmarkStart | .//w:bookmarkEnd"))
        markers.append_copy(found.node());
}

void restoreMarkers(pugi::xml_node markers, pugi::xml_node first, pugi::xml_node last)
{
    if (!first)
        return;
    for (pugi::xml_node marker : markers.children()) {
        if (named(marker, "w:bookmarkStart"))
            first.parent().insert_copy_before(marker, first);
        else
            last = last.parent().insert_copy_after(marker, last);
    }
}

// Empties [start, end): paragraphs and tables that lie wholly inside go as blocks (the text editor
// does not take tables), their bookmark markers kept in `markers`; what remains of partly covered
// paragraphs goes through the text editor. A paragraph that ends a section stays, as its break does.
void clearRange(DocumentCore& core, long start, long end, pugi::xml_node markers)
{
    const BodyIndex& x = core.index();
    std::map<const void*, std::pair<long, long>> spans;
    std::vector<pugi::xml_node> order;
    for (const Atom& atom : x.atoms) {
        const pugi::xml_node block = topBlockOf(atom.node);
        auto [span, added] = spans.try_emplace(block.internal_object(), atom.start, atom.start + atom.length);
        if (added)
            order.push_back(block);
        span->second.second = atom.start + atom.length;
    }
    long removed = 0;
    for (pugi::xml_node block : order) {
        const auto [first, last] = spans[block.internal_object()];
        if (first >= start && last <= end && !block.child("w:pPr").child("w:sectPr")) {
            removed += last - first;
            keepMarkers(block, markers);
            block.parent().remove_child(block);
        }
    }
    if (removed > 0)
        core.contentChanged();
    if (end - removed > start)
        TextEditor(core).replaceText(start, end - removed, "");
}

bool isFormField(const Range& range)
{
    const BodyIndex& x = range.core()->index();
    return std::any_of(x.formFields.begin(), x.formFields.end(), [&](std::size_t i) {
        return x.fields[i].start == range.start() && x.fields[i].end == range.end();
    });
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
    DocumentCore& core = *range.core();
    fragment.blocks_ = std::make_shared<pugi::xml_document>();
    pugi::xml_node root = fragment.blocks_->append_child("fragment");
    if (fragment.text_.find_first_of("\r\a\f") == std::string::npos) {
        fragment.textOnly_ = true;
        if (pugi::xml_node format = TextEditor(core).formatSourceAt(range.start(), range.end()))
            root.append_copy(format);
        return fragment;
    }
    const BodyIndex& x = core.index();
    std::set<const void*> taken;
    for (std::size_t i = x.atomAt(range.start()); i < x.atoms.size() && x.atoms[i].start < range.end(); ++i) {
        const pugi::xml_node block = topBlockOf(x.atoms[i].node);
        if (taken.insert(block.internal_object()).second)
            root.append_copy(block);
    }
    dropSectionBreaks(root);
    fragment.source_ = range.core();
    fragment.keepNamespacesOf(core.body.parent());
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
    fragment.keepNamespacesOf(body.parent());
    return fragment;
}

void BodyFragment::keepNamespacesOf(pugi::xml_node documentElement)
{
    for (pugi::xml_attribute attribute : documentElement.attributes())
        if (std::strncmp(attribute.name(), "xmlns:", 6) == 0)
            namespaces_[attribute.name() + 6] = attribute.value();
    ignorable_ = ignorablePrefixes(documentElement);
}

void BodyFragment::insertInto(Range& range) const
{
    if (textOnly_)
        insertText(range);
    else
        insertBlocks(range);
}

// The text keeps the formatting it had where it was copied; a form field's result keeps the field's.
void BodyFragment::insertText(Range& range) const
{
    const pugi::xml_node format = blocks_->document_element().first_child();
    if (!format || isFormField(range)) {
        range.setText(text_);
        return;
    }
    DocumentCore& core = *range.core();
    core.requireEditable(range.start(), range.end());
    range.setEnd(TextEditor(core).replaceText(range.start(), range.end(), text_, format));
}

void BodyFragment::insertBlocks(Range& range) const
{
    DocumentCore& core = *range.core();
    const long start = range.start();
    const long end = range.end();
    core.requireEditable(start, end);

    pugi::xml_document copy;
    pugi::xml_node root = copy.append_copy(blocks_->document_element());
    renumberBookmarks(root, core.index());
    renumberDrawings(root, core.index());
    if (source_.lock() != range.core())
        dropPartReferences(root);

    pugi::xml_document kept;
    const pugi::xml_node markers = kept.append_child("markers");
    clearRange(core, start, end, markers);
    declareNamespaces(root, core.body.parent(), namespaces_, ignorable_);
    const long lengthBefore = core.index().length;
    auto [parent, before] = placeAt(core, start);
    pugi::xml_node first, last;
    for (pugi::xml_node block : root.children()) {
        last = before ? parent.insert_copy_before(block, before) : parent.append_copy(block);
        first = first ? first : last;
    }
    restoreMarkers(markers, first, last);
    core.contentChanged();
    range.setEnd(start + core.index().length - lengthBefore);
}

}  // namespace word::dispatch
