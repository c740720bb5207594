// Lays the proposal template out with the document builder: places the inventory's named items
// from layout markup, and finishes the package with what the builder leaves out (merged and
// shaded cells, borderless tables, page margins, continuous sections) before protecting it.
#include "samples/template/LayoutWriter.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace zarva::tmpl {

namespace {

const char* const kMainPart = "word/document.xml";
const char* const kShading = "EDEDED";
// Twips, 1440 to the inch, so about 2 cm; completePackage sets it on the left and right of every
// section.
const int kSideMarginTwips = 1134;

// Children of w:tcPr in the order the format requires.
const std::vector<std::string> kCellPropertyOrder = {"w:tcW",  "w:gridSpan", "w:vMerge", "w:tcBorders",
                                                     "w:shd",  "w:noWrap",   "w:tcMar",  "w:vAlign"};

// Creates w:tcPr and the child when missing; a new child goes before the first existing child
// ranked later in kCellPropertyOrder, so a new w:shd (rank 4) lands between an existing w:tcW and
// w:vAlign, while a name outside the list ranks 8, after every listed one.
pugi::xml_node cellProperty(pugi::xml_node cell, const std::string& name) {
    pugi::xml_node properties = cell.child("w:tcPr");
    if (!properties) properties = cell.prepend_child("w:tcPr");
    if (pugi::xml_node existing = properties.child(name.c_str())) return existing;
    auto rank = [](const std::string& n) {
        return std::find(kCellPropertyOrder.begin(), kCellPropertyOrder.end(), n) - kCellPropertyOrder.begin();
    };
    for (pugi::xml_node child = properties.first_child(); child; child = child.next_sibling())
        if (rank(child.name()) > rank(name)) return properties.insert_child_before(name.c_str(), child);
    return properties.append_child(name.c_str());
}

void shade(pugi::xml_node cell) {
    pugi::xml_node shading = cellProperty(cell, "w:shd");
    shading.append_attribute("w:val") = "clear";
    shading.append_attribute("w:color") = "auto";
    shading.append_attribute("w:fill") = kShading;
}

// A w:jc that a paragraph already has is kept; the cell is also centred vertically.
void centre(pugi::xml_node cell) {
    for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p")) {
        pugi::xml_node properties = p.child("w:pPr");
        if (!properties) properties = p.prepend_child("w:pPr");
        if (!properties.child("w:jc")) properties.append_child("w:jc").append_attribute("w:val") = "center";
    }
    cellProperty(cell, "w:vAlign").append_attribute("w:val") = "center";
}

void span(pugi::xml_node cell, int count, int width) {
    // The count - 1 cells after this one are removed, and w:gridSpan makes this cell cover their
    // grid columns with the summed width.
    for (int k = 1; k < count; ++k) cell.parent().remove_child(cell.next_sibling("w:tc"));
    cellProperty(cell, "w:tcW").attribute("w:w").set_value(width);
    cellProperty(cell, "w:gridSpan").append_attribute("w:val") = count;
}

void underline(pugi::xml_node cell) {
    pugi::xml_node bottom = cellProperty(cell, "w:tcBorders").append_child("w:bottom");
    bottom.append_attribute("w:val") = "single";
    // Border size counts eighths of a point, so 6 is a 0.75-point line.
    bottom.append_attribute("w:sz") = "6";
    bottom.append_attribute("w:space") = "0";
    bottom.append_attribute("w:color") = "auto";
}

void removeGrid(pugi::xml_node table) {
    for (pugi::xml_node border : table.child("w:tblPr").child("w:tblBorders").children())
        border.attribute("w:val").set_value("none");
}

// Small enough that the placeholder caption stays on one line of the narrow name labels.
double captionSize(const ControlItem& control) {
    if (control.kind == ItemKind::Button) return 9;
    return control.width < 80 ? 8 : 10.5;
}

std::vector<pugi::xml_node> children(pugi::xml_node parent, const char* name) {
    std::vector<pugi::xml_node> found;
    for (pugi::xml_node child = parent.child(name); child; child = child.next_sibling(name)) found.push_back(child);
    return found;
}

}  // namespace

LayoutWriter::LayoutWriter(TemplateValues values) : values_(std::move(values)) {}

std::string LayoutWriter::value(const std::string& name) const {
    auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}

