// The main text flattened into character positions, with every named or numbered item indexed.
#include "platform/word/BodyIndex.h"

#include "platform/word/Utf16.h"
#include "platform/word/WordError.h"
#include "platform/word/Xml.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace word {

namespace {

// Compares the qualified name exactly, prefix included, e.g. "w:p".
bool named(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// Of an mc:AlternateContent, the branch this model reads: the first mc:Choice.
pugi::xml_node chosenBranch(pugi::xml_node alternate) { return alternate.child("mc:Choice"); }

// Walks the body once in document order, handing out positions through pos_ while it fills the
// index. finish builds the lookups from the walk's results, so it must come after walkBody.
class Walker {
public:
    explicit Walker(BodyIndex& index) : x_(index) {}

    void walkBody(pugi::xml_node body) {
        block(body, 0, true);
        pugi::xml_node finalProperties;
        // The last w:sectPr directly under the body holds the final section's properties; that
        // section runs from the last section break to the end.
        for (pugi::xml_node child : body.children("w:sectPr")) finalProperties = child;
        x_.sections.push_back({finalProperties, sectionStart_, pos_});
        x_.length = pos_;
    }

    void finish() {
        // Only fields whose end character was seen get a node lookup. Of those, fields with form
        // data are form fields, and when two share a name the first is kept, since emplace does
        // not overwrite.
        for (std::size_t i = 0; i < x_.fields.size(); ++i) {
            const FieldEntry& field = x_.fields[i];
            if (!field.closed) continue;
            x_.fieldByNode[field.beginChar.internal_object()] = i;
            if (!field.formData) continue;
            x_.formFields.push_back(i);
            if (!field.name.empty()) x_.formFieldByName.emplace(field.name, i);
        }
        // operator[] overwrites, so of two bookmarks with one name the later in the list wins; the
        // list is ordered by end position.
        for (std::size_t i = 0; i < x_.bookmarks.size(); ++i) x_.bookmarkByName[x_.bookmarks[i].name] = i;
        // Runs after bookmarkByName is filled, since it looks bookmarks up by the form field's
        // name.
        spanFormFieldBookmarks();
        for (std::size_t i = 0; i < x_.tables.size(); ++i) {
            x_.tableByNode[x_.tables[i].node.internal_object()] = i;
            // Depth 0 means the table stands directly in the body, not inside a cell.
            if (x_.tables[i].depth == 0) x_.topTables.push_back(i);
        }
        for (std::size_t i = 0; i < x_.drawings.size(); ++i) {
            const DrawingEntry& drawing = x_.drawings[i];
            x_.drawingByNode[drawing.frame.internal_object()] = i;
            (drawing.isInline ? x_.inlineShapes : x_.floatingShapes).push_back(i);
            std::string name = drawing.docPr.attribute("name").value();
            // Only inline drawings with a name are controls; for a duplicate name the first is
            // kept.
            if (drawing.isInline && !name.empty()) x_.controlByName.emplace(name, i);
        }
    }

private:
    // A form field's own bookmark starts just after the field's begin character; it stands for
    // the whole field, as the word processor shows it.
    void spanFormFieldBookmarks() {
        for (std::size_t i : x_.formFields) {
            const FieldEntry& field = x_.fields[i];
            auto found = x_.bookmarkByName.find(field.name);
            if (found == x_.bookmarkByName.end()) continue;
            BookmarkEntry& bookmark = x_.bookmarks[found->second];
            // Example: a field from 10 to 20, with its bookmark at 11..20, gets the bookmark moved
            // to 10..20; a bookmark of that name with other bounds is left alone.
            if (bookmark.start == field.start + 1 && bookmark.end == field.end) bookmark.start = field.start;
        }
    }

    void add(AtomKind kind, pugi::xml_node node, long length, const char* symbol = "") {
        // Empty pieces, such as an empty w:t, add no atom. So every atom is at least one position
        // long and atoms follow each other in rising order, which atomAt's binary search relies
        // on.
        if (length <= 0) return;
        x_.atoms.push_back({kind, node, pos_, length, symbol});
        pos_ += length;
    }

    void block(pugi::xml_node container, int depth, bool bodyLevel) {
        Depth guard(depth_);
        // Non-element nodes are skipped. Content controls, custom XML, insertions and move
        // destinations are walked as if their content stood in their place. Any other element,
        // such as a deletion, goes to marker, which acts only on bookmarks, so its content takes
        // no positions.
        for (pugi::xml_node child = container.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (named(child, "w:p")) paragraph(child, bodyLevel);
            else if (named(child, "w:tbl")) table(child, depth);
            else if (named(child, "w:sdt")) block(child.child("w:sdtContent"), depth, bodyLevel);
            else if (named(child, "w:customXml") || named(child, "w:ins") || named(child, "w:moveTo"))
                block(child, depth, bodyLevel);
            else if (named(child, "mc:AlternateContent")) block(chosenBranch(child), depth, bodyLevel);
            else marker(child);
        }
    }

    void paragraph(pugi::xml_node p, bool bodyLevel) {
        inlines(p);
        // Only a paragraph at body level can end a section; bodyLevel is false inside cells.
        bool closesSection = bodyLevel && p.child("w:pPr").child("w:sectPr");
        // The paragraph ends its cell when it is a cell's child and no paragraph or table follows
        // it in that cell.
        bool endsCell = named(p.parent(), "w:tc") && !p.next_sibling("w:p") && !p.next_sibling("w:tbl");
        // The mark takes one position whatever its symbol: "\f" for a section break, "\r\a" for a
        // cell end, "\r" otherwise.
        add(AtomKind::ParagraphMark, p, 1, closesSection ? "\f" : endsCell ? "\r\a" : "\r");
        if (closesSection) {
            // The section ends after the mark, and the next one starts there.
            x_.sections.push_back({p.child("w:pPr").child("w:sectPr"), sectionStart_, pos_});
            sectionStart_ = pos_;
        }
    }

    void table(pugi::xml_node tbl, int depth) {
        // Kept as an index, not a reference, because nested tables in cells push onto the same
        // vector and can move its elements.
        std::size_t at = x_.tables.size();
        // The entry goes in before the rows are walked, so an outer table comes before its nested
        // tables in the list.
        x_.tables.push_back({tbl, depth, pos_, pos_, {}});
        for (pugi::xml_node row = tbl.first_child(); row; row = row.next_sibling()) {
            if (!named(row, "w:tr")) {
                // Anything between rows, such as a bookmark marker, is handled where it stands.
                marker(row);
                continue;
            }
            std::vector<CellEntry> cells;
            for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
                if (!named(cell, "w:tc")) {
                    marker(cell);
                    continue;
                }
                long start = pos_;
                // Cell content is one level deeper and never at body level, so a w:sectPr in a
                // cell closes no section.
                block(cell, depth + 1, false);
                cells.push_back({cell, start, pos_});
            }
            // Each row ends with one position after its cells.
            add(AtomKind::RowEnd, row, 1, "\r\a");
            x_.tables[at].rows.push_back(std::move(cells));
        }
        x_.tables[at].end = pos_;
    }

    void inlines(pugi::xml_node parent) {
        Depth guard(depth_);
        // Hyperlinks, smart tags and the other listed wrappers add no positions of their own;
        // their content is walked in place.
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (named(child, "w:r")) run(child);
            else if (named(child, "w:hyperlink") || named(child, "w:smartTag") || named(child, "w:ins") ||
                     named(child, "w:customXml") || named(child, "w:fldSimple") || named(child, "w:moveTo") ||
                     named(child, "w:dir") || named(child, "w:bdo"))
                inlines(child);
            else if (named(child, "w:sdt")) inlines(child.child("w:sdtContent"));
            else if (named(child, "mc:AlternateContent")) inlines(chosenBranch(child));
            else marker(child);
        }
    }

