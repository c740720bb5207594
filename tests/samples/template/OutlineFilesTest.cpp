// Every outline file that code table 22 names is written, opens, and outlines its grant types.
#include "samples/template/OutlineFiles.h"

#include "TemplateFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zarva::tmpl {
namespace {

TEST(OutlineFilesTest, EveryNamedFileOpensWithItsOutline) {
    // Each row of the outline table names a file. Every file must open from the generated outline
    // folder and contain each heading that outlineHeadings gives, plus its first grant type up to
    // any ## suffix.
    std::vector<OutlineFile> outlines = readOutlineTable(SAMPLE_OUTLINE_TABLE);
    ASSERT_GE(outlines.size(), 10u);
    for (const OutlineFile& outline : outlines) {
        std::string path = test::GeneratedFiles::get().outlineFolder() + "/" + outline.file;
        word::WordDocument document = word::WordDocument::open(path);
        std::string text = document.content().text();
        for (const std::string& heading : outlineHeadings(outline))
            EXPECT_NE(text.find(heading), std::string::npos) << outline.file << ": " << heading;
        std::string firstType = outline.grantTypes.front();
        EXPECT_NE(text.find(firstType.substr(0, firstType.find("##"))), std::string::npos) << outline.file;
        // Unlike the template, outline files carry no protection.
        EXPECT_EQ(document.protectionType(), word::WordDocument::kNoProtection);
    }
}

TEST(OutlineFilesTest, ASourceLineWithoutAFileIsRefused) {
    std::string path = test::GeneratedFiles::get().folder() + "/broken.tsv";
    std::ofstream(path) << "# header\n01\t面上项目\tMS001.dat\n02\t重点项目\n";
    // The second source line has no file column, so reading throws, and a table file that does not
    // exist throws too.
    EXPECT_THROW(readOutlineTable(path), std::runtime_error);
    EXPECT_THROW(readOutlineTable(path + ".missing"), std::runtime_error);
}

}  // namespace
}  // namespace zarva::tmpl
