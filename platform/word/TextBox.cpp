// Reading and writing a DrawingML text box (wp:inline or wp:anchor frame): text, colours, size.
#include "platform/word/TextBox.h"

#include "platform/word/TextEditor.h"
#include "platform/word/Utf16.h"
#include "platform/word/WordError.h"
#include "platform/word/Xml.h"

#include <cmath>
#include <cstring>

namespace word::textbox {

namespace {

bool named(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// Run property elements that precede w:color in schema order, so ensureOrderedChild places w:color
// after any of them present.
const std::initializer_list<const char*> kBeforeColor = {
    "w:rStyle", "w:rFonts", "w:b",     "w:bCs",   "w:i",      "w:iCs",    "w:caps",   "w:smallCaps", "w:strike",
    "w:dstrike", "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid", "w:vanish", "w:webHidden"};

// A frame inside mc:AlternateContent has a fallback copy for older readers; once the frame
// changes that copy would show stale content, so it goes.
void dropFallback(pugi::xml_node frame) {
    // Walks every ancestor; the first mc:AlternateContent found loses all its mc:Fallback
    // children, and a frame outside one is left alone.
    for (pugi::xml_node up = frame.parent(); up; up = up.parent())
        if (named(up, "mc:AlternateContent")) {
            while (pugi::xml_node fallback = up.child("mc:Fallback")) up.remove_child(fallback);
            return;
        }
}

// A missing step yields a null pugixml node, whose children are null too, so the chain ends in a
// null node rather than failing.
pugi::xml_node shape(pugi::xml_node frame) { return frame.child("a:graphic").child("a:graphicData").child("wps:wsp"); }

void setRunColor(pugi::xml_node runProperties, const std::string& hex) {
    xml::setAttribute(xml::ensureOrderedChild(runProperties, "w:color", kBeforeColor), "w:val", hex);
}

pugi::xml_node runProperties(pugi::xml_node run) {
    if (pugi::xml_node existing = run.child("w:rPr")) return existing;
    // Prepended because w:rPr must be a run's first child.
    return run.prepend_child("w:rPr");
}

// Tab becomes w:tab, "\r" w:cr, "\n" and "\v" w:br, "\f" a page-type w:br; text between them goes
// into w:t with xml:space="preserve" so edge spaces survive. "a\tb" gives w:t "a", w:tab, w:t "b".
void appendRunContent(pugi::xml_node run, const std::string& value) {
    std::string plain;
    auto flush = [&] {
        if (plain.empty()) return;
        pugi::xml_node t = run.append_child("w:t");
        t.text().set(plain.c_str());
        t.append_attribute("xml:space") = "preserve";
        plain.clear();
    };
    for (char c : value) {
        if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            flush();
            pugi::xml_node special = run.append_child(c == '\t' ? "w:tab" : c == '\r' ? "w:cr" : "w:br");
            if (c == '\f') special.append_attribute("w:type") = "page";
        } else {
            plain.push_back(c);
        }
    }
    flush();
}

// 1 pt is 12700 EMU, rounded to the nearest whole: 72.5 pt gives 920750.
long emuOf(double points) { return std::lround(points * 12700.0); }

}  // namespace

pugi::xml_node content(pugi::xml_node frame) { return shape(frame).child("wps:txbx").child("w:txbxContent"); }

bool isTextBox(pugi::xml_node frame) {
    // A missing txBox attribute reads as an empty string and so does not match "1".
    return content(frame) || std::strcmp(shape(frame).child("wps:cNvSpPr").attribute("txBox").value(), "1") == 0;
}

// Only w:r elements that are direct children of a paragraph are read, so runs nested in other
// elements add nothing; run children other than w:t, w:tab, w:br and w:cr are ignored.
std::string text(pugi::xml_node frame) {
    std::string out;
    bool first = true;
    for (pugi::xml_node p : content(frame).children("w:p")) {
        if (!first) out += '\r';
        first = false;
        for (pugi::xml_node node = p.first_child(); node; node = node.next_sibling()) {
            if (!named(node, "w:r")) continue;
            for (pugi::xml_node child : node.children()) {
                if (named(child, "w:t")) out += child.child_value();
                else if (named(child, "w:tab")) out += '\t';
                else if (named(child, "w:br")) out += '\n';
                else if (named(child, "w:cr")) out += '\r';
            }
        }
    }
    return out;
}

void setText(pugi::xml_node frame, const std::string& value, bool paragraphsOnReturn) {
    dropFallback(frame);
    pugi::xml_node box = content(frame);
    if (!box) throw WordError(WordError::Kind::BadArgument, "the shape holds no text box");
    if (!isStorableUtf8(value)) throw WordError(WordError::Kind::BadArgument, "the text is not well-formed UTF-8");
    std::string checked = paragraphsOnReturn ? TextEditor::normalized(value) : value;
    // After normalized, "\r\n" is one "\r" and "\n" is "\r"; "\v" and "\f" are allowed only with
    // paragraphsOnReturn, where they become breaks.
    for (unsigned char c : checked)
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && !(paragraphsOnReturn && (c == '\v' || c == '\f')))
            throw WordError(WordError::Kind::BadArgument, "the text holds a control character a text box cannot hold");
    // Formatting comes from the first paragraph: its w:pPr and the w:rPr of its first run that has
    // one. With no paragraph every node here is null and the new text is unformatted.
    pugi::xml_node firstParagraph = box.child("w:p");
    pugi::xml_node paragraphProperties = firstParagraph.child("w:pPr");
    pugi::xml_node runProps;
    for (pugi::xml_node run : firstParagraph.children("w:r"))
        if ((runProps = run.child("w:rPr"))) break;
    // The new paragraph goes in front of the old ones, whose formatting is still copied into every
    // run written below.
    pugi::xml_node fresh = box.prepend_child("w:p");
    if (paragraphProperties) fresh.append_copy(paragraphProperties);
    // Falls back to the paragraph mark's run properties when no run has any; either source is a
    // w:rPr.
    pugi::xml_node formatSource = runProps ? runProps : paragraphProperties.child("w:rPr");
    // Remove the old paragraphs only after the formatting has been copied from them.
    pugi::xml_node p = fresh;
    std::size_t from = 0;
    while (true) {
        // Without paragraphsOnReturn the whole text is one piece in one paragraph.
        std::size_t to = paragraphsOnReturn ? checked.find('\r', from) : std::string::npos;
        std::string piece = checked.substr(from, to == std::string::npos ? std::string::npos : to - from);
        // Every piece gets a run even when empty, so "a\r\rb" gives three paragraphs, the middle
        // one holding a run with no text.
        pugi::xml_node run = p.append_child("w:r");
        if (formatSource) run.append_copy(formatSource).set_name("w:rPr");
        appendRunContent(run, piece);
        if (to == std::string::npos) break;
        pugi::xml_node next = box.insert_child_after("w:p", p);
        if (paragraphProperties) next.append_copy(paragraphProperties);
        p = next;
        from = to + 1;
    }
    // Removes every sibling after the last written paragraph, which is all of the box's previous
    // content.
    for (pugi::xml_node old = p.next_sibling(); old;) {
        pugi::xml_node following = old.next_sibling();
        box.remove_child(old);
        old = following;
    }
}

