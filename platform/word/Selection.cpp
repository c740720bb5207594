// The document's selection: where typing goes, moved by GoTo and MoveRight, searched by Find.
#include "platform/word/Selection.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/Range.h"
#include "platform/word/Utf16.h"
#include "platform/word/WordError.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace word {

namespace {

// Gathers the start positions of every target of one kind, in ascending order, as pick's binary
// searches need. Pages start at 0 and one past each "\f" atom, unless that would be the text's
// length: in text of length 10, a break at 4 adds 5, a break at 9 adds nothing.
std::vector<long> targetStarts(const BodyIndex& x, int what) {
    std::vector<long> starts;
    switch (what) {
    case Selection::kGoToSection:
        for (const SectionEntry& section : x.sections) starts.push_back(section.start);
        break;
    case Selection::kGoToTable:
        for (std::size_t i : x.topTables) starts.push_back(x.tables[i].start);
        break;
    case Selection::kGoToPage:
        starts.push_back(0);
        for (const Atom& atom : x.atoms)
            if (std::strcmp(atom.symbol, "\f") == 0 && atom.start + 1 < x.length) starts.push_back(atom.start + 1);
        break;
    default: throw WordError(WordError::Kind::BadArgument, "cannot go to target kind " + std::to_string(what));
    }
    return starts;
}

// count below 1 counts as 1. Absolute takes the count-th start, clamped to the last: starts
// {0,5,9} with count 7 gives 9. Next takes the first start after current, then count-1 more,
// clamped: current 5, count 1 gives 9; with nothing after current it gives the last start.
// Previous steps back from the first start at or after current: current 5, count 3 gives 0.
long pick(const std::vector<long>& starts, int which, long count, long current) {
    if (starts.empty()) throw WordError(WordError::Kind::NotFound, "there is nothing of that kind to go to");
    count = std::max(count, 1L);
    switch (which) {
    case Selection::kGoToAbsolute:
        return starts[static_cast<std::size_t>(std::min<long>(count, static_cast<long>(starts.size())) - 1)];
    case Selection::kGoToLast: return starts.back();
    case Selection::kGoToNext: {
        auto it = std::upper_bound(starts.begin(), starts.end(), current);
        long steps = std::min<long>(count - 1, starts.end() - it - 1);
        return it == starts.end() ? starts.back() : *(it + steps);
    }
    case Selection::kGoToPrevious: {
        auto it = std::lower_bound(starts.begin(), starts.end(), current);
        long back = std::min<long>(count, it - starts.begin());
        return back == 0 ? starts.front() : *(it - back);
    }
    default: throw WordError(WordError::Kind::BadArgument, "unknown GoTo direction " + std::to_string(which));
    }
}

// The visible text of [start, end) with the position of every byte, so that a match found in
// the text maps back to document positions; only plain text takes part in matching.
struct SearchText {
    std::string text;
    std::vector<long> positions;  // per byte; a byte continuing a character repeats its position
};

// Non-text atoms become a single NUL byte. A lead byte of 0xF0 or more advances the position by
// two UTF-16 units and any other lead byte by one, so positions count as the document does. Bytes
// of a run lying outside [start, end) are skipped, so a run only partly selected gives only its
// selected part. The last entry, end itself, lets a match that reaches the end of the text map its
// end.
SearchText searchTextOf(const BodyIndex& x, long start, long end) {
    SearchText out;
    for (std::size_t i = x.atomAt(start); i < x.atoms.size() && x.atoms[i].start < end; ++i) {
        const Atom& atom = x.atoms[i];
        if (atom.kind != AtomKind::Text) {
            out.text.push_back('\0');  // a barrier no match crosses
            out.positions.push_back(atom.start);
            continue;
        }
        std::string_view value = atom.node.child_value();
        long unit = 0;
        for (std::size_t b = 0; b < value.size(); ++b) {
            unsigned char byte = static_cast<unsigned char>(value[b]);
            long position = atom.start + unit;
            if ((byte & 0xC0) != 0x80) unit += byte >= 0xF0 ? 2 : 1;
            if (position < start || position >= end) continue;
            out.text.push_back(value[b]);
            out.positions.push_back(position);
        }
    }
    out.positions.push_back(end);
    return out;
}

// Folds byte by byte with std::tolower; under the C locale only ASCII letters change, so non-ASCII
// letters match only in their exact case.
std::string folded(std::string text, bool matchCase) {
    if (!matchCase)
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Every byte of 0x80 or more counts as part of a word, so any non-ASCII character touching a match
// stops a whole-word match.
bool isWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

}  // namespace

Selection::Selection(std::shared_ptr<DocumentCore> core) : core_(std::move(core)) {}

// Stores the bounds unchecked; range() clamps them when they are read.
void Selection::set(long start, long end) {
    core_->selectionStart = start;
    core_->selectionEnd = end;
}

// Both ends are clamped to the current length so a selection left beyond text that shrank still
// yields a range: 40–50 in text of length 30 becomes 30–30.
Range Selection::range() const {
    long length = core_->index().length;
    return Range(core_, std::min(core_->selectionStart, length), std::min(core_->selectionEnd, length));
}

Range Selection::goTo(int what, int which, long count, const std::string& name) {
    const BodyIndex& x = core_->index();
    if (what == kGoToBookmark) {
        auto found = x.bookmarkByName.find(name);
        if (found == x.bookmarkByName.end()) throw WordError(WordError::Kind::NotFound, "the document has no bookmark \"" + name + "\"");
        set(x.bookmarks[found->second].start, x.bookmarks[found->second].end);
        return range();
    }
    // Next and Previous are measured from the start of the current selection.
    long target = pick(targetStarts(x, what), which, count, range().start());
    set(target, target);
    return range();
}

// setText leaves the range spanning the new text, so its end is the point just after what was
// typed.
void Selection::typeText(const std::string& text) {
    Range selected = range();
    selected.setText(text);
    set(selected.end(), selected.end());
}

// With kExtend only the end moves, never past the text's length: length 20, selection 5–18, count
// 5 gives 5–20 and returns 2.
long Selection::moveRight(int unit, long count, int extend) {
    if (unit != kCharacter) throw WordError(WordError::Kind::BadArgument, "only moves by characters are supported");
    Range current = range();
    long length = core_->index().length, start = current.start(), end = current.end();
    if (extend == kExtend) {
        long moved = std::min(count, length - end);
        set(start, end + moved);
        return moved;
    }
    // A move first collapses a selection to its end, which counts as one step.
    long position = end, moved = 0;
    // Selection 3–8 with count 3: the collapse to 8 uses one step, the other two reach 10, and 3
    // is returned.
    if (start != end && count > 0) {
        --count;
        moved = 1;
    }
    long step = std::min(count, length - position);
    set(position + step, position + step);
    return moved + step;
}

bool Selection::find(const FindOptions& options) {
    if (options.findText.empty()) throw WordError(WordError::Kind::BadArgument, "there is nothing to find");
    Range selected = range();
    long start = selected.start(), end = selected.end();
    SearchText haystack = searchTextOf(core_->index(), start, end);
    std::string text = folded(haystack.text, options.matchCase), needle = folded(options.findText, options.matchCase);
    std::vector<std::pair<long, long>> matches;
    // Each search resumes after the end of the previous match, so matches never overlap: "aa" in
    // "aaaa" matches twice.
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) {
        if (options.matchWholeWord && ((at > 0 && isWordByte(text[at - 1])) ||
                                       (at + needle.size() < text.size() && isWordByte(text[at + needle.size()]))))
            continue;
        // Byte offsets map back through positions; the end offset can be the final entry, which is
        // the selection's end.
        matches.emplace_back(haystack.positions[at], haystack.positions[at + needle.size()]);
        // Without kReplaceAll only the first match that passes the whole-word test is kept.
        if (options.replace != kReplaceAll) break;
    }
    if (matches.empty()) return false;
    if (options.replace == kReplaceNone) {
        set(matches.front().first, matches.front().second);
        return true;
    }
    // From the last match back, so that earlier positions stay valid.
    long shift = 0;
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        Range match(core_, it->first, it->second);
        match.setText(options.replaceWith);
        // shift sums the change in length: a match 4–7 replaced by five units ends at 9, adding 2.
        shift += match.end() - it->second;
    }
    set(start, end + shift);
    return true;
}

}  // namespace word
