// A document made and filled here opens in another word processor, which prints what was written.
#include "platform/word/DocumentBuilder.h"
#include "platform/word/WordDocument.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace word {
namespace {

std::string run(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

bool installed(const char* program) { return !run(std::string("command -v ") + program).empty(); }

TEST(InteropTest, FilledDocumentPrintsItsValuesAndLabels) {
    if (!installed("soffice") || !installed("pdftotext")) GTEST_SKIP() << "soffice or pdftotext is not installed";
    test::TempFolder folder;
    std::string path = folder.file("filled.docx");
    WordDocument document = test::sampleBuilder().document(path);
    document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    document.formField("ffdName").setResult("Zhang San 张三");
    document.unprotect("482913");
    Range a = document.bookmark("bmkA").range();
    a.setText("Bookmark value 42");
    document.addBookmark("bmkA", a);
    document.table(1).cell(2, 2).range().setText("Cell value");
    document.control("lblPrj_XML").setCaption("LabelCap");
    document.shape(1).setVisible(true);
    document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    document.save();

    std::string profile = "file://" + folder.file("profile");
    std::string convert = "cd '" + folder.file("") + "' && timeout 180 soffice -env:UserInstallation=" + profile +
                          " --headless --convert-to pdf --outdir '" + folder.file("") + "' '" + path + "' 2>&1";
    std::string log = run(convert);
    ASSERT_TRUE(std::filesystem::exists(folder.file("filled.pdf"))) << log;
    std::string text = run("pdftotext -layout '" + folder.file("filled.pdf") + "' - 2>&1");
    for (const char* expected : {"Zhang San", "Bookmark value 42", "Cell value", "LabelCap", "Check", "Title",
                                 "Free: open", "Tip text"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace word
