// Makes .docx documents in code: paragraphs, formatted runs, bookmarks, form fields, tables,
// sections, embedded label and button controls, floating text boxes.
#pragma once

#include "platform/word/Package.h"
#include "platform/word/WordDocument.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace word {

struct RunFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double size = 0;        // points; 0 keeps the default
    std::string color{};      // "RRGGBB"; empty keeps the default
    std::string font{};       // empty keeps the default
    int highlight = 0;      // colour index; 0 none
};

struct ParagraphFormat {
    std::string alignment{};    // "left", "center", "right", "both"; empty keeps the default
    double spaceAfter = 0;      // points
    bool pageBreakBefore = false;
    bool keepWithNext = false;
};

struct FormFieldOptions {
    std::string name{};          // 20 characters at most
    std::string result{};        // empty → five en spaces, as an empty field is written
    bool enabled = true;
    int highlight = 0;         // colour index of the result
    int maxLength = 0;         // 0 unlimited
    std::string defaultText{};
    RunFormat format{};
};

struct ControlOptions {
    std::string name{};
    std::string caption{};
    double width = 72;         // points
    double height = 18;
    long backColor = 0xFFFFFF; // R + 256·G + 65536·B
    long foreColor = 0;
    bool button = false;       // a button gets a frame and centred text
    double fontSize = 10.5;
};

struct TextBoxOptions {
    std::string name{};
    std::string text{};          // "\r" starts a paragraph
    double width = 144;
    double height = 36;
    double left = 0;           // points from the column
    double top = 0;            // points from the anchoring paragraph
    bool visible = true;
    long fontColor = 0;
    double fontSize = 10.5;
};

class DocumentBuilder {
public:
    DocumentBuilder();

    // Starts a paragraph in the current container (the body or a cell).
    DocumentBuilder& paragraph(const ParagraphFormat& format = {});
    DocumentBuilder& pageBreak();
    DocumentBuilder& text(const std::string& text, const RunFormat& format = {});
    // A bookmark around the given text.
    DocumentBuilder& bookmark(const std::string& name, const std::string& text, const RunFormat& format = {});
    DocumentBuilder& bookmarkStart(const std::string& name);
    DocumentBuilder& bookmarkEnd(const std::string& name);
    DocumentBuilder& formField(const FormFieldOptions& options);
    DocumentBuilder& control(const ControlOptions& options);
    DocumentBuilder& floatingTextBox(const TextBoxOptions& options);

    // A rows × columns grid; text goes into cell (1, 1) until cell() or endTable().
    DocumentBuilder& beginTable(int rows, int columns, std::vector<int> columnWidthsTwips = {});
    DocumentBuilder& cell(int row, int column);
    DocumentBuilder& endTable();

    // Ends the current section; its w:formProt is written explicitly.
    DocumentBuilder& endSection(bool protectedForForms);
    // w:formProt of the last section.
    DocumentBuilder& lastSectionProtected(bool protectedForForms);

    Package package() const;
    WordDocument document(const std::string& path = {}) const;
    void save(const std::string& path) const;

private:
    pugi::xml_node currentParagraph();
    pugi::xml_node addRun(const RunFormat& format);
    pugi::xml_node sectionProperties(pugi::xml_node parent, bool protectedForForms) const;
    pugi::xml_node drawingRun(const char* frameName);

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node body_, container_, paragraph_, table_;
    std::map<std::string, int> openBookmarks_;
    int nextBookmarkId_ = 0;
    int nextDrawingId_ = 1;
    bool lastSectionProtected_ = true;
};

}  // namespace word