// Each placement must name a known item of the current section; only calls with twice false count,
// so a bookmark counts at its "[", its "]" is checked but not counted, and a second counted
// placement throws.
const TemplateItem& LayoutWriter::claim(const std::string& name, bool twice) {
    const TemplateItem* item = findItem(name);
    if (!item) throw std::logic_error("the template has no item \"" + name + "\"");
    if (item->section != section_)
        throw std::logic_error("\"" + name + "\" belongs in section " + std::to_string(item->section) +
                               ", not in section " + std::to_string(section_));
    if (!twice && placed_[name]++ > 0) throw std::logic_error("\"" + name + "\" is placed twice");
    return *item;
}

void LayoutWriter::line(const std::string& text, const word::RunFormat& format, const word::ParagraphFormat& paragraph) {
    builder_.paragraph(paragraph);
    markup(text, format);
}

// Text outside braces becomes runs and each braced name goes to token: "Name: {:x}." gives the run
// "Name: ", the token ":x" and the run ".". The first "}" after a "{" closes it.
void LayoutWriter::markup(const std::string& text, const word::RunFormat& format) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t open = text.find('{', at);
        if (open == std::string::npos) open = text.size();
        if (open > at) builder_.text(text.substr(at, open - at), format);
        if (open == text.size()) break;
        std::size_t close = text.find('}', open);
        if (close == std::string::npos) throw std::logic_error("unclosed item in \"" + text + "\"");
        token(text.substr(open + 1, close - open - 1), format);
        at = close + 1;
    }
}

void LayoutWriter::token(const std::string& token, const word::RunFormat& format) {
    // The first character picks the kind: "=" writes the rest in white, ":" writes the value
    // stored under the whole token with its colon, "[" and "]" start and end a bookmark, and
    // anything else places an item by its full name.
    if (token.empty()) throw std::logic_error("an empty item name");
    std::string rest = token.substr(1);
    switch (token[0]) {
    case '=': {
        word::RunFormat unseen = format;
        unseen.color = "FFFFFF";
        builder_.text(rest, unseen);
        return;
    }
    case ':':
        if (!value(token).empty()) builder_.text(value(token), format);
        return;
    case '[':
        claim(rest);
        // The open set lets "]" reject an end without a start, and lets finish reject a start
        // without an end.
        openBookmarks_.insert(rest);
        builder_.bookmarkStart(rest);
        return;
    case ']':
        if (!openBookmarks_.erase(rest)) throw std::logic_error("\"" + rest + "\" ends before it starts");
        claim(rest, true);
        builder_.bookmarkEnd(rest);
        return;
    default:
        place(token, format);
    }
}

void LayoutWriter::place(const std::string& name, const word::RunFormat& format) {
    const TemplateItem& item = claim(name);
    switch (item.kind) {
    case ItemKind::Bookmark: {
        word::RunFormat look = format;
        // This bookmark's text is kept at 1 point in white whatever the surrounding format, so it
        // stays out of sight.
        if (name == "bkmpwd") look = {.size = 1, .color = "FFFFFF"};
        builder_.bookmark(name, value(name), look);
        return;
    }
    case ItemKind::FormField: {
        // findField and findControl results are dereferenced directly, so a FormField item must
        // have a field entry and a Label or Button item must have a control entry.
        const FieldItem& field = *findField(name);
        builder_.formField({.name = name,
                            .result = value(name),
                            .enabled = !field.staysDisabled,
                            .highlight = field.staysDisabled ? 8 : 0,
                            .maxLength = field.maxLength,
                            .format = format});
        return;
    }
    case ItemKind::Label:
    case ItemKind::Button: {
        const ControlItem& control = *findControl(name);
        // A value present under the name replaces the inventory caption even when it is empty;
        // count, not emptiness, decides.
        std::string caption = values_.count(name) ? value(name) : control.caption;
        // The store label is drawn white at 1 point, so its caption stays out of sight.
        bool store = name == kStoreLabel;
        builder_.control({.name = name,
                          .caption = caption,
                          .width = control.width,
                          .height = control.height,
                          .backColor = kSilver,
                          .foreColor = store ? kWhite : 0,
                          .button = item.kind == ItemKind::Button,
                          .fontSize = store ? 1 : captionSize(control)});
        return;
    }
    }
}

int LayoutWriter::table(const std::vector<LayoutRow>& rows, const std::vector<int>& widths, const TableLook& look) {
    builder_.beginTable(static_cast<int>(rows.size()), static_cast<int>(widths.size()), widths);
    word::RunFormat format{.bold = false, .size = look.fontSize};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Cells are filled only up to the row's own length, so a short row leaves empty cells that
        // completePackage merges into its last filled cell.
        for (std::size_t c = 0; c < rows[r].size() && c < widths.size(); ++c) {
            builder_.cell(static_cast<int>(r + 1), static_cast<int>(c + 1));
            word::RunFormat cellFormat = format;
            cellFormat.bold = (look.headerRow && r == 0) || (look.groupColumn && c == 0);
            markup(rows[r][c], cellFormat);
        }
    }
    builder_.endTable();
    // completePackage needs the rows, widths and look to do what the builder leaves out; the
    // number returned counts from 1.
    tables_.push_back({rows, widths, look});
    return static_cast<int>(tables_.size());
}

