// A document made and filled here opens in another word processor, which prints what was written.
#include "platform/word/DocumentBuilder.h"
#include "platform/word/WordDocument.h"

#include "WordFixtures.h"
#include "tests/support/ShellCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace word {
namespace {

using zarva::test::installed;
using zarva::test::runCommand;

TEST(InteropTest, FilledDocumentPrintsItsValuesAndLabels) {
    // The test needs both external programs on the machine; when either is missing it is skipped
    // rather than failed.
    if (!installed("soffice") || !installed("pdftotext")) GTEST_SKIP() << "soffice or pdftotext is not installed";
    test::TempFolder folder;
    std::string path = folder.file("filled.docx");
    WordDocument document = test::sampleBuilder().document(path);
    // The form field is filled while form protection is on, which shows that field results stay
    // writable then; the same password lifts the protection afterwards so the bookmark, cell,
    // label and shape can be changed.
    document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    document.formField("ffdName").setResult("Zhang San 张三");
    document.unprotect("482913");
    Range a = document.bookmark("bmkA").range();
    a.setText("Bookmark value 42");
    // The bookmark is added again over the range that setText left, so that it spans the written
    // text.
    document.addBookmark("bmkA", a);
    document.table(1).cell(2, 2).range().setText("Cell value");
    document.control("lblPrj_XML").setCaption("LabelCap");
    document.shape(1).setVisible(true);
    // Protection is put back before saving, so the converted file is a protected document.
    document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    document.save();

    std::string profile = "file://" + folder.file("profile");
    // The user profile lives in the temporary folder so the converter runs on its own settings,
    // timeout stops a hung conversion after 180 seconds, and stderr is merged into the log that is
    // printed if no PDF appears.
    std::string convert = "cd '" + folder.file("") + "' && timeout 180 soffice -env:UserInstallation=" + profile +
                          " --headless --convert-to pdf --outdir '" + folder.file("") + "' '" + path + "' 2>&1";
    std::string log = runCommand(convert);
    ASSERT_TRUE(std::filesystem::exists(folder.file("filled.pdf"))) << log;
    std::string text = runCommand("pdftotext -layout '" + folder.file("filled.pdf") + "' - 2>&1");
    // The last four strings are sample content this test never writes, so they show that untouched
    // content also survives.
    for (const char* expected : {"Zhang San", "Bookmark value 42", "Cell value", "LabelCap", "Check", "Title",
                                 "Free: open", "Tip text"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace word
