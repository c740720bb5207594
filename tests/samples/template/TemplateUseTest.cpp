// The controller's own moves work on the generated template: rendering into bookmarks, tables and
// labels, typing into fields under protection, check-protecting and preparing the page for print.
#include "platform/word/WordError.h"

#include "TemplateFixture.h"

#include <gtest/gtest.h>

namespace zarva::tmpl {
namespace {

using word::WordDocument;

// Replaces a bookmark's text and adds the bookmark again over the rewritten range, so the name
// covers exactly the new text for later lookups and the reread.
void setBookmarkText(WordDocument& document, const std::string& name, const std::string& text) {
    word::Range range = document.bookmark(name).range();
    range.setText(text);
    document.addBookmark(name, range);
}

TEST(TemplateUseTest, RenderingWritesEveryPlaceTheRenderersName) {
    WordDocument document = WordDocument::open(test::GeneratedFiles::get().templatePath());
    document.unprotect(kFixedDocumentPassword);
    // Every bookmark item gets a fixed prefix followed by its own name, so each reread value shows
    // where it went. The check table and names starting with bkmPrt_MmbCName (rfind at 0 is a
    // prefix test) are left out.
    for (const TemplateItem& item : templateItems())
        if (item.kind == ItemKind::Bookmark && item.name != "tblchk_MemberCheck" &&
            item.name.rfind("bkmPrt_MmbCName", 0) != 0)
            setBookmarkText(document, item.name, "值" + item.name);
    // The keyword fields are written through the bookmarks that share their names, and the reread
    // reads the same text back as the field result.
    for (const char* field : {"ffdDtl_ppsCKeyWords", "ffdDtl_ppsEKeyWords"})
        setBookmarkText(document, field, "甲;乙");
    // For member rows 2 to 10, each row's label gets a caption, its table gets text in columns 3
    // to 11, and the check table gets text in columns 2 to 5 of the same row.
    for (int position = 2; position <= 10; ++position) {
        document.control(memberLabel(position)).setCaption("成员" + std::to_string(position));
        word::Table table = document.bookmark(memberBookmark(position)).range().table(1);
        for (long column = 3; column <= 11; ++column) table.cell(position, column).range().setText("c");
        word::Table check = document.bookmark("tblchk_MemberCheck").range().table(1);
        for (long column = 2; column <= 5; ++column) check.cell(position, column).range().setText("k");
    }
    document.protect(WordDocument::kAllowOnlyFormFields, true, kFixedDocumentPassword);
    std::string path = test::GeneratedFiles::get().folder() + "/rendered.docx";
    document.saveAs(path);

    WordDocument reread = WordDocument::open(path);
    EXPECT_EQ(reread.bookmark("bmkPrj_cname").range().text(), "值bmkPrj_cname");
    EXPECT_EQ(reread.bookmark("bkmpwd").range().text(), "值bkmpwd");
    EXPECT_EQ(reread.formField("ffdDtl_ppsCKeyWords").result(), "甲;乙");
    EXPECT_EQ(reread.control("lblMmb_CName10").caption(), "成员10");
    std::string row = reread.bookmark(memberBookmark(10)).range().table(1).cell(10, 11).range().text();
    // Cell text carries end marks from '\r' on, so cutting at the first '\r' compares only what
    // was written.
    EXPECT_EQ(row.substr(0, row.find('\r')), "c");
    // The bookmarks still stand in their sections after the writes.
    for (const TemplateItem& item : templateItems())
        EXPECT_EQ(test::sectionAt(reread, *test::positionOf(reread, item)), item.section) << item.name;
}

TEST(TemplateUseTest, ApplicantTypesIntoFieldsButNotIntoTheDisabledOnesOrTheText) {
    WordDocument document = WordDocument::open(test::GeneratedFiles::get().templatePath());
    // The generated template opens protected for form fields. Enabled fields take input, while
    // disabled fields and text outside fields throw WordError.
    document.formField("budget2").setResult("10");
    document.formField("ffdPrj_Year").setResult("3");
    document.formField("ffdDtl_ppsCsummary").setResult("摘要");
    EXPECT_THROW(document.formField("ffdDtl_ppsCKeyWords").setResult("x"), word::WordError);
    EXPECT_THROW(document.bookmark("bmkPrj_ctitle").range().setText("x"), word::WordError);
    // The body text is free while the proposal is not check-protected.
    document.bookmark("bkmRpt_FullReport").range().setText("正文第一段");
    EXPECT_EQ(document.formField("budget2").result(), "10");
}

TEST(TemplateUseTest, CheckProtectLocksTheBodySectionsButNotTheLast) {
    WordDocument document = WordDocument::open(test::GeneratedFiles::get().templatePath());
    document.unprotect(kFixedDocumentPassword);
    // Check-protecting disables every field and protects sections 7 up to, but not including, the
    // last one, so the last section stays editable.
    for (long n = 1; n <= document.formFieldCount(); ++n) document.formField(n).setEnabled(false);
    for (long s = 7; s < document.sectionCount(); ++s) document.section(s).setProtectedForForms(true);
    document.protect(WordDocument::kAllowOnlyFormFields, true, kFixedDocumentPassword);
    EXPECT_THROW(document.bookmark("bkmRpt_FullReport").range().setText("x"), word::WordError);
    EXPECT_THROW(document.formField("budget2").setResult("1"), word::WordError);

    document.unprotect(kFixedDocumentPassword);
    // Fields whose highlight colour index is 8 stay disabled when the rest are enabled again. The
    // test expects ffdDtl_ppsEKeyWords to be one of them.
    for (long n = 1; n <= document.formFieldCount(); ++n)
        if (document.formField(n).highlightColorIndex() != 8)
            document.formField(n).setEnabled(true);
    for (long s = 7; s < document.sectionCount(); ++s) document.section(s).setProtectedForForms(false);
    document.protect(WordDocument::kAllowOnlyFormFields, true, kFixedDocumentPassword);
    document.formField("budget2").setResult("1");
    EXPECT_THROW(document.formField("ffdDtl_ppsEKeyWords").setResult("x"), word::WordError);
}

TEST(TemplateUseTest, PrintPreparationPutsTheApplicantNameBesideItsShrunkLabel) {
    WordDocument document = WordDocument::open(test::GeneratedFiles::get().templatePath());
    document.unprotect(kFixedDocumentPassword);
    document.control("lblDtl_AppCName").setCaption("张三");
    document.table(2).cell(1, 3).range().select();
    word::Selection selection = document.selection();
    // Deletes every "xingming" in the selected cell. find returns true only when the text was
    // there.
    EXPECT_TRUE(selection.find({.findText = "xingming", .replaceWith = "", .replace = word::Selection::kReplaceAll}));
    word::InlineShape label = document.inlineShape(2);
    word::EmbeddedControl control = label.control();
    control.setWidth(1);
    control.setHeight(1);
    // Selects the label, then moves right one character so the selection becomes a point just
    // after it. bmkTemp2 is added there and filled with the caption.
    label.range().select();
    selection.moveRight(word::Selection::kCharacter, 1, word::Selection::kMove);
    document.addBookmark("bmkTemp2", selection.range());
    setBookmarkText(document, "bmkTemp2", control.caption());
    std::string cell = document.table(2).cell(1, 3).range().text();
    // The cell holds the label's single character, \x01, and then the caption set on
    // lblDtl_AppCName, so inline shape 2 has to be that label.
    EXPECT_EQ(cell.substr(0, cell.find('\r')), "\x01张三");
}

}  // namespace
}  // namespace zarva::tmpl
