// A stretch [Start, End) of the main text: a cheap value that checks itself on every use.
#include "platform/word/Range.h"

#include "platform/word/Clipboard.h"
#include "platform/word/Colors.h"
#include "platform/word/DocumentCore.h"
#include "platform/word/FormField.h"
#include "platform/word/Fragment.h"
#include "platform/word/FragmentReplacement.h"
#include "platform/word/ScratchBody.h"
#include "platform/word/Table.h"
#include "platform/word/TextEditor.h"
#include "platform/word/WordError.h"
#include "platform/word/Xml.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace word {

namespace {

// True when the item [itemStart, itemEnd) meets [start, end). An empty range is widened by one
// position so that it meets an item starting there: with start = end = 5, an item [5, 8) overlaps
// and [3, 5) does not.
bool overlaps(long start, long end, long itemStart, long itemEnd) {
    return itemStart < std::max(end, start + 1) && start < itemEnd;
}

// Searches only top-level tables, in topTables order, so a table nested in a cell is not found
// directly.
std::vector<std::size_t> tablesIn(const BodyIndex& x, long start, long end) {
    std::vector<std::size_t> found;
    for (std::size_t i : x.topTables)
        if (overlaps(start, end, x.tables[i].start, x.tables[i].end)) found.push_back(i);
    return found;
}

}  // namespace

// Reversed bounds are swapped, so [8, 3) becomes [3, 8); the bounds are checked against the
// document only on use.
Range::Range(std::shared_ptr<DocumentCore> core, long start, long end) : core_(std::move(core)), start_(start), end_(end) {
    if (start_ > end_) std::swap(start_, end_);
}

// The document may have shrunk since the range was made, so accessors recheck and throw Stale
// rather than read past the text.
void Range::check() const {
    long length = core_->index().length;
    if (start_ < 0 || end_ > length)
        throw WordError(WordError::Kind::Stale, "the range [" + std::to_string(start_) + ", " + std::to_string(end_) +
                                                    ") no longer lies within the document");
}

long Range::start() const {
    check();
    return start_;
}

long Range::end() const {
    check();
    return end_;
}

// Rejects positions outside [0, length], then raises end to keep start <= end: [5, 8) with
// setStart(10) becomes [10, 10).
void Range::setStart(long start) {
    if (start < 0 || start > core_->index().length)
        throw WordError(WordError::Kind::BadArgument, "the position " + std::to_string(start) + " lies outside the document");
    start_ = start;
    end_ = std::max(end_, start_);
}

// Mirrors setStart: [5, 8) with setEnd(3) becomes [3, 3).
void Range::setEnd(long end) {
    if (end < 0 || end > core_->index().length)
        throw WordError(WordError::Kind::BadArgument, "the position " + std::to_string(end) + " lies outside the document");
    end_ = end;
    start_ = std::min(start_, end_);
}

std::string Range::text() const {
    check();
    return core_->index().text(start_, end_);
}

// Matches only a form field whose bounds equal the range exactly; a range inside or around a field
// yields nullopt.
std::optional<FormField> Range::formFieldSpanned() const {
    const BodyIndex& x = core_->index();
    for (std::size_t i : x.formFields)
        if (x.fields[i].start == start_ && x.fields[i].end == end_) return FormField(core_, x.fields[i].beginChar.internal_object());
    return std::nullopt;
}

void Range::setText(std::string_view text) {
    check();
    if (std::optional<FormField> field = formFieldSpanned()) {
        field->setResult(std::string(text));
        // The new result changes the field's length, so the end is read back from the field's
        // entry in the current index, found by its node id.
        end_ = core_->index().fields[core_->index().fieldByNode.at(field->id())].end;
        return;
    }
    core_->requireEditable(start_, end_);
    // replaceText returns where the new text ends, so the range then covers exactly the inserted
    // text.
    end_ = TextEditor(*core_).replaceText(start_, end_, text);
}

void Range::select() const {
    check();
    core_->selectionStart = start_;
    core_->selectionEnd = end_;
}

void Range::copy() const {
    check();
    Clipboard::instance().set(copyFragment(*core_, start_, end_));
}

void Range::paste() {
    check();
    replaceWith(Clipboard::instance().get());
}

void Range::insertFile(const std::string& path) {
    check();
    // Opens the file as a separate document and takes its body as a fragment; a load failure
    // throws before anything here changes.
    DocumentCore source(Package::load(path), path);
    replaceWith(bodyFragment(source));
}