void LayoutWriter::endSection() {
    const SectionItem& current = templateSections().at(static_cast<std::size_t>(section_ - 1));
    // The last section is never ended here; finish hands its protection to the builder instead.
    if (section_ == static_cast<int>(templateSections().size()))
        throw std::logic_error("the last section ends with the document");
    builder_.endSection(current.protectedForForms);
    ++section_;
}

void LayoutWriter::completePackage(word::Package& package) const {
    pugi::xml_node body = package.xml(kMainPart).child("w:document").child("w:body");
    std::vector<pugi::xml_node> tables = children(body, "w:tbl");
    // Table t of tables_ is paired with the t-th w:tbl directly under the body, so the body's
    // tables must all come from table(), in call order.
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        const TableRecord& record = tables_[t];
        std::vector<pugi::xml_node> rows = children(tables[t], "w:tr");
        if (record.look.borderless) removeGrid(tables[t]);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::vector<pugi::xml_node> cells = children(rows[r], "w:tc");
            const LayoutRow& layout = record.rows[r];
            if (record.look.headerRow && r == 0)
                for (pugi::xml_node cell : cells) {
                    shade(cell);
                    centre(cell);
                }
            if (record.look.groupColumn) {
                shade(cells[0]);
                centre(cells[0]);
                // An empty first-column text after row 1 continues the group above, and a
                // non-empty one followed by an empty one restarts it: first-column texts "A", "",
                // "", "B" give restart, continue, continue and no merge.
                bool continues = layout[0].empty() && r > 0;
                bool continued = r + 1 < rows.size() && record.rows[r + 1][0].empty();
                if (continues) cellProperty(cells[0], "w:vMerge");
                else if (continued) cellProperty(cells[0], "w:vMerge").append_attribute("w:val") = "restart";
            }
            if (record.look.borderless) underline(cells.back());
            // With widths 2000, 3000 and 4000, a one-text row has used 1 and its first cell spans
            // all three at 9000, and a two-text row spans the last two at 7000; an empty row
            // counts as one used cell.
            std::size_t used = std::max<std::size_t>(layout.size(), 1);
            if (used < cells.size()) {
                int width = std::accumulate(record.widths.begin() + static_cast<long>(used - 1), record.widths.end(), 0);
                span(cells[used - 1], static_cast<int>(cells.size() - used + 1), width);
            }
        }
    }
    std::vector<pugi::xml_node> sections;
    // Each section but the last keeps its w:sectPr in the properties of its final paragraph, and
    // the last one sits directly in w:body, so appending it leaves the list in section order,
    // indexed like templateSections.
    for (pugi::xml_node p : children(body, "w:p"))
        if (pugi::xml_node properties = p.child("w:pPr").child("w:sectPr")) sections.push_back(properties);
    sections.push_back(body.child("w:sectPr"));
    for (std::size_t s = 0; s < sections.size(); ++s) {
        pugi::xml_node margins = sections[s].child("w:pgMar");
        margins.attribute("w:left").set_value(kSideMarginTwips);
        margins.attribute("w:right").set_value(kSideMarginTwips);
        if (s < templateSections().size() && templateSections()[s].continuous)
            sections[s].child("w:type").attribute("w:val").set_value("continuous");
    }
    package.markChanged(kMainPart);
}

word::WordDocument LayoutWriter::finish(const std::string& path) {
    if (section_ != static_cast<int>(templateSections().size()))
        throw std::logic_error("the template ends in section " + std::to_string(section_));
    if (!openBookmarks_.empty()) throw std::logic_error("\"" + *openBookmarks_.begin() + "\" never ends");
    for (const TemplateItem& item : templateItems())
        if (placed_[item.name] == 0) throw std::logic_error("the template lacks \"" + item.name + "\"");
    // The last section's protection reaches the builder before package(); completePackage then
    // edits that package before it becomes the document, and form protection is applied last.
    builder_.lastSectionProtected(templateSections().back().protectedForForms);
    word::Package package = builder_.package();
    completePackage(package);
    word::WordDocument document = word::WordDocument::fromPackage(std::move(package), path);
    document.protect(word::WordDocument::kAllowOnlyFormFields, true, kFixedDocumentPassword);
    return document;
}

}  // namespace zarva::tmpl
