// Puts a fragment into a document: brings over what its blocks refer to (styles, lists,
// related parts) under names and ids of the target, then inserts the blocks at a position.
#include "platform/word/FragmentImporter.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/Fragment.h"
#include "platform/word/TextEditor.h"
#include "platform/word/WordError.h"

#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace word {

namespace {

const char* const kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char* const kNumberingType = "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml";

// Compares the qualified name with its prefix, so "w:p" matches only an element written with the w
// prefix.
bool named(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// Collects every match before visiting any, so a visitor may remove or move the node it is given
// without disturbing the walk; matches come in document order and are descendants of root, not
// root itself.
template <typename Visit>
void eachElement(pugi::xml_node root, const char* name, Visit visit) {
    std::vector<pugi::xml_node> found;
    for (pugi::xpath_node hit : root.select_nodes((std::string(".//") + name).c_str())) found.push_back(hit.node());
    for (pugi::xml_node node : found) visit(node);
}

// Load errors are not reported: empty or malformed text gives an empty document whose
// document_element() is a null node, on which lookups find nothing. parse_ws_pcdata keeps
// whitespace-only text, so spaces in text runs survive.
pugi::xml_document parsed(const std::string& text) {
    pugi::xml_document document;
    document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    return document;
}

// Styles the blocks name and the target lacks come over with the styles they build on.
void importStyles(DocumentCore& core, const Fragment& fragment, pugi::xml_node blocks) {
    // An empty name means the target has no styles part, which the branch below handles.
    std::string stylesPart = core.relatedPart("/styles");
    pugi::xml_document source = parsed(fragment.styles);
    // May hold one id many times; the set done below lets each through once.
    std::vector<std::string> wanted;
    for (const char* reference : {"w:pStyle", "w:rStyle", "w:tblStyle"})
        eachElement(blocks, reference, [&](pugi::xml_node node) { wanted.push_back(node.attribute("w:val").value()); });
    // With nowhere to put styles, every style reference is removed rather than left naming a style
    // the target cannot hold.
    if (stylesPart.empty()) {
        for (const char* reference : {"w:pStyle", "w:rStyle", "w:tblStyle"})
            eachElement(blocks, reference, [](pugi::xml_node node) { node.parent().remove_child(node); });
        return;
    }
    pugi::xml_node target = core.package.xml(stylesPart).document_element();
    std::set<std::string> done;
    bool changed = false;
    // A worklist walk: each copied style pushes the styles it is based on, is followed by and is
    // linked to. If A is based on B and B on A, A is copied and pushes B, B is copied and pushes
    // A, and A is then skipped by done.
    while (!wanted.empty()) {
        std::string id = wanted.back();
        wanted.pop_back();
        // A style the target already has keeps the target's definition, and its chain is not
        // followed.
        if (!done.insert(id).second || target.find_child_by_attribute("w:style", "w:styleId", id.c_str())) continue;
        pugi::xml_node style = source.document_element().find_child_by_attribute("w:style", "w:styleId", id.c_str());
        // An id the source does not define either is left in the blocks as it stands.
        if (!style) continue;
        target.append_copy(style);
        changed = true;
        for (const char* link : {"w:basedOn", "w:next", "w:link"})
            if (pugi::xml_node next = style.child(link)) wanted.push_back(next.attribute("w:val").value());
    }
    // The styles part is marked changed only when something was appended, so an untouched part
    // keeps its original bytes.
    if (changed) core.package.markChanged(stylesPart);
}

// Eight uppercase hex digits from a 32-bit generator that is seeded once per process and shared by
// all calls.
std::string freshNsid() {
    static std::mt19937 generator{std::random_device{}()};
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(generator()));
    return text;
}

// The highest numeric value of attribute among root's direct children named element; it is 0 when
// there are none, so ids in an empty part start at 1.
long maxOf(pugi::xml_node root, const char* element, const char* attribute) {
    long highest = 0;
    for (pugi::xml_node node : root.children(element)) highest = std::max(highest, static_cast<long>(node.attribute(attribute).as_llong()));
    return highest;
}

// Every list the blocks use comes over as a new list definition, so that it neither merges
// with nor renumbers the target's lists.
void importNumbering(DocumentCore& core, const Fragment& fragment, pugi::xml_node blocks) {
    // Each w:numId sits in a w:numPr, which sits in the paragraph properties.
    std::vector<pugi::xml_node> references;
    eachElement(blocks, "w:numId", [&](pugi::xml_node node) { references.push_back(node); });
    if (references.empty()) return;
    pugi::xml_document source = parsed(fragment.numbering);
    // Without a source numbering part the lists cannot be rebuilt, so the whole w:numPr of each
    // reference is removed from its properties.
    if (!source.document_element()) {
        for (pugi::xml_node reference : references) reference.parent().parent().remove_child(reference.parent());
        return;
    }
    // Creates the numbering part with an empty w:numbering root when the target has none.
    std::string part = core.ensureRelatedPart("/numbering", "numbering.xml", kNumberingType,
                                              std::string("<w:numbering xmlns:w=\"") + kWordNamespace + "\"/>");
    pugi::xml_node target = core.package.xml(part).document_element();
    // New ids go above the target's highest: with abstract lists 0 to 3 and nums 1 to 5, the first
    // imported list gets abstract id 4 and num id 6.
    long nextAbstract = maxOf(target, "w:abstractNum", "w:abstractNumId") + 1;
    long nextNum = maxOf(target, "w:num", "w:numId") + 1;
    // Maps a source numId to its new id, so paragraphs of one source list stay one list in the
    // target.
    std::map<std::string, std::string> renamed;
    for (pugi::xml_node reference : references) {
        std::string old = reference.attribute("w:val").value();
        if (old == "0") continue;  // "no list"
        if (!renamed.count(old)) {
            pugi::xml_node num = source.document_element().find_child_by_attribute("w:num", "w:numId", old.c_str());
            std::string abstractId = num.child("w:abstractNumId").attribute("w:val").value();
            pugi::xml_node abstract =
                source.document_element().find_child_by_attribute("w:abstractNum", "w:abstractNumId", abstractId.c_str());
            // A numId whose num or abstract definition the source lacks maps to 0.
            if (!num || !abstract) {
                renamed[old] = "0";
                continue;
            }
            // The schema puts every w:abstractNum before the first w:num, so the copy goes in
            // front of the target's first num.
            pugi::xml_node firstNum = target.child("w:num");
            pugi::xml_node copy = firstNum ? target.insert_copy_before(abstract, firstNum) : target.append_copy(abstract);
            copy.attribute("w:abstractNumId").set_value(nextAbstract);
            // A new nsid keeps the copied definition from sharing the source's list identifier,
            // which the target may hold as well.
            if (pugi::xml_node nsid = copy.child("w:nsid")) nsid.attribute("w:val").set_value(freshNsid().c_str());
            pugi::xml_node numCopy = target.append_copy(num);
            numCopy.attribute("w:numId").set_value(nextNum);
            numCopy.child("w:abstractNumId").attribute("w:val").set_value(nextAbstract);
            renamed[old] = std::to_string(nextNum);
            ++nextAbstract;
            ++nextNum;
        }
        reference.attribute("w:val").set_value(renamed[old].c_str());
    }
    core.package.markChanged(part);
}

// The text after the last dot, or empty when the name has none.
std::string extensionOf(const std::string& name) {
    auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// Inserts _1, _2 … before the extension until the name is free: word/media/image1.png taken
// becomes word/media/image1_1.png.
std::string freePartName(const Package& package, const std::string& wanted) {
    if (!package.has(wanted)) return wanted;
    auto dot = wanted.rfind('.');
    for (int n = 1;; ++n) {
        std::string candidate = wanted.substr(0, dot) + "_" + std::to_string(n) + (dot == std::string::npos ? "" : wanted.substr(dot));
        if (!package.has(candidate)) return candidate;
    }
}

// The target's [Content_Types].xml must exist, since xml() throws for a missing part. A Default
// for the extension already covers the new part; otherwise the source's Override for that part is
// copied under the new name, or else the source's Default for the extension.
void ensureContentType(DocumentCore& core, const Fragment& fragment, const std::string& sourceName,
                       const std::string& targetName) {
    pugi::xml_node types = core.package.xml("[Content_Types].xml").document_element();
    std::string extension = extensionOf(targetName);
    if (types.find_child_by_attribute("Default", "Extension", extension.c_str())) return;
    pugi::xml_document source = parsed(fragment.contentTypes);
    // Override part names start with a slash, while package part names here do not.
    if (pugi::xml_node over = source.document_element().find_child_by_attribute("Override", "PartName", ("/" + sourceName).c_str())) {
        pugi::xml_node copy = types.append_copy(over);
        copy.attribute("PartName").set_value(("/" + targetName).c_str());
    } else if (pugi::xml_node byExtension = source.document_element().find_child_by_attribute("Default", "Extension", extension.c_str())) {
        types.append_copy(byExtension);
    }
    core.package.markChanged("[Content_Types].xml");
}

// Parts the blocks point to (images, hyperlinks …) come over under fresh names and ids.
void importRelationships(DocumentCore& core, const Fragment& fragment, pugi::xml_node blocks) {
    // With no source relationships the r: attributes are left unchanged.
    if (fragment.relationships.empty()) return;
    pugi::xml_document rels = parsed(fragment.relationships);
    // The folder keeps its trailing slash: word/document.xml gives word/. A name without a slash
    // gives an empty folder.
    std::string sourceFolder = fragment.sourceMainPart.substr(0, fragment.sourceMainPart.rfind('/') + 1);
    std::string targetFolder = core.mainPartName.substr(0, core.mainPartName.rfind('/') + 1);
    std::map<std::string, std::string> renamed;
    std::vector<pugi::xml_attribute> attributes;
    // Every attribute with the r prefix (r:id, r:embed and the like) is collected first, since the
    // loop rewrites their values.
    for (pugi::xpath_node hit : blocks.select_nodes(".//@*[starts-with(name(), 'r:')]")) attributes.push_back(hit.attribute());
    for (pugi::xml_attribute attribute : attributes) {
        std::string old = attribute.value();
        if (!renamed.count(old)) {
            pugi::xml_node rel = rels.document_element().find_child_by_attribute("Relationship", "Id", old.c_str());
            // An id the source relationships lack is cleared to an empty value.
            if (!rel) {
                renamed[old] = "";
            } else if (std::strcmp(rel.attribute("TargetMode").value(), "External") == 0) {
                renamed[old] = core.addRelationship(rel.attribute("Type").value(), rel.attribute("Target").value(), true);
            } else {
                std::string target = rel.attribute("Target").value();
                // A target starting with a slash is taken from the package root; any other is
                // relative to the source folder, so media/image1.png under word/document.xml names
                // word/media/image1.png.
                std::string sourceName = target.front() == '/' ? target.substr(1) : sourceFolder + target;
                auto bytes = fragment.relatedParts.find(sourceName);
                if (bytes == fragment.relatedParts.end()) {
                    renamed[old] = "";
                } else {
                    // The part goes under the same relative name beside the target's main part,
                    // renamed if that name is taken.
                    std::string targetName = freePartName(core.package, targetFolder + target);
                    core.package.setBytes(targetName, bytes->second);
                    ensureContentType(core, fragment, sourceName, targetName);
                    // The new relationship's target is relative to the target's folder, matching
                    // the relative form read from the source.
                    renamed[old] = core.addRelationship(rel.attribute("Type").value(),
                                                        targetName.substr(targetFolder.size()), false);
                }
            }
        }
        // An id used several times in the blocks is resolved once and each use gets the same new
        // id.
        attribute.set_value(renamed[old].c_str());
    }
}

// Names the target has keep their place there; ids are renumbered above the target's.
void makeIdsUnique(DocumentCore& core, pugi::xml_node blocks) {
    // The target's index is read before the blocks are inserted, so the fragment's own ids are not
    // counted.
    const BodyIndex& x = core.index();
    long nextBookmark = x.maxBookmarkId + 1;
    std::map<std::string, long> bookmarkIds;
    std::set<std::string> dropped;
    eachElement(blocks, "w:bookmarkStart", [&](pugi::xml_node start) {
        std::string oldId = start.attribute("w:id").value();
        // A bookmark whose name the target has loses its start here; its end then finds no entry
        // in bookmarkIds and is removed below too.
        if (x.bookmarkByName.count(start.attribute("w:name").value())) {
            dropped.insert(oldId);
            start.parent().remove_child(start);
            return;
        }
        bookmarkIds[oldId] = nextBookmark;
        start.attribute("w:id").set_value(nextBookmark++);
    });
    // An end is matched by its old id; one whose start is missing from the blocks is removed.
    eachElement(blocks, "w:bookmarkEnd", [&](pugi::xml_node end) {
        auto found = bookmarkIds.find(end.attribute("w:id").value());
        if (found == bookmarkIds.end()) end.parent().remove_child(end);
        else end.attribute("w:id").set_value(found->second);
    });
    eachElement(blocks, "w:ffData", [&](pugi::xml_node data) {
        pugi::xml_node name = data.child("w:name");
        // A form field name the target already uses is cleared to an empty value rather than the
        // field removed.
        if (x.formFieldByName.count(name.attribute("w:val").value())) name.attribute("w:val").set_value("");
    });
    long nextDrawing = x.maxDrawingId + 1;
    eachElement(blocks, "wp:docPr", [&](pugi::xml_node docPr) { docPr.attribute("id").set_value(nextDrawing++); });
    // Content control ids are found by scanning the body directly: one above the highest w:id
    // there, or 1 when there is none.
    long nextControl = 1;
    eachElement(core.body, "w:sdtPr", [&](pugi::xml_node properties) {
        nextControl = std::max(nextControl, static_cast<long>(properties.child("w:id").attribute("w:val").as_llong()) + 1);
    });
    // Only controls that carry a w:id are given one.
    eachElement(blocks, "w:sdtPr", [&](pugi::xml_node properties) {
        if (pugi::xml_node id = properties.child("w:id")) id.attribute("w:val").set_value(nextControl++);
    });
}

// Any element besides the paragraph properties counts as content: runs, but also bookmark markers.
bool hasContent(pugi::xml_node paragraph) {
    for (pugi::xml_node child : paragraph.children())
        if (child.type() == pugi::node_element && !named(child, "w:pPr")) return true;
    return false;
}

// Only element children, skipping the whitespace text nodes that parse_ws_pcdata keeps.
std::vector<pugi::xml_node> blockList(pugi::xml_node blocks) {
    std::vector<pugi::xml_node> list;
    for (pugi::xml_node block : blocks.children())
        if (block.type() == pugi::node_element) list.push_back(block);
    return list;
}

// A fragment of part of one paragraph goes in among the runs; anything else needs a paragraph.
bool isInline(const std::vector<pugi::xml_node>& list, bool endsWithMark) {
    return list.size() == 1 && named(list[0], "w:p") && !endsWithMark;
}

// A row end takes nothing at all; block pastes also need the point to lie directly in a paragraph
// rather than in a hyperlink or content control.
void checkPastePoint(InsertionPoint point, bool inlineOnly) {
    if (named(point.parent, "w:tr")) throw WordError(WordError::Kind::BadArgument, "nothing can be pasted at a row end");
    if (!inlineOnly && !named(point.parent, "w:p"))
        throw WordError(WordError::Kind::BadArgument, "paragraphs cannot be pasted inside a hyperlink or content control");
}

void insertBlocks(DocumentCore& core, long pos, pugi::xml_node blocks, bool endsWithMark) {
    std::vector<pugi::xml_node> list = blockList(blocks);
    if (list.empty()) return;
    InsertionPoint point = TextEditor(core).pointAt(pos);
    checkPastePoint(point, isInline(list, endsWithMark));
    if (isInline(list, endsWithMark)) {
        // The runs of the one partial paragraph go before point.before; its paragraph properties
        // are not taken.
        TextEditor::moveParagraphContent(list[0], point.parent, point.before);
        return;
    }
    pugi::xml_node paragraph = point.parent;
    // As used below, head holds what lay before the point and paragraph keeps what follows; the
    // blocks go in between.
    pugi::xml_node head = TextEditor::splitParagraph(point);
    std::size_t next = 0;
    // Text before the point absorbs the first paragraph's content: pasting "xy¶z" without a final
    // mark into "ab|cd" gives "abxy" and then "zcd".
    if (hasContent(head) && named(list[0], "w:p")) {
        TextEditor::moveParagraphContent(list[0], head, {});
        next = 1;
    } else if (!hasContent(head)) {
        head.parent().remove_child(head);  // pasted at a paragraph's start: the blocks come whole
    }
    pugi::xml_node container = paragraph.parent();
    // Sections end only in the body: pasted into a cell or a text box, a section break is a
    // plain paragraph end.
    if (container != core.body)
        for (pugi::xml_node block : list) block.child("w:pPr").remove_child("w:sectPr");
    // Blocks go in order before paragraph; a final partial paragraph instead has its content moved
    // to the start of paragraph, just after its properties.
    for (; next < list.size(); ++next) {
        bool last = next + 1 == list.size();
        if (last && !endsWithMark && named(list[next], "w:p")) {
            pugi::xml_node properties = paragraph.child("w:pPr");
            TextEditor::moveParagraphContent(list[next], paragraph, properties ? properties.next_sibling() : paragraph.first_child());
        } else {
            container.insert_move_before(list[next], paragraph);
        }
    }
}

}  // namespace

long pasteFragment(DocumentCore& core, long pos, const Fragment& fragment) {
    pugi::xml_document copy;
    // Works on a copy, because the imports rewrite attributes in the blocks and the fragment can
    // be pasted again.
    copy.append_copy(fragment.body());
    pugi::xml_node blocks = copy.document_element();
    long before = core.index().length;
    // Refuse an impossible place before anything is brought over.
    checkPastePoint(TextEditor(core).pointAt(pos), isInline(blockList(blocks), fragment.endsWithMark));
    core.contentChanged();
    importStyles(core, fragment, blocks);
    importNumbering(core, fragment, blocks);
    importRelationships(core, fragment, blocks);
    // All four steps rewrite the copy before it enters the target, and makeIdsUnique must run
    // before insertion so the new blocks are not counted in the index.
    makeIdsUnique(core, blocks);
    // Blocks move from the copy into the main part, which is a different document: copy them in.
    pugi::xml_document& main = core.package.xml(core.mainPartName);
    // pugixml moves nodes only within one document, so the blocks are first copied into a staging
    // element of the main part and then moved from there.
    pugi::xml_node staging = main.append_child("staging");
    for (pugi::xml_node block : blocks.children()) staging.append_copy(block);
    try {
        insertBlocks(core, pos, staging, fragment.endsWithMark);
    } catch (...) {
        // The staging element is removed on both paths so it never stays in the main part; the
        // imported styles, lists and parts do stay when the insertion throws.
        main.remove_child(staging);
        throw;
    }
    main.remove_child(staging);
    core.contentChanged();
    // The growth of the body's position count, which pasteFragment returns.
    return core.index().length - before;
}

}  // namespace word
