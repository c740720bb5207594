// The sample proposal template at a glance: its sections, every named item the system reaches and
// the layout rows that place them.
#pragma once

#include <string>
#include <vector>

namespace zarva::tmpl {

inline constexpr const char* kFixedDocumentPassword = "482913";
inline constexpr const char* kPlaceholderCaption = "[在此录入修改]";
inline constexpr const char* kStoreMarkers = "[@@KQRF][@@KQRF]";
inline constexpr const char* kStoreLabel = "lblPrj_XML";
inline constexpr const char* kOlderStoreLabel = "lblPrj_XML1";
inline constexpr const char* kTipText =
    "您现在不能检查保护文档或打印文档！请在安全设置中允许本申请书的宏，然后重新打开本申请书。";
inline constexpr const char* kTipPhrase = "您现在不能检查保护文档或打印文档";
inline constexpr long kSilver = 12632256;
inline constexpr long kGrey = 5855577;
inline constexpr long kWhite = 16777215;
inline constexpr long kRed = 255;

enum class ItemKind { Bookmark, FormField, Label, Button };

struct SectionItem {
    int number;
    std::string title;
    bool protectedForForms;  // in the editable state
    bool continuous;         // starts on the page of the section before
};

struct TemplateItem {
    std::string name;
    ItemKind kind;
    int section;
};

// Labels and buttons, in the order they stand in the document (their inline-shape number).
struct ControlItem {
    std::string name;
    ItemKind kind;
    int section;
    int inlineShape;
    double width;   // points, as on screen
    double height;
    std::string caption;
};

struct FieldItem {
    std::string name;
    int maxLength;       // 0 unlimited
    bool staysDisabled;  // highlight colour index 8: the system fills it, the applicant never types it
};

// A floating text box of the cover, in points from the column and from its anchoring paragraph.
struct FloatingBox {
    std::string name;
    std::string text;
    double left;
    double top;
    double width;
    double height;
};

// The controller reaches the tip as floating shape 17 once its warning has been replaced by
// another text, so the cover's registration grid stands before it as shapes 1–16.
inline constexpr int kTipShapeIndex = 17;

// One text per cell. "{name}" places the named item, "{=text}" writes text kept off the printed
// page, "{:decade}" the first three digits of the year as the template prints them. A row with
// fewer cells than the table spans its last cell over the rest; an empty first cell continues
// the group cell above it.
using LayoutRow = std::vector<std::string>;

const std::vector<SectionItem>& templateSections();
const std::vector<ControlItem>& templateControls();
const std::vector<FieldItem>& templateFields();
// The receiving office's registration grid at the top of the cover, label and blank cell by row.
const std::vector<FloatingBox>& registrationBoxes();
// The tip beside that grid.
const FloatingBox& tipBox();
// Every named item of the template (bookmarks, form fields, labels, buttons) with its section.
const std::vector<TemplateItem>& templateItems();
const TemplateItem* findItem(const std::string& name);
const ControlItem* findControl(const std::string& name);
const FieldItem* findField(const std::string& name);

// Section 1: the cover.
const std::vector<LayoutRow>& coverRows();
// Section 3: the basic-information table (table 2 of the document).
const std::vector<int>& basicInformationWidths();
const std::vector<LayoutRow>& basicInformationRows();
// Section 4: the member table (rows 1–10, 11 columns) and the head-count table.
const LayoutRow& memberTableHeader();
const std::vector<int>& memberTableWidths();
const std::vector<LayoutRow>& headCountRows();
// Section 5: the budget table's header (its rows are those of BudgetItemTable).
const LayoutRow& budgetTableHeader();
const std::vector<int>& budgetTableWidths();
// Section 9: the check page and its member table (rows 1–10, 5 columns).
const std::vector<std::string>& checkPageLines();
const LayoutRow& checkTableHeader();
const std::vector<int>& checkTableWidths();
const std::vector<std::string>& signatureLines();

std::string memberLabel(int position);     // "lblMmb_CName" + position
std::string memberBookmark(int position);  // "bkmPrt_MmbCName" + position

}  // namespace zarva::tmpl
