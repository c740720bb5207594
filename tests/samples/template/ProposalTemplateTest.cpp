// The generated proposal template holds every item the system reaches, where the system expects it.
#include "samples/template/TemplateItems.h"

#include "data/BudgetItemTable.h"

#include "platform/word/WordError.h"

#include "TemplateFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace zarva::tmpl {
namespace {

using test::GeneratedFiles;
using word::WordDocument;

WordDocument openTemplate() { return WordDocument::open(GeneratedFiles::get().templatePath()); }

// Strips bytes at or below space from both ends. The unsigned cast stops UTF-8 bytes of 0x80 and
// above, which are negative as signed char, from counting as blank.
std::string trimmed(std::string text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && blank(text[first])) ++first;
    return text.substr(first);
}

TEST(ProposalTemplateTest, EveryItemStandsInItsSection) {
    WordDocument document = openTemplate();
    for (const TemplateItem& item : templateItems()) {
        std::optional<long> position = test::positionOf(document, item);
        ASSERT_TRUE(position) << item.name << " is missing";
        EXPECT_EQ(test::sectionAt(document, *position), item.section) << item.name;
    }
    // Labels and buttons are the inline shapes, and form fields are the fields. A bool adds as 0
    // or 1, so matching counts show the template holds nothing beyond the listed items.
    long controls = 0, fields = 0;
    for (const TemplateItem& item : templateItems()) {
        controls += item.kind == ItemKind::Label || item.kind == ItemKind::Button;
        fields += item.kind == ItemKind::FormField;
    }
    EXPECT_EQ(document.inlineShapeCount(), controls);
    EXPECT_EQ(document.formFieldCount(), fields);
}

TEST(ProposalTemplateTest, SectionsAreProtectedAsTheCheckPassExpects) {
    WordDocument document = openTemplate();
    ASSERT_GE(document.sectionCount(), 9);
    // templateSections must describe every section, and each section's form protection must match
    // its flag.
    ASSERT_EQ(document.sectionCount(), static_cast<long>(templateSections().size()));
    for (const SectionItem& section : templateSections())
        EXPECT_EQ(document.section(section.number).protectedForForms(), section.protectedForForms) << section.number;
    // The body text section starts empty, so that choosing a grant type inserts its outline there.
    word::Range body = document.section(7).range();
    EXPECT_EQ(trimmed(body.text()), "");
    EXPECT_EQ(body.inlineShapeCount() + body.tableCount() + body.shapeCount(), 0);
    EXPECT_TRUE(test::within(document.bookmark("bkmRpt_FullReport").range().start(), body));
    EXPECT_FALSE(document.section(6).protectedForForms() == document.section(7).protectedForForms());
    EXPECT_TRUE(document.section(document.sectionCount()).protectedForForms());
}

TEST(ProposalTemplateTest, InlineShapesTwoToFifteenAreTheNameLabelsAtScreenSize) {
    struct Expected {
        int first, last;
        double width, height;
    };
    const Expected sizes[] = {{2, 2, 63, 21},      {3, 3, 219.75, 21},     {4, 5, 324.75, 21},
                              {6, 6, 327.75, 21},  {7, 15, 73.25, 20.25}};
    const std::set<std::string> detailLabels = {"lblDtl_AppCName", "lblDtl_ppsCName", "lblDtl_thisOrgCName",
                                                "lblDtl_CoOrgCName1", "lblDtl_CoOrgCName2", "lblDtl_CoOrgCName3"};
    WordDocument document = openTemplate();
    ASSERT_GE(document.inlineShapeCount(), 15);
    for (const Expected& expected : sizes) {
        for (int n = expected.first; n <= expected.last; ++n) {
            word::EmbeddedControl label = document.inlineShape(n).control();
            EXPECT_DOUBLE_EQ(label.width(), expected.width) << n;
            EXPECT_DOUBLE_EQ(label.height(), expected.height) << n;
            EXPECT_EQ(label.caption(), kPlaceholderCaption) << n;
            if (n >= 7) EXPECT_EQ(label.name(), memberLabel(n - 5));
            else EXPECT_TRUE(detailLabels.count(label.name())) << n << " " << label.name();
        }
    }
    EXPECT_EQ(document.inlineShape(2).control().name(), "lblDtl_AppCName");
    // Every listed control must sit at its recorded inline shape index.
    for (const ControlItem& control : templateControls())
        EXPECT_EQ(document.inlineShape(control.inlineShape).control().name(), control.name);
}