    void run(pugi::xml_node r) {
        Depth guard(depth_);
        // Children that the chain below does not list add nothing.
        for (pugi::xml_node child = r.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            // Text is counted in UTF-16 units, so a character outside the basic plane takes two
            // positions.
            if (named(child, "w:t")) add(AtomKind::Text, child, utf16Length(child.child_value()));
            else if (named(child, "w:tab") || named(child, "w:ptab")) add(AtomKind::Symbol, child, 1, "\t");
            else if (named(child, "w:br")) add(AtomKind::Symbol, child, 1, std::strcmp(child.attribute("w:type").value(), "page") == 0 ? "\f" : "\v");
            else if (named(child, "w:cr")) add(AtomKind::Symbol, child, 1, "\v");
            else if (named(child, "w:noBreakHyphen")) add(AtomKind::Symbol, child, 1, "\x1E");
            else if (named(child, "w:softHyphen")) add(AtomKind::Symbol, child, 1, "\x1F");
            else if (named(child, "w:sym")) add(AtomKind::Symbol, child, 1, "(");
            else if (named(child, "w:footnoteReference") || named(child, "w:endnoteReference"))
                add(AtomKind::Symbol, child, 1, "\x02");
            else if (named(child, "w:fldChar")) fieldChar(child);
            else if (named(child, "w:instrText")) add(AtomKind::FieldCode, child, utf16Length(child.child_value()));
            else if (named(child, "w:drawing")) drawing(child);
            else if (named(child, "w:object") || named(child, "w:pict")) {
                // Objects and pictures are recorded as inline drawings with an empty docPr.
                x_.drawings.push_back({child, {}, pos_, true});
                add(AtomKind::InlineObject, child, 1, "\x01");
            } else if (named(child, "mc:AlternateContent")) run(chosenBranch(child));
        }
    }