// Returns the first w:color found on a run of a top-level paragraph; paragraph mark colours are
// not consulted.
std::string fontColorHex(pugi::xml_node frame) {
    for (pugi::xml_node p : content(frame).children("w:p"))
        for (pugi::xml_node run : p.children("w:r"))
            if (pugi::xml_node color = run.child("w:rPr").child("w:color")) return color.attribute("w:val").value();
    return "auto";
}

void setFontColorHex(pugi::xml_node frame, const std::string& hex) {
    dropFallback(frame);
    for (pugi::xml_node p : content(frame).children("w:p")) {
        pugi::xml_node paragraphProperties = p.child("w:pPr");
        // A missing w:pPr is prepended, as it must be the paragraph's first child, so the mark's
        // colour has a place to live.
        if (!paragraphProperties) paragraphProperties = p.prepend_child("w:pPr");
        pugi::xml_node markProperties = paragraphProperties.child("w:rPr");
        if (!markProperties) markProperties = paragraphProperties.append_child("w:rPr");
        setRunColor(markProperties, hex);
        // Every direct run gets the colour, with w:rPr created where missing.
        for (pugi::xml_node run : p.children("w:r")) setRunColor(runProperties(run), hex);
    }
}

std::string fillHex(pugi::xml_node frame) {
    // Empty when the shape has no sRGB solid fill, because a missing attribute reads as an empty
    // string.
    return shape(frame).child("wps:spPr").child("a:solidFill").child("a:srgbClr").attribute("val").value();
}

void setFillHex(pugi::xml_node frame, const std::string& hex) {
    dropFallback(frame);
    pugi::xml_node properties = shape(frame).child("wps:spPr");
    if (!properties) throw WordError(WordError::Kind::BadArgument, "the shape has no shape properties");
    // a:noFill and a:solidFill exclude each other, so the old no-fill goes first.
    properties.remove_child("a:noFill");
    pugi::xml_node fill = xml::ensureOrderedChild(properties, "a:solidFill", {"a:xfrm", "a:custGeom", "a:prstGeom"});
    // Whatever colour the fill held is replaced by a single a:srgbClr.
    fill.remove_children();
    fill.append_child("a:srgbClr").append_attribute("val") = hex.c_str();
}

// EMU divided by 12700; a missing extent reads as 0.
double width(pugi::xml_node frame) { return frame.child("wp:extent").attribute("cx").as_llong() / 12700.0; }

double height(pugi::xml_node frame) { return frame.child("wp:extent").attribute("cy").as_llong() / 12700.0; }

void setSize(pugi::xml_node frame, double widthPoints, double heightPoints) {
    // The !(x >= 0) form also rejects NaN; the upper limit is 22 inches, 1584 points.
    if (!(widthPoints >= 0) || !(heightPoints >= 0) || widthPoints > 22 * 72 || heightPoints > 22 * 72)
        throw WordError(WordError::Kind::BadArgument, "the size is not a size a shape can have");
    dropFallback(frame);
    std::string cx = std::to_string(emuOf(widthPoints)), cy = std::to_string(emuOf(heightPoints));
    pugi::xml_node extent = frame.child("wp:extent");
    xml::setAttribute(extent, "cx", cx);
    xml::setAttribute(extent, "cy", cy);
    // The shape's own extent is updated only where it exists, so both extents agree.
    if (pugi::xml_node shapeExtent = shape(frame).child("wps:spPr").child("a:xfrm").child("a:ext")) {
        xml::setAttribute(shapeExtent, "cx", cx);
        xml::setAttribute(shapeExtent, "cy", cy);
    }
}

}  // namespace word::textbox
