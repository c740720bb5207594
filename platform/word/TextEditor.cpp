// Edits of the main text at character positions: run splitting, insertion points, replacement.
#include "platform/word/TextEditor.h"

#include "platform/word/EditableBody.h"
#include "platform/word/Utf16.h"
#include "platform/word/WordError.h"
#include "platform/word/Xml.h"

#include <cstring>
#include <set>
#include <vector>

namespace word {

namespace {

bool named(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

[[noreturn]] void refuse(const std::string& message) { throw WordError(WordError::Kind::BadArgument, message); }

// The next sibling that is an element and no bookmark marker: what a paragraph mark merges into.
pugi::xml_node nextBlock(pugi::xml_node node) {
    pugi::xml_node next = node.next_sibling();
    while (next && (next.type() != pugi::node_element || named(next, "w:bookmarkStart") || named(next, "w:bookmarkEnd")))
        next = next.next_sibling();
    return next;
}

// A paragraph merges only when the next block, skipping bookmark markers, is a paragraph and it
// does not carry section properties; before a table or at the end of a cell or the body it keeps
// its mark.
bool mergesWithNext(pugi::xml_node paragraph) {
    return named(nextBlock(paragraph), "w:p") && !paragraph.child("w:pPr").child("w:sectPr");
}

// The first element of the run other than its properties, or null when it has none.
pugi::xml_node firstContent(pugi::xml_node run) {
    for (pugi::xml_node child : run.children())
        if (child.type() == pugi::node_element && !named(child, "w:rPr")) return child;
    return {};
}

bool hasContentBefore(pugi::xml_node element) {
    for (pugi::xml_node sibling = element.previous_sibling(); sibling; sibling = sibling.previous_sibling())
        if (sibling.type() == pugi::node_element && !named(sibling, "w:rPr")) return true;
    return false;
}

// The new run copies the original's properties, so both halves of a split look alike.
pugi::xml_node newRunAfter(pugi::xml_node run) {
    pugi::xml_node copy = run.parent().insert_child_after("w:r", run);
    if (pugi::xml_node properties = run.child("w:rPr")) copy.append_copy(properties);
    return copy;
}

void setText(pugi::xml_node t, const std::string& value) {
    t.text().set(value.c_str());
    xml::setAttribute(t, "xml:space", "preserve");
}

// Makes a run boundary just before `element` (a child of a run) and returns it as a point.
InsertionPoint boundaryBefore(pugi::xml_node element) {
    // Outside a run the point is just the element in its parent. With nothing before it the run is
    // not split. Otherwise the element and everything after it move into a copy: run [rPr, t"ab",
    // tab, t"c"] split before tab keeps [rPr, t"ab"] and gets [rPr, tab, t"c"] after it.
    pugi::xml_node run = element.parent();
    if (!named(run, "w:r")) return {element.parent(), element};
    if (!hasContentBefore(element)) return {run.parent(), run};
    pugi::xml_node second = newRunAfter(run);
    while (pugi::xml_node moving = element) {
        element = element.next_sibling();
        second.append_move(moving);
    }
    return {run.parent(), second};
}

// Cuts the w:t at a UTF-16 unit offset: "hello" at 2 becomes "he" and "llo", and the point falls
// between them.
InsertionPoint boundaryInside(pugi::xml_node t, long units) {
    std::string value = t.child_value();
    std::size_t cut = byteOffsetOfUnit(value, units);
    pugi::xml_node second = t.parent().insert_child_after("w:t", t);
    setText(second, value.substr(cut));
    setText(t, value.substr(0, cut));
    return boundaryBefore(second);
}

// True when a run holds nothing but its properties.
bool isRemovableRunContent(pugi::xml_node run) {
    for (pugi::xml_node child : run.children())
        if (child.type() == pugi::node_element && !named(child, "w:rPr")) return false;
    return true;
}

void copyRunProperties(pugi::xml_node into, pugi::xml_node formatRun) {
    // Takes either a run or a w:rPr itself, as formatSourceAt may return a paragraph mark's w:rPr.
    pugi::xml_node source = named(formatRun, "w:r") ? formatRun.child("w:rPr") : formatRun;
    if (!source) return;
    pugi::xml_node properties = into.prepend_child("w:rPr");
    // Revision-tracking markers are left out, so inserted text does not carry the source run's
    // tracked-change state.
    for (pugi::xml_node child : source.children())
        if (!named(child, "w:ins") && !named(child, "w:del") && !named(child, "w:moveFrom") &&
            !named(child, "w:moveTo") && !named(child, "w:rPrChange"))
            properties.append_copy(child);
}

}  // namespace

// Section properties stay with the paragraph that closes the section, so the new paragraph
// takes what stands before the point.
pugi::xml_node TextEditor::splitParagraph(InsertionPoint point) {
    // Only a paragraph can split. The new paragraph is inserted before, gets the properties, and
    // receives every child ahead of point.before; with a null point.before all content moves.
    pugi::xml_node paragraph = point.parent;
    if (!named(paragraph, "w:p")) refuse("a paragraph cannot be broken inside a hyperlink or content control");
    pugi::xml_node first = paragraph.parent().insert_child_before("w:p", paragraph);
    if (pugi::xml_node properties = paragraph.child("w:pPr")) {
        pugi::xml_node copy = first.append_copy(properties);
        copy.remove_child("w:sectPr");
    }
    for (pugi::xml_node child = paragraph.first_child(); child && child != point.before;) {
        pugi::xml_node next = child.next_sibling();
        if (!named(child, "w:pPr")) first.append_move(child);
        child = next;
    }
    return first;
}

// Moves every child except w:pPr, in order, before `before`, or to the end when it is null.
void TextEditor::moveParagraphContent(pugi::xml_node from, pugi::xml_node into, pugi::xml_node before) {
    for (pugi::xml_node child = from.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        if (!named(child, "w:pPr")) {
            if (before) into.insert_move_before(child, before);
            else into.append_move(child);
        }
        child = next;
    }
}

// May split runs to make the point, so it changes the XML. Past the last atom the point is the end
// of the last paragraph, refused when the last atom is not a paragraph. A paragraph mark or row
// end gives the end of that node; a position inside text splits its w:t; a position inside a field
// code is refused.
InsertionPoint TextEditor::pointAt(long pos) {
    const BodyIndex& x = core_.index();
    std::size_t i = x.atomAt(pos);
    if (i == x.atoms.size()) {
        pugi::xml_node last = x.atoms.empty() ? pugi::xml_node() : x.atoms.back().node;
        if (!named(last, "w:p")) refuse("the position " + std::to_string(pos) + " has no place in the text");
        return {last, {}};
    }
    const Atom& atom = x.atoms[i];
    switch (atom.kind) {
    case AtomKind::ParagraphMark: return {atom.node, {}};
    case AtomKind::RowEnd: return {atom.node, {}};
    case AtomKind::Text:
        if (pos > atom.start) return boundaryInside(atom.node, pos - atom.start);
        return boundaryBefore(atom.node);
    case AtomKind::FieldCode:
        if (pos > atom.start) refuse("the position " + std::to_string(pos) + " lies inside a field code");
        return boundaryBefore(atom.node);
    default: return boundaryBefore(atom.node);
    }
}

// Refuses malformed UTF-8, folds "\r\n" and "\n" into "\r", and keeps only tab, "\v" and "\f"
// among control characters: "a\r\nb\nc" becomes "a\rb\rc".
std::string TextEditor::normalized(std::string_view text) {
    if (!isStorableUtf8(text)) refuse("the text is not well-formed UTF-8");
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') c = '\r';
        if (c < 0x20 && c != '\r' && c != '\t' && c != '\v' && c != '\f')
            refuse("the text holds the control character " + std::to_string(c) + ", which a document cannot hold");
        out.push_back(static_cast<char>(c));
    }
    return out;
}

// Every piece goes in before the same point, and each "\r" splits the paragraph there, moving what
// came before into a new paragraph: "ab\rcd" leaves "ab" in the new earlier paragraph and "cd" in
// the original. Empty pieces add no run; "\v" becomes w:br and "\f" a page-type w:br.
void TextEditor::insertText(InsertionPoint point, const std::string& text, pugi::xml_node formatRun) {
    std::size_t from = 0;
    while (true) {
        std::size_t to = text.find('\r', from);
        std::string piece = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
        if (!piece.empty()) {
            pugi::xml_node run = point.before ? point.parent.insert_child_before("w:r", point.before)
                                              : point.parent.append_child("w:r");
            copyRunProperties(run, formatRun);
            std::string plain;
            auto flush = [&] {
                if (plain.empty()) return;
                setText(run.append_child("w:t"), plain);
                plain.clear();
            };
            for (char c : piece) {
                if (c == '\t' || c == '\v' || c == '\f') {
                    flush();
                    pugi::xml_node special = run.append_child(c == '\t' ? "w:tab" : "w:br");
                    if (c == '\f') special.append_attribute("w:type") = "page";
                } else {
                    plain.push_back(c);
                }
            }
            flush();
        }
        if (to == std::string::npos) break;
        splitParagraph(point);
        from = to + 1;
    }
}

// Prefers a text run at start (for an empty range, one starting there); then the run whose text
// ends exactly at start; then the next text run or the next paragraph mark's w:rPr, whichever
// comes first; null when none. A caret at 5 just after a run "hello" at 0–5 takes that run.
pugi::xml_node TextEditor::formatSourceAt(long start, long end) {
    const BodyIndex& x = core_.index();
    std::size_t i = x.atomAt(start);
    if (i < x.atoms.size() && x.atoms[i].start < std::max(end, start + 1) && x.atoms[i].kind == AtomKind::Text)
        return x.atoms[i].node.parent();
    if (i > 0 && x.atoms[i - 1].kind == AtomKind::Text && x.atoms[i - 1].start + x.atoms[i - 1].length == start)
        return x.atoms[i - 1].node.parent();
    for (; i < x.atoms.size(); ++i) {
        if (x.atoms[i].kind == AtomKind::Text) return x.atoms[i].node.parent();
        if (x.atoms[i].kind == AtomKind::ParagraphMark) return x.atoms[i].node.child("w:pPr").child("w:rPr");
    }
    return {};
}

// A paragraph mark may go only when the paragraph merges with a following one: the mark that
// ends a cell, the text or a section stays, as in the word processor.
long TextEditor::shrinkToKeptMarks(long start, long end) {
    const BodyIndex& x = core_.index();
    // Only the last character can be dropped, e.g. 10–21 ending on a cell's mark becomes 10–20;
    // marks earlier in the range are left to checkReplaceable.
    if (end <= start) return end;
    std::size_t last = x.atomAt(end - 1);
    if (last < x.atoms.size() && x.atoms[last].kind == AtomKind::ParagraphMark && !mergesWithNext(x.atoms[last].node))
        return end - 1;
    if (last < x.atoms.size() && x.atoms[last].kind == AtomKind::RowEnd) return end - 1;
    return end;
}

// Any row end, or a mark that cannot merge, inside the range is refused. A closed field touching
// the range, an empty range counting at its start, must lie wholly inside it, or the range must
// lie within the field's result: with field 10–30 and result 20–25, 21–23 passes and 15–22 is
// refused.
void TextEditor::checkReplaceable(long start, long end) {
    const BodyIndex& x = core_.index();
    for (std::size_t i = x.atomAt(start); i < x.atoms.size() && x.atoms[i].start < end; ++i) {
        const Atom& atom = x.atoms[i];
        if (atom.kind == AtomKind::RowEnd) refuse("the text cannot replace part of a table");
        if (atom.kind == AtomKind::ParagraphMark && !mergesWithNext(atom.node))
            refuse("the text cannot replace a cell end, a table or a section break");
    }
    for (const FieldEntry& field : x.fields) {
        if (!field.closed || field.start >= std::max(end, start + 1) || field.end <= start) continue;
        bool contained = field.start >= start && field.end <= end;
        bool inResult = start >= field.resultStart && end <= field.resultEnd;
        if (!contained && !inResult) refuse("the range cuts through a field");
    }
}

long TextEditor::replaceText(long start, long end, std::string_view text, pugi::xml_node formatRun) {
    std::string value = normalized(text);
    end = shrinkToKeptMarks(start, end);
    checkReplaceable(start, end);
    // The index stays as it was before the splits below: the atoms wholly inside the range keep
    // their nodes, and the split pieces are found from the insertion points, so the text is
    // indexed once per replacement.
    const BodyIndex& x = core_.index();
    if (!formatRun) formatRun = formatSourceAt(start, end);
    InsertionPoint point;
    try {
        // The end split goes first: it leaves the start of the indexed w:t in the original node,
        // so the offset for the start split still holds. In "hello" at 0, replacing 1–3 cuts
        // "hel"|"lo", then "h"|"el".
        if (end > start) pointAt(end);
        point = pointAt(start);
        // A point whose parent is a row would put runs in a w:tr, so only an empty replacement may
        // stand there.
        if (named(point.parent, "w:tr") && !value.empty()) refuse("text cannot stand at the end of a table row");
        if (value.find('\r') != std::string::npos && !named(point.parent, "w:p"))
            refuse("a paragraph cannot be broken inside a hyperlink or content control");
    } catch (...) {
        core_.contentChanged();  // runs may have been split already; the text is the same
        throw;
    }

    std::vector<pugi::xml_node> doomed, merged;
    // An atom straddling start leaves its part in range as the first content of the run split off
    // there; one straddling end keeps only its in-range part in the indexed node. Paragraph marks
    // in range are collected for merging.
    for (std::size_t i = x.atomAt(start); end > start && i < x.atoms.size() && x.atoms[i].start < end; ++i) {
        const Atom& atom = x.atoms[i];
        if (atom.kind == AtomKind::ParagraphMark) merged.push_back(atom.node);
        else if (atom.start < start) doomed.push_back(firstContent(point.before));  // the piece split off at start
        else doomed.push_back(atom.node);  // whole, or the piece before the split at end
    }
    // The format run may be among the doomed; its properties are copied before anything goes.
    insertText(point, value, formatRun);
    std::vector<pugi::xml_node> runs;
    std::set<const void*> seen;
    // Each doomed node goes; its run is kept once, keyed by node identity, for the emptiness check
    // below.
    for (pugi::xml_node node : doomed) {
        pugi::xml_node run = node.parent();
        run.remove_child(node);
        if (seen.insert(run.internal_object()).second) runs.push_back(run);
    }
    // Only runs left with nothing but properties are removed; other parents stay.
    for (pugi::xml_node run : runs)
        if (named(run, "w:r") && isRemovableRunContent(run)) run.parent().remove_child(run);
    // Each paragraph whose mark was replaced moves its content to the front of the next paragraph,
    // whose properties survive; with marks of A and B in range, A and B's content ends up ahead of
    // C's, in order.
    for (auto it = merged.rbegin(); it != merged.rend(); ++it) {
        pugi::xml_node p = *it;
        pugi::xml_node next = p.next_sibling("w:p");
        // The anchor is the first child after w:pPr, so merged content goes ahead of the
        // paragraph's own; a null anchor appends into an empty paragraph.
        pugi::xml_node anchor = next.child("w:pPr") ? next.child("w:pPr").next_sibling() : next.first_child();
        moveParagraphContent(p, next, anchor);
        // Markers between the two paragraphs move into the surviving one.
        for (pugi::xml_node between = p.next_sibling(); between && between != next;) {
            pugi::xml_node following = between.next_sibling();
            if (anchor) next.insert_move_before(between, anchor);
            else next.append_move(between);
            between = following;
        }
        p.parent().remove_child(p);
    }
    core_.contentChanged();
    // The new end counts UTF-16 units: writing "é𝄞" at 4 returns 7, one unit for é and two for 𝄞.
    return start + utf16Length(value);
}

}  // namespace word