    void drawing(pugi::xml_node element) {
        // An inline frame takes one position; an anchored, floating one is recorded but takes
        // none.
        pugi::xml_node frame = element.child("wp:inline");
        bool isInline = static_cast<bool>(frame);
        if (!isInline) frame = element.child("wp:anchor");
        if (!frame) return;
        pugi::xml_node docPr = frame.child("wp:docPr");
        // A missing id reads as 0.
        x_.maxDrawingId = std::max(x_.maxDrawingId, static_cast<long>(docPr.attribute("id").as_llong()));
        x_.drawings.push_back({frame, docPr, pos_, isInline});
        if (isInline) add(AtomKind::InlineObject, element, 1, "\x01");
    }

    void fieldChar(pugi::xml_node element) {
        std::string type = element.attribute("w:fldCharType").value();
        if (type == "begin") {
            FieldEntry field;
            field.beginChar = element;
            field.start = pos_;
            pugi::xml_node data = element.child("w:ffData");
            if (data.child("w:textInput") || data.child("w:checkBox") || data.child("w:ddList")) {
                field.formData = data;
                field.name = data.child("w:name").attribute("w:val").value();
            }
            // Begin characters go onto a stack, so separate and end characters pair with the
            // innermost open field.
            open_.push_back(x_.fields.size());
            x_.fields.push_back(std::move(field));
        } else if (!open_.empty() && type == "separate") {
            x_.fields[open_.back()].separateChar = element;
            // The result starts after the separate character itself.
            x_.fields[open_.back()].resultStart = pos_ + 1;
        } else if (!open_.empty() && type == "end") {
            FieldEntry& field = x_.fields[open_.back()];
            open_.pop_back();
            field.endChar = element;
            // Without a separate character the result is empty and sits at the end character.
            if (!field.separateChar) field.resultStart = pos_;
            field.resultEnd = pos_;
            // Example: begin at 5, code at 6, separate at 7, result at 8..9 and end at 10 give
            // start 5, resultStart 8, resultEnd 10 and end 11.
            field.end = pos_ + 1;
            field.closed = true;
        }
        // Every field character takes one position, paired or not; its symbol is empty, so text
        // leaves it out.
        add(AtomKind::FieldChar, element, 1);
    }

