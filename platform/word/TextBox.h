// Reading and writing a DrawingML text box (wp:inline or wp:anchor frame): text, colours, size.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace word::textbox {

// w:txbxContent of the frame's shape, or null when the frame holds no text box.
pugi::xml_node content(pugi::xml_node frame);
bool isTextBox(pugi::xml_node frame);

// Text of the box: w:br is "\n", w:cr "\r", w:tab "\t"; paragraphs are joined by "\r".
std::string text(pugi::xml_node frame);
// Replaces the text, keeping the first paragraph's properties and the first run's formatting.
// With paragraphsOnReturn "\r" and "\n" start paragraphs; otherwise the text stays in one
// paragraph and they are written as w:cr and w:br, so that text() gives it back unchanged.
// Throws WordError(BadArgument) for a frame without a text box or characters a document cannot hold.
void setText(pugi::xml_node frame, const std::string& value, bool paragraphsOnReturn);

// Font colour of the first run ("auto" when none) and of every run and paragraph mark.
std::string fontColorHex(pugi::xml_node frame);
void setFontColorHex(pugi::xml_node frame, const std::string& hex);

// The shape's solid fill ("RRGGBB"), empty when it has none.
std::string fillHex(pugi::xml_node frame);
void setFillHex(pugi::xml_node frame, const std::string& hex);

// Size in points (1 pt = 12700 EMU); setting it updates the frame's extent and the shape's.
double width(pugi::xml_node frame);
double height(pugi::xml_node frame);
void setSize(pugi::xml_node frame, double widthPoints, double heightPoints);

}  // namespace word::textbox