TEST(ProposalTemplateTest, TableTwoCellOneThreeHoldsTheApplicantLabelAndXingming) {
    WordDocument document = openTemplate();
    word::Range cell = document.table(2).cell(1, 3).range();
    // The cell holds the placeholder text xingming as well as the applicant label's inline shape.
    EXPECT_NE(cell.text().find("xingming"), std::string::npos);
    EXPECT_TRUE(test::within(document.inlineShape(2).range().start(), cell));
}

TEST(ProposalTemplateTest, MemberTablesHaveARowPerPositionAndTheirColumns) {
    WordDocument document = openTemplate();
    // Each of the ten member positions has a bookmarked table with at least 10 rows of 11 columns.
    // From position 2 on, that position's label lies in row position, column 2.
    for (int position = 1; position <= 10; ++position) {
        word::Table table = document.bookmark(memberBookmark(position)).range().table(1);
        ASSERT_GE(table.rowCount(), 10);
        for (long row = 1; row <= table.rowCount(); ++row) EXPECT_EQ(table.columnCount(row), 11) << row;
        if (position >= 2) {
            TemplateItem label{memberLabel(position), ItemKind::Label, 4};
            EXPECT_TRUE(test::within(*test::positionOf(document, label), table.cell(position, 2).range()));
        }
    }
    word::Table check = document.bookmark("tblchk_MemberCheck").range().table(1);
    ASSERT_GE(check.rowCount(), 10);
    for (long row = 1; row <= check.rowCount(); ++row) EXPECT_EQ(check.columnCount(row), 5) << row;
}