void Range::replaceWith(const Fragment& fragment) {
    // A form field takes text of one paragraph pasted over it as its result, as it takes typing;
    // where the document is protected for forms, nothing else may replace it.
    if (formFieldSpanned()) {
        ScratchBody scratch(fragment.body());
        std::string text = scratch.index().text(0, scratch.index().length);
        // A fragment that does not end with a paragraph mark drops one trailing '\r', so one
        // pasted paragraph reads as plain text.
        if (!fragment.endsWithMark && !text.empty() && text.back() == '\r') text.pop_back();
        // Text without any of the three listed control characters becomes the field's result
        // through setText. Otherwise, unless the document is protected for forms, the general
        // replacement below runs over the field.
        if (text.find_first_of("\r\a\f") == std::string::npos) return setText(text);
        if (core_->protectedForForms())
            throw WordError(WordError::Kind::Protected, "a form field of a protected document takes only text");
    }
    core_->requireEditable(start_, end_);
    // The end becomes the end of the inserted fragment, as returned by replaceByFragment.
    end_ = replaceByFragment(*core_, start_, end_, fragment);
}

// Throws Stale for a range outside the document and does nothing else.
void Range::updateFields() const { check(); }

long Range::inlineShapeCount() const {
    check();
    const BodyIndex& x = core_->index();
    // Counts inline shapes anchored in [start, end), so an empty range counts none.
    return std::count_if(x.inlineShapes.begin(), x.inlineShapes.end(), [&](std::size_t i) {
        return x.drawings[i].position >= start_ && x.drawings[i].position < end_;
    });
}

long Range::tableCount() const {
    check();
    return static_cast<long>(tablesIn(core_->index(), start_, end_).size());
}

long Range::shapeCount() const {
    check();
    const BodyIndex& x = core_->index();
    // Also counts floating shapes anchored at start, so an empty range [4, 4) still counts a shape
    // at 4.
    return std::count_if(x.floatingShapes.begin(), x.floatingShapes.end(), [&](std::size_t i) {
        long at = x.drawings[i].position;
        return at >= start_ && (at < end_ || at == start_);
    });
}

Table Range::table(long number) const {
    check();
    const BodyIndex& x = core_->index();
    std::vector<std::size_t> found = tablesIn(x, start_, end_);
    // number is one-based over the overlapping top-level tables: table(1) is the first, and 0 or a
    // number past the count throws NotFound.
    if (number < 1 || number > static_cast<long>(found.size()))
        throw WordError(WordError::Kind::NotFound, "the range holds no table " + std::to_string(number));
    return Table(core_, x.tables[found[static_cast<std::size_t>(number - 1)]].node.internal_object());
}

int Range::highlightColorIndex() const {
    check();
    // A form field keeps its highlight even while its result is empty.
    if (std::optional<FormField> field = formFieldSpanned()) return field->highlightColorIndex();
    const BodyIndex& x = core_->index();
    int found = -1;
    // Scans atoms from the one at start while they begin before end, reading each text atom's run
    // highlight. The first value sets found, and any different later value returns kMixed at once.
    // If no text atom is met, found stays -1 and 0 is returned.
    for (std::size_t i = x.atomAt(start_); i < x.atoms.size() && x.atoms[i].start < end_; ++i) {
        if (x.atoms[i].kind != AtomKind::Text) continue;
        pugi::xml_node highlight = x.atoms[i].node.parent().child("w:rPr").child("w:highlight");
        int index = highlightIndex(highlight.attribute("w:val").value());
        if (found >= 0 && index != found) return kMixed;
        found = index;
    }
    return std::max(found, 0);
}

void Range::setLineSpacingRule(int rule) {
    check();
    // Values in 240ths of a line with lineRule auto: single, one and a half, and double spacing.
    static const char* const kLines[] = {"240", "360", "480"};
    if (rule < 0 || rule > 2) throw WordError(WordError::Kind::BadArgument, "unsupported line spacing rule " + std::to_string(rule));
    core_->requireEditable(start_, end_);
    const BodyIndex& x = core_->index();
    std::vector<pugi::xml_node> paragraphs;
    // Collects paragraph marks up to and including the first atom that reaches the end (start + 1
    // for an empty range), so the paragraph holding the range's end changes too.
    for (std::size_t i = x.atomAt(start_); i < x.atoms.size(); ++i) {
        if (x.atoms[i].kind == AtomKind::ParagraphMark) paragraphs.push_back(x.atoms[i].node);
        if (x.atoms[i].start + x.atoms[i].length >= std::max(end_, start_ + 1)) break;
    }
    for (pugi::xml_node p : paragraphs) {
        // Creates w:pPr at the front of the paragraph when absent, and places w:spacing after
        // whichever listed siblings exist, keeping the schema's element order.
        pugi::xml_node properties = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
        pugi::xml_node spacing = xml::ensureOrderedChild(
            properties, "w:spacing",
            {"w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
             "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku",
             "w:wordWrap", "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi",
             "w:adjustRightInd", "w:snapToGrid"});
        xml::setAttribute(spacing, "w:line", kLines[rule]);
        xml::setAttribute(spacing, "w:lineRule", "auto");
    }
    // Reports the edit to the core once every paragraph has been rewritten.
    core_->contentChanged();
}

}  // namespace word
