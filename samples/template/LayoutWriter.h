// Lays the proposal template out with the document builder: places the inventory's named items
// from layout markup, and finishes the package with what the builder leaves out (merged and
// shaded cells, borderless tables, page margins, continuous sections) before protecting it.
#pragma once

#include "platform/word/DocumentBuilder.h"
#include "platform/word/WordDocument.h"
#include "samples/template/TemplateItems.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zarva::tmpl {

// Initial texts: bookmark text, form-field result or control caption by item name, and the
// token values of the markup (":decade").
using TemplateValues = std::map<std::string, std::string>;

struct TableLook {
    bool headerRow = true;     // row 1 shaded and centred
    bool groupColumn = false;  // column 1 shaded, empty cells continue the group above
    bool borderless = false;   // no grid; the value column is underlined, as on a cover
    double fontSize = 10.5;
};

class LayoutWriter {
public:
    explicit LayoutWriter(TemplateValues values);

    word::DocumentBuilder& builder() { return builder_; }
    int section() const { return section_; }

    // A paragraph holding the markup (see LayoutRow for the notation).
    void line(const std::string& markup, const word::RunFormat& format = {},
              const word::ParagraphFormat& paragraph = {});
    // The markup appended to the current paragraph.
    void markup(const std::string& markup, const word::RunFormat& format = {});
    // A table of the rows (each as wide as widths, or spanning its last cell); returns its
    // number among the document's tables.
    int table(const std::vector<LayoutRow>& rows, const std::vector<int>& widths, const TableLook& look);
    // Ends the current section with its form protection from the inventory.
    void endSection();

    // Checks that every inventory item stands once in its section, completes the package and
    // returns the document, protected for forms with the fixed password. Throws
    // std::logic_error for an item missing, doubled, unknown or out of place.
    word::WordDocument finish(const std::string& path);

private:
    struct TableRecord {
        std::vector<LayoutRow> rows;
        std::vector<int> widths;
        TableLook look;
    };

    void place(const std::string& name, const word::RunFormat& format);
    void token(const std::string& token, const word::RunFormat& format);
    const TemplateItem& claim(const std::string& name, bool twice = false);
    std::string value(const std::string& name) const;
    void completePackage(word::Package& package) const;

    word::DocumentBuilder builder_;
    TemplateValues values_;
    int section_ = 1;
    std::map<std::string, int> placed_;
    std::set<std::string> openBookmarks_;
    std::vector<TableRecord> tables_;
};

}  // namespace zarva::tmpl