TEST(ProposalTemplateTest, TipIsFloatingShapeSeventeenAfterTheRegistrationGrid) {
    // The template and the older sample must carry the same floating shapes: the registration text
    // boxes first, in grid order, then the tip as the last shape.
    for (const std::string& path : {GeneratedFiles::get().templatePath(), GeneratedFiles::get().olderPath()}) {
        SCOPED_TRACE(path);
        WordDocument document = WordDocument::open(path);
        const std::vector<FloatingBox>& grid = registrationBoxes();
        ASSERT_EQ(static_cast<long>(grid.size()), kTipShapeIndex - 1);
        ASSERT_EQ(document.shapeCount(), kTipShapeIndex);
        for (long n = 1; n < kTipShapeIndex; ++n) {
            const word::Shape shape = document.shape(n);
            const FloatingBox& box = grid[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(shape.type(), word::Shape::kTextBox) << n;
            EXPECT_EQ(shape.name(), box.name) << n;
            EXPECT_EQ(shape.text(), box.text) << n;
            // No registration box may hold the tip phrase, so a search for the phrase finds only
            // the tip.
            EXPECT_EQ(shape.text().find(kTipPhrase), std::string::npos) << n;
        }
        const word::Shape tip = document.shape(kTipShapeIndex);
        EXPECT_EQ(tip.type(), word::Shape::kTextBox);
        EXPECT_EQ(tip.name(), tipBox().name);
        EXPECT_EQ(tip.text(), kTipText);
        EXPECT_TRUE(tip.visible());
        EXPECT_EQ(tip.fontColor(), kRed);
    }
}

TEST(ProposalTemplateTest, RegistrationGridSitsBesideTheTipWithoutOverlap) {
    const FloatingBox& tip = tipBox();
    const double column = 9638 / 20.0;  // points, as wide as the cover's tables
    // Every registration box starts at or to the right of the tip's right edge and ends within the
    // cover table width, so the two never overlap.
    for (const FloatingBox& box : registrationBoxes()) {
        EXPECT_GE(box.left, tip.left + tip.width) << box.name;
        EXPECT_LE(box.left + box.width, column) << box.name;
    }
}

TEST(ProposalTemplateTest, BudgetFieldsStandInTheRowsOfTheirItems) {
    WordDocument document = openTemplate();
    word::Range first = document.formField("budget1").range();
    ASSERT_EQ(first.tableCount(), 1);
    word::Table table = first.table(1);
    // One header row comes before the items, so item n sits in row n + 1; item 1, for example, is
    // in row 2. Its name is in column 2, the amount field budgetN in column 3 and the description
    // field bgt_descN in column 4.
    ASSERT_EQ(table.rowCount(), static_cast<long>(BudgetItemTable.size()) + 1);
    for (const BudgetItem& item : BudgetItemTable) {
        long row = item.n + 1;
        std::string name = table.cell(row, 2).range().text();
        EXPECT_EQ(name.substr(0, name.find('\r')), item.itemName) << item.n;
        std::string n = std::to_string(item.n);
        EXPECT_TRUE(test::within(document.formField("budget" + n).range().start(), table.cell(row, 3).range())) << n;
        EXPECT_TRUE(test::within(document.formField("bgt_desc" + n).range().start(), table.cell(row, 4).range())) << n;
    }
}

TEST(ProposalTemplateTest, HighlightEightMarksExactlyTheFieldsThatStayDisabled) {
    WordDocument document = openTemplate();
    std::set<std::string> highlighted;
    // Every form field must be known to findField. Highlight index 8 appears exactly on the fields
    // that stay disabled, and those are the only disabled fields.
    for (long n = 1; n <= document.formFieldCount(); ++n) {
        word::FormField field = document.formField(n);
        const FieldItem* item = findField(field.name());
        ASSERT_NE(item, nullptr) << field.name();
        EXPECT_EQ(field.highlightColorIndex() == 8, item->staysDisabled) << field.name();
        EXPECT_EQ(field.enabled(), !item->staysDisabled) << field.name();
        if (field.highlightColorIndex() == 8) highlighted.insert(field.name());
    }
    EXPECT_EQ(highlighted, (std::set<std::string>{"ffdDtl_ppsCKeyWords", "ffdDtl_ppsEKeyWords"}));
}

TEST(ProposalTemplateTest, ProtectedForFormsWithTheFixedPasswordOnly) {
    WordDocument document = openTemplate();
    EXPECT_EQ(document.protectionType(), WordDocument::kAllowOnlyFormFields);
    // A wrong password must raise WrongPassword and leave form protection in place, and only
    // kFixedDocumentPassword lifts it.
    try {
        document.unprotect("000000");
        FAIL() << "a wrong password lifted the protection";
    } catch (const word::WordError& error) {
        EXPECT_EQ(error.kind(), word::WordError::Kind::WrongPassword);
    }
    EXPECT_EQ(document.protectionType(), WordDocument::kAllowOnlyFormFields);
    document.unprotect(kFixedDocumentPassword);
    EXPECT_EQ(document.protectionType(), WordDocument::kNoProtection);
}

TEST(ProposalTemplateTest, ButtonsOfferTheCheckAndTheStoreIsEmpty) {
    WordDocument document = openTemplate();
    for (const char* name : {"CmdProtecBB", "cmdProtectBakBak"}) {
        word::EmbeddedControl button = document.control(name);
        EXPECT_EQ(button.caption(), "检查保护");
        EXPECT_DOUBLE_EQ(button.width(), 75);
        EXPECT_DOUBLE_EQ(button.height(), 18.75);
        EXPECT_EQ(button.backColor(), kSilver);
    }
    // Only the first 10 characters of the outline button's name are checked.
    EXPECT_EQ(document.control("CmdShowOutline").name().substr(0, 10), "CmdShowOut");
    // A fresh template's store label holds only the markers with no data between them, and the
    // older store label does not exist.
    EXPECT_EQ(document.control(kStoreLabel).caption(), kStoreMarkers);
    EXPECT_FALSE(document.hasControl(kOlderStoreLabel));
    EXPECT_EQ(document.bookmark("bkmChk_Prompt").range().text(), "(此页自动生成,打印后签字盖章)");
}

}  // namespace
}  // namespace zarva::tmpl