    void marker(pugi::xml_node element) {
        if (named(element, "w:bookmarkStart")) {
            // A missing id reads as -1; a second start with an open id replaces the first.
            long id = element.attribute("w:id").as_int(-1);
            x_.maxBookmarkId = std::max(x_.maxBookmarkId, id);
            openBookmarks_[id] = {element.attribute("w:name").value(), element, {}, pos_, pos_};
        } else if (named(element, "w:bookmarkEnd")) {
            auto found = openBookmarks_.find(element.attribute("w:id").as_int(-1));
            // An end whose id has no open start is ignored.
            if (found == openBookmarks_.end()) return;
            found->second.endNode = element;
            found->second.end = pos_;
            // Bookmarks enter the list as they close, so the list is ordered by end; a bookmark
            // that never closes is dropped.
            x_.bookmarks.push_back(std::move(found->second));
            openBookmarks_.erase(found);
        }
    }

    // Nesting beyond any real document's is refused rather than walked into a stack overflow.
    class Depth {
    public:
        explicit Depth(int& depth) : depth_(depth) {
            // block, inlines and run each raise the count; the destructor lowers it, also when an
            // exception leaves the scope.
            if (++depth_ > 200) throw WordError(WordError::Kind::BadPackage, "the document is nested too deeply");
        }
        ~Depth() { --depth_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        int& depth_;
    };

    BodyIndex& x_;
    int depth_ = 0;
    long pos_ = 0;
    long sectionStart_ = 0;
    std::vector<std::size_t> open_;
    std::map<long, BookmarkEntry> openBookmarks_;
};

}  // namespace

// walkBody must run before finish.
BodyIndex::BodyIndex(pugi::xml_node body) {
    Walker walker(*this);
    walker.walkBody(body);
    walker.finish();
}

std::size_t BodyIndex::atomAt(long pos) const {
    // Finds the first atom that ends after pos. Example: with atoms at 0..2 and 3, pos 3 gives
    // index 1; a pos at or past length gives atoms.size().
    auto found = std::upper_bound(atoms.begin(), atoms.end(), pos,
                                  [](long p, const Atom& atom) { return p < atom.start + atom.length; });
    return static_cast<std::size_t>(found - atoms.begin());
}

std::string BodyIndex::text(long start, long end) const {
    std::string out;
    // Starts at the atom holding start and stops at the first atom that begins at or after end.
    for (std::size_t i = atomAt(start); i < atoms.size() && atoms[i].start < end; ++i) {
        const Atom& atom = atoms[i];
        if (atom.kind != AtomKind::Text) {
            // Non-text atoms add their whole symbol; field characters and field codes have an
            // empty symbol and add nothing.
            out += atom.symbol;
            continue;
        }
        std::string_view value = atom.node.child_value();
        // The unit offsets are clamped to the atom and turned into byte offsets in its UTF-8
        // value. Example: an atom at 10 with length 5 and the range 12..20 keeps units 2 to 5.
        std::size_t from = byteOffsetOfUnit(value, std::max(0L, start - atom.start));
        std::size_t to = byteOffsetOfUnit(value, std::min(atom.length, end - atom.start));
        out.append(value.substr(from, to - from));
    }
    return out;
}

const SectionEntry* BodyIndex::sectionAt(long pos) const {
    // Sections are in position order, so the first whose end lies after pos holds it. A pos at or
    // past the end falls in the last section, and null comes only from an empty list.
    for (const SectionEntry& section : sections)
        if (pos < section.end) return &section;
    return sections.empty() ? nullptr : &sections.back();
}

bool BodyIndex::sectionProtectedAt(long pos) const {
    const SectionEntry* section = sectionAt(pos);
    // A position with no section counts as protected.
    return !section || xml::onOff(section->properties.child("w:formProt"), true);
}

}  // namespace word
