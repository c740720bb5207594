// The generated template and the older sample open in another word processor, whose PDF export
// shows their texts and the captions of their labels and buttons.
#include "tests/support/ShellCommand.h"

#include "TemplateFixture.h"

#include <gtest/gtest.h>

namespace zarva::tmpl {
namespace {

using zarva::test::installed;
using zarva::test::runCommand;

TEST(TemplateInteropTest, PdfExportShowsTextsAndCaptions) {
    // Skipped rather than failed where either tool is missing, so the test only runs on machines
    // that have both.
    if (!installed("soffice") || !installed("pdftotext")) GTEST_SKIP() << "soffice or pdftotext is not installed";
    const test::GeneratedFiles& files = test::GeneratedFiles::get();
    std::string out = files.folder() + "/pdf";
    // The profile is pointed into the generated folder so the conversion uses a profile of its
    // own. timeout caps the run at 300 seconds, and the combined output is kept to explain a
    // missing PDF.
    std::string log = runCommand("cd '" + files.folder() + "' && timeout 300 soffice -env:UserInstallation=file://" +
                          files.folder() + "/profile --headless --convert-to pdf --outdir '" + out + "' '" +
                          files.templatePath() + "' '" + files.olderPath() + "' 2>&1");
    struct Case {
        const char* pdf;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"ProposalTemplate.pdf",
         {"自然科学基金项目", "检查保护", kPlaceholderCaption, kTipPhrase, "显示撰写提纲", "一、基本信息",
          "项目组主要参与者", "科研业务费", "其他经费来源合计", "签字和盖章页", "(此页自动生成,打印后签字盖章)"}},
        {"OldProposal.pdf", {"李文华", "北京启明理工大学", "2008", "红壤丘陵区", "研究生劳务"}},
    };
    for (const Case& c : cases) {
        std::string pdf = out + "/" + c.pdf;
        ASSERT_TRUE(std::filesystem::exists(pdf)) << log;
        // pdftotext writes the text to standard output ('-'). Each expected phrase is searched for
        // anywhere in it, so only presence is checked, not position.
        std::string text = runCommand("pdftotext '" + pdf + "' - 2>&1");
        for (const std::string& expected : c.texts)
            EXPECT_NE(text.find(expected), std::string::npos) << c.pdf << ": " << expected;
    }
}

}  // namespace
}  // namespace zarva::tmpl
