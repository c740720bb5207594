// Makes .docx documents in code: paragraphs, formatted runs, bookmarks, form fields, tables,
// sections, embedded label and button controls, floating text boxes.
#include "platform/word/DocumentBuilder.h"

#include "platform/word/AtomicFile.h"
#include "platform/word/Colors.h"
#include "platform/word/TextBox.h"
#include "platform/word/TextEditor.h"
#include "platform/word/Utf16.h"
#include "platform/word/WordError.h"

#include <cmath>
#include <sstream>

namespace word {

namespace {

// Prepended to every part in package(), because document.xml is saved with format_no_declaration
// and the fixed parts below carry none.
const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Declares defaults for .rels and .xml, plus overrides for the three parts that package() writes
// under word/.
const char* const kContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/settings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
    "</Types>";

// The package-level relationship that makes word/document.xml the main document.
const char* const kPackageRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";

// Links document.xml only to styles.xml and settings.xml. Everything the builder emits, text boxes
// included, therefore has to live inline in document.xml.
const char* const kDocumentRelationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" "
    "Target=\"settings.xml\"/></Relationships>";

// Sets the document defaults: fonts, size 21 half-points (10.5 pt) and no space after paragraphs.
// It also defines the default "Normal" paragraph style and the "Normal Table" style with left and
// right cell margins.
const char* const kStyles =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"Liberation Serif\" w:hAnsi=\"Liberation Serif\" w:eastAsia=\"Noto Serif CJK SC\" "
    "w:cs=\"Liberation Serif\"/><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/>"
    "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault>"
    "</w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
    "<w:tblPr><w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
    "</w:tblCellMar></w:tblPr></w:style></w:styles>";

const char* const kSettings =
    "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:defaultTabStop w:val=\"420\"/><w:characterSpacingControl w:val=\"compressPunctuation\"/>"
    "<w:compat><w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" "
    "w:val=\"15\"/></w:compat></w:settings>";

// The skeleton declares every prefix used by the literal element names below (w, r, wp, a, wps,
// mc). pugixml matches names as plain strings, so these prefixes and the ones passed to
// append_child must agree exactly.
const char* const kDocument =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" "
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><w:body/></w:document>";

// The graphicData uri that marks the graphic as a wordprocessing shape; it is the same URI that
// kDocument binds to wps.
const char* const kShapeUri = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

// Points to EMU at 12700 per point, rounded to the nearest integer; for example 72 pt gives
// "914400".
std::string emu(double points) { return std::to_string(std::lround(points * 12700.0)); }

// Font sizes are stored in half-points; for example 10.5 pt gives "21", and 10.25 gives 20.5,
// which lround rounds away from zero to "21".
std::string halfPoints(double points) { return std::to_string(std::lround(points * 2)); }

// Appends a child carrying a single w:val attribute, the form most run and paragraph properties
// take here.
void setValue(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).append_attribute("w:val") = value.c_str();
}

// Writes only the members that differ from a default RunFormat. The font name is set for all four
// script slots, and the size goes to both w:sz and w:szCs. The highlight passes through
// highlightName, so an index above 16 throws here.
void appendRunProperties(pugi::xml_node run, const RunFormat& format) {
    pugi::xml_node properties = run.append_child("w:rPr");
    if (!format.font.empty()) {
        pugi::xml_node fonts = properties.append_child("w:rFonts");
        for (const char* attribute : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
            fonts.append_attribute(attribute) = format.font.c_str();
    }
    if (format.bold) properties.append_child("w:b");
    if (format.italic) properties.append_child("w:i");
    if (!format.color.empty()) setValue(properties, "w:color", format.color);
    if (format.size > 0) {
        setValue(properties, "w:sz", halfPoints(format.size));
        setValue(properties, "w:szCs", halfPoints(format.size));
    }
    if (format.highlight != 0) setValue(properties, "w:highlight", highlightName(format.highlight));
    if (format.underline) setValue(properties, "w:u", "single");
    // A run with no formatting gets no empty w:rPr.
    if (!properties.first_child()) run.remove_child(properties);
}

// xml:space="preserve" keeps leading and trailing spaces that XML would otherwise treat as
// insignificant.
void appendText(pugi::xml_node run, const std::string& text) {
    pugi::xml_node t = run.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(text.c_str());
}

// Creates a run holding a single fldChar of the given type. The run is returned so that formField
// can reach the begin fldChar and attach w:ffData to it.
pugi::xml_node fieldCharRun(pugi::xml_node paragraph, const char* type, const RunFormat& format) {
    pugi::xml_node run = paragraph.append_child("w:r");
    appendRunProperties(run, format);
    run.append_child("w:fldChar").append_attribute("w:fldCharType") = type;
    return run;
}

// The shape of a text box with its fill, outline, text and insets; the caller places it.
void appendTextBoxShape(pugi::xml_node frame, double width, double height, const char* fill, bool outline,
                        bool centred, long foreColor, double fontSize, const std::string& text, bool paragraphs) {
    // The shape sits at offset 0,0 with the frame's size in EMU. A null fill gives a:noFill, and
    // when outline is set a thin grey line is drawn.
    pugi::xml_node data = frame.append_child("a:graphic").append_child("a:graphicData");
    data.append_attribute("uri") = kShapeUri;
    pugi::xml_node shape = data.append_child("wps:wsp");
    shape.append_child("wps:cNvSpPr").append_attribute("txBox") = "1";
    pugi::xml_node properties = shape.append_child("wps:spPr");
    pugi::xml_node transform = properties.append_child("a:xfrm");
    pugi::xml_node offset = transform.append_child("a:off");
    offset.append_attribute("x") = "0";
    offset.append_attribute("y") = "0";
    pugi::xml_node extent = transform.append_child("a:ext");
    extent.append_attribute("cx") = emu(width).c_str();
    extent.append_attribute("cy") = emu(height).c_str();
    pugi::xml_node geometry = properties.append_child("a:prstGeom");
    geometry.append_attribute("prst") = "rect";
    geometry.append_child("a:avLst");
    if (fill) properties.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = fill;
    else properties.append_child("a:noFill");
    pugi::xml_node line = properties.append_child("a:ln");
    if (outline) {
        line.append_attribute("w") = "9525";
        line.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val") = "808080";
    } else {
        line.append_child("a:noFill");
    }
    // The text box holds one paragraph. Its mark takes the text colour, and an empty run carries
    // the colour and size before textbox::setText is given the frame and the text.
    pugi::xml_node p = shape.append_child("wps:txbx").append_child("w:txbxContent").append_child("w:p");
    pugi::xml_node paragraphProperties = p.append_child("w:pPr");
    if (centred) setValue(paragraphProperties, "w:jc", "center");
    RunFormat format;
    // hexOfColor maps kAutomaticColor to "auto" and throws for values outside 0…0xFFFFFF.
    format.color = hexOfColor(foreColor);
    format.size = fontSize;
    pugi::xml_node markProperties = paragraphProperties.append_child("w:rPr");
    setValue(markProperties, "w:color", format.color);
    pugi::xml_node run = p.append_child("w:r");
    appendRunProperties(run, format);
    pugi::xml_node body = shape.append_child("wps:bodyPr");
    // The four insets are zero and the anchor centres the text vertically; with a:noAutofit the
    // box keeps the given size whatever the text.
    for (const char* inset : {"lIns", "tIns", "rIns", "bIns"}) body.append_attribute(inset) = "0";
    body.append_attribute("anchor") = "ctr";
    body.append_child("a:noAutofit");
    textbox::setText(frame, text, paragraphs);
}

}  // namespace

// Both body_ and container_ start at w:body, and paragraph_ starts null, so the first content call
// opens a paragraph.
DocumentBuilder::DocumentBuilder() : document_(std::make_shared<pugi::xml_document>()) {
    document_->load_string(kDocument);
    body_ = container_ = document_->document_element().child("w:body");
}

// Content added with no open paragraph gets a default one, created lazily here.
pugi::xml_node DocumentBuilder::currentParagraph() {
    if (!paragraph_) paragraph();
    return paragraph_;
}

// Each call appends a new paragraph to the container, which is the body or the current table cell,
// and that paragraph receives the following runs. spaceAfter is in points and is stored in
// twentieths; for example 6 pt gives w:after="120". An empty w:pPr is dropped.
DocumentBuilder& DocumentBuilder::paragraph(const ParagraphFormat& format) {
    paragraph_ = container_.append_child("w:p");
    pugi::xml_node properties = paragraph_.append_child("w:pPr");
    if (format.keepWithNext) properties.append_child("w:keepNext");
    if (format.pageBreakBefore) properties.append_child("w:pageBreakBefore");
    if (format.spaceAfter > 0) {
        pugi::xml_node spacing = properties.append_child("w:spacing");
        spacing.append_attribute("w:after") = std::to_string(std::lround(format.spaceAfter * 20)).c_str();
    }
    if (!format.alignment.empty()) setValue(properties, "w:jc", format.alignment);
    if (!properties.first_child()) paragraph_.remove_child(properties);
    return *this;
}

DocumentBuilder& DocumentBuilder::pageBreak() {
    currentParagraph().append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
    return *this;
}

pugi::xml_node DocumentBuilder::addRun(const RunFormat& format) {
    pugi::xml_node run = currentParagraph().append_child("w:r");
    appendRunProperties(run, format);
    return run;
}

// TextEditor::insertText is given the position of the pattern run and the normalized text. Once
// the text is inserted the pattern run is removed, so only the runs holding text remain.
DocumentBuilder& DocumentBuilder::text(const std::string& text, const RunFormat& format) {
    // The new runs copy their formatting from a pattern run that goes again afterwards.
    pugi::xml_node pattern = addRun(format);
    TextEditor::insertText({paragraph_, pattern}, TextEditor::normalized(text), pattern);
    paragraph_.remove_child(pattern);
    return *this;
}

// Ids come from nextBookmarkId_, the same counter formField uses, so every id is distinct.
// Starting a name that is still open replaces its id in openBookmarks_, and the earlier start then
// has no matching end.
DocumentBuilder& DocumentBuilder::bookmarkStart(const std::string& name) {
    int id = nextBookmarkId_++;
    openBookmarks_[name] = id;
    pugi::xml_node marker = currentParagraph().append_child("w:bookmarkStart");
    marker.append_attribute("w:id") = id;
    marker.append_attribute("w:name") = name.c_str();
    return *this;
}

// The end is matched to the start by name, and the name is then forgotten. Ending a name twice
// therefore throws BadArgument.
DocumentBuilder& DocumentBuilder::bookmarkEnd(const std::string& name) {
    auto found = openBookmarks_.find(name);
    if (found == openBookmarks_.end())
        throw WordError(WordError::Kind::BadArgument, "the bookmark \"" + name + "\" was never started");
    currentParagraph().append_child("w:bookmarkEnd").append_attribute("w:id") = found->second;
    openBookmarks_.erase(found);
    return *this;
}

// An empty value leaves a collapsed bookmark whose start and end markers sit next to each other.
DocumentBuilder& DocumentBuilder::bookmark(const std::string& name, const std::string& value, const RunFormat& format) {
    bookmarkStart(name);
    if (!value.empty()) text(value, format);
    return bookmarkEnd(name);
}

// Field names are limited to 20 UTF-16 units, counted by utf16Length. The field is laid out as a
// begin fldChar with w:ffData, a bookmark of the same name, a run with the FORMTEXT instruction,
// separate, the result run, end, and finally the bookmark end. The bookmark therefore opens after
// the begin run and closes after the end run.
DocumentBuilder& DocumentBuilder::formField(const FormFieldOptions& options) {
    if (utf16Length(options.name) > 20)
        throw WordError(WordError::Kind::BadArgument, "the form field name \"" + options.name + "\" is longer than 20 characters");
    pugi::xml_node p = currentParagraph();
    pugi::xml_node data = fieldCharRun(p, "begin", options.format).child("w:fldChar").append_child("w:ffData");
    setValue(data, "w:name", options.name);
    // An empty w:enabled leaves the field enabled; only a disabled field gets w:val="0".
    pugi::xml_node enabled = data.append_child("w:enabled");
    if (!options.enabled) enabled.append_attribute("w:val") = "0";
    setValue(data, "w:calcOnExit", "0");
    pugi::xml_node input = data.append_child("w:textInput");
    if (!options.defaultText.empty()) setValue(input, "w:default", options.defaultText);
    // A maxLength of zero or less writes no limit.
    if (options.maxLength > 0) setValue(input, "w:maxLength", std::to_string(options.maxLength));
    int id = nextBookmarkId_++;
    pugi::xml_node start = p.append_child("w:bookmarkStart");
    start.append_attribute("w:id") = id;
    start.append_attribute("w:name") = options.name.c_str();
    pugi::xml_node code = p.append_child("w:r");
    appendRunProperties(code, options.format);
    pugi::xml_node instruction = code.append_child("w:instrText");
    instruction.append_attribute("xml:space") = "preserve";
    instruction.text().set(" FORMTEXT ");
    fieldCharRun(p, "separate", options.format);
    RunFormat resultFormat = options.format;
    // The highlight applies only to the result run, not to the field characters or the
    // instruction.
    resultFormat.highlight = options.highlight;
    pugi::xml_node result = p.append_child("w:r");
    appendRunProperties(result, resultFormat);
    // An empty result is replaced by the fixed placeholder text.
    appendText(result, options.result.empty() ? "\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82" : options.result);
    fieldCharRun(p, "end", options.format);
    p.append_child("w:bookmarkEnd").append_attribute("w:id") = id;
    return *this;
}

// Opens a new run in the current paragraph holding a w:drawing with the given frame element and
// all four wrap distances set to 0.
pugi::xml_node DocumentBuilder::drawingRun(const char* frameName) {
    pugi::xml_node frame = currentParagraph().append_child("w:r").append_child("w:drawing").append_child(frameName);
    for (const char* distance : {"distT", "distB", "distL", "distR"}) frame.append_attribute(distance) = "0";
    return frame;
}

// Each control is an inline drawing with its own docPr id from nextDrawingId_. The button flag
// both outlines and centres the caption. The temporary string from hexOfColor lives until the end
// of the full call, so the fill pointer stays valid inside appendTextBoxShape.
DocumentBuilder& DocumentBuilder::control(const ControlOptions& options) {
    pugi::xml_node frame = drawingRun("wp:inline");
    pugi::xml_node extent = frame.append_child("wp:extent");
    extent.append_attribute("cx") = emu(options.width).c_str();
    extent.append_attribute("cy") = emu(options.height).c_str();
    pugi::xml_node effect = frame.append_child("wp:effectExtent");
    for (const char* side : {"l", "t", "r", "b"}) effect.append_attribute(side) = "0";
    pugi::xml_node docPr = frame.append_child("wp:docPr");
    docPr.append_attribute("id") = nextDrawingId_++;
    docPr.append_attribute("name") = options.name.c_str();
    frame.append_child("wp:cNvGraphicFramePr");
    appendTextBoxShape(frame, options.width, options.height, hexOfColor(options.backColor).c_str(), options.button, options.button,
                       options.foreColor, options.fontSize, options.caption, false);
    return *this;
}

// The anchored frame overwrites the left and right distances that drawingRun set to 0. Its offset
// is measured from the column horizontally and from the paragraph vertically, both in EMU, and
// with wp:wrapNone the text does not flow around it.
DocumentBuilder& DocumentBuilder::floatingTextBox(const TextBoxOptions& options) {
    pugi::xml_node frame = drawingRun("wp:anchor");
    frame.attribute("distL").set_value("114300");
    frame.attribute("distR").set_value("114300");
    const char* flags[][2] = {{"simplePos", "0"}, {"relativeHeight", "251659264"}, {"behindDoc", "0"},
                              {"locked", "0"},    {"layoutInCell", "1"},           {"allowOverlap", "1"}};
    for (const auto& flag : flags) frame.append_attribute(flag[0]) = flag[1];
    pugi::xml_node simple = frame.append_child("wp:simplePos");
    simple.append_attribute("x") = "0";
    simple.append_attribute("y") = "0";
    pugi::xml_node horizontal = frame.append_child("wp:positionH");
    horizontal.append_attribute("relativeFrom") = "column";
    horizontal.append_child("wp:posOffset").text().set(emu(options.left).c_str());
    pugi::xml_node vertical = frame.append_child("wp:positionV");
    vertical.append_attribute("relativeFrom") = "paragraph";
    vertical.append_child("wp:posOffset").text().set(emu(options.top).c_str());
    pugi::xml_node extent = frame.append_child("wp:extent");
    extent.append_attribute("cx") = emu(options.width).c_str();
    extent.append_attribute("cy") = emu(options.height).c_str();
    pugi::xml_node effect = frame.append_child("wp:effectExtent");
    for (const char* side : {"l", "t", "r", "b"}) effect.append_attribute(side) = "0";
    frame.append_child("wp:wrapNone");
    pugi::xml_node docPr = frame.append_child("wp:docPr");
    docPr.append_attribute("id") = nextDrawingId_++;
    docPr.append_attribute("name") = options.name.c_str();
    // Only an invisible box gets the hidden attribute.
    if (!options.visible) docPr.append_attribute("hidden") = "1";
    frame.append_child("wp:cNvGraphicFramePr");
    // Every floating box has a white fill and an outline, is left-aligned, and passes
    // paragraphs=true to setText.
    appendTextBoxShape(frame, options.width, options.height, "FFFFFF", true, false, options.fontColor, options.fontSize, options.text,
                       true);
    return *this;
}

// Tables are appended to body_ rather than to container_, so they cannot be nested, and only one
// can be open at a time.
DocumentBuilder& DocumentBuilder::beginTable(int rows, int columns, std::vector<int> widths) {
    if (rows < 1 || columns < 1) throw WordError(WordError::Kind::BadArgument, "a table needs rows and columns");
    if (table_) throw WordError(WordError::Kind::BadArgument, "tables are built one at a time");
    // Missing widths are filled with 9000/columns (three columns give 3000 each), and widths
    // beyond the column count are dropped.
    widths.resize(static_cast<std::size_t>(columns), 9000 / columns);
    table_ = body_.append_child("w:tbl");
    pugi::xml_node properties = table_.append_child("w:tblPr");
    pugi::xml_node width = properties.append_child("w:tblW");
    width.append_attribute("w:w") = "0";
    width.append_attribute("w:type") = "auto";
    pugi::xml_node borders = properties.append_child("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node border = borders.append_child(side);
        border.append_attribute("w:val") = "single";
        border.append_attribute("w:sz") = "4";
        border.append_attribute("w:space") = "0";
        border.append_attribute("w:color") = "auto";
    }
    pugi::xml_node grid = table_.append_child("w:tblGrid");
    for (int w : widths) grid.append_child("w:gridCol").append_attribute("w:w") = w;
    for (int r = 0; r < rows; ++r) {
        pugi::xml_node row = table_.append_child("w:tr");
        for (int c = 0; c < columns; ++c) {
            pugi::xml_node cellNode = row.append_child("w:tc");
            pugi::xml_node cellWidth = cellNode.append_child("w:tcPr").append_child("w:tcW");
            cellWidth.append_attribute("w:w") = widths[static_cast<std::size_t>(c)];
            cellWidth.append_attribute("w:type") = "dxa";
            // Every cell gets an empty paragraph, so cell() always has one to write into.
            cellNode.append_child("w:p");
        }
    }
    // Building continues in the first cell.
    return cell(1, 1);
}

// Rows and columns are 1-based. A row or column past the end leaves a null node, and the child of
// a null node is null, so the check below throws. It also throws when no table is open, because
// table_ is then null.
DocumentBuilder& DocumentBuilder::cell(int row, int column) {
    pugi::xml_node rowNode = table_.child("w:tr");
    for (int r = 1; rowNode && r < row; ++r) rowNode = rowNode.next_sibling("w:tr");
    pugi::xml_node cellNode = rowNode.child("w:tc");
    for (int c = 1; cellNode && c < column; ++c) cellNode = cellNode.next_sibling("w:tc");
    if (!cellNode) throw WordError(WordError::Kind::BadArgument, "the table has no such cell");
    container_ = cellNode;
    // Content goes into the cell's first paragraph; a later paragraph() call appends further
    // paragraphs inside the same cell.
    paragraph_ = cellNode.child("w:p");
    return *this;
}

DocumentBuilder& DocumentBuilder::endTable() {
    if (!table_) throw WordError(WordError::Kind::BadArgument, "no table is being built");
    // Clearing paragraph_ makes the next content open a new body paragraph after the table.
    table_ = {};
    container_ = body_;
    paragraph_ = {};
    return *this;
}

// formProt is always written as 1 or 0, so the value never depends on what a reader assumes when
// it is absent. Every section gets the same page size, margins and column spacing.
pugi::xml_node DocumentBuilder::sectionProperties(pugi::xml_node parent, bool protectedForForms) const {
    pugi::xml_node properties = parent.append_child("w:sectPr");
    pugi::xml_node type = properties.append_child("w:type");
    type.append_attribute("w:val") = "nextPage";
    pugi::xml_node size = properties.append_child("w:pgSz");
    size.append_attribute("w:w") = "11906";
    size.append_attribute("w:h") = "16838";
    pugi::xml_node margins = properties.append_child("w:pgMar");
    for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"}) margins.append_attribute(side) = "1440";
    for (const char* side : {"w:header", "w:footer", "w:gutter"}) margins.append_attribute(side) = "0";
    properties.append_child("w:cols").append_attribute("w:space") = "425";
    setValue(properties, "w:formProt", protectedForForms ? "1" : "0");
    return properties;
}

// A section ends with a paragraph whose w:pPr holds the section properties. paragraph_ is cleared
// so that later text starts a new paragraph instead of landing in that break paragraph.
DocumentBuilder& DocumentBuilder::endSection(bool protectedForForms) {
    if (table_) endTable();
    pugi::xml_node p = body_.append_child("w:p");
    sectionProperties(p.append_child("w:pPr"), protectedForForms);
    paragraph_ = {};
    return *this;
}

// This flag is read only by package(), which writes it into the final body-level w:sectPr.
DocumentBuilder& DocumentBuilder::lastSectionProtected(bool protectedForForms) {
    lastSectionProtected_ = protectedForForms;
    return *this;
}

Package DocumentBuilder::package() const {
    // openBookmarks_ is an unordered map, so when several bookmarks are still open, which name the
    // message reports is unspecified.
    if (!openBookmarks_.empty())
        throw WordError(WordError::Kind::BadArgument, "the bookmark \"" + openBookmarks_.begin()->first + "\" was never ended");
    // package() works on a copy, so the builder stays unchanged and package(), document() and
    // save() can be called repeatedly.
    pugi::xml_document copy;
    copy.reset(*document_);
    pugi::xml_node body = copy.document_element().child("w:body");
    // An empty body gets one paragraph.
    if (!body.child("w:p") && !body.child("w:tbl")) body.append_child("w:p");
    // A table at the very end is followed by a paragraph, so the body does not end with a table.
    if (std::string(body.last_child().name()) == "w:tbl") body.append_child("w:p");
    // The final section's properties become the last child of w:body.
    sectionProperties(body, lastSectionProtected_);
    std::ostringstream main;
    copy.save(main, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);

    // Six parts are written, each with the declaration prepended.
    Package package;
    package.setBytes("[Content_Types].xml", std::string(kDeclaration) + kContentTypes);
    package.setBytes("_rels/.rels", std::string(kDeclaration) + kPackageRelationships);
    package.setBytes("word/document.xml", std::string(kDeclaration) + main.str());
    package.setBytes("word/_rels/document.xml.rels", std::string(kDeclaration) + kDocumentRelationships);
    package.setBytes("word/styles.xml", std::string(kDeclaration) + kStyles);
    package.setBytes("word/settings.xml", std::string(kDeclaration) + kSettings);
    return package;
}

// Builds the package and hands it to WordDocument::fromPackage together with the path.
WordDocument DocumentBuilder::document(const std::string& path) const { return WordDocument::fromPackage(package(), path); }

// Builds the package and saves it to the given path.
void DocumentBuilder::save(const std::string& path) const { package().save(path); }

}  // namespace word
