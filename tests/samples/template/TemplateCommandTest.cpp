// The make-template command line: wrong use is refused with the usage, a failed write reported.
#include "samples/template/TemplateCommand.h"

#include "TemplateFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zarva::tmpl {
namespace {

// Each list below is a command line make-template refuses: runMakeTemplate returns 2 for each and
// writes its usage to err. The argument count printed on failure tells which case broke.
TEST(TemplateCommandTest, WrongCommandLinesShowTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"a.docx", "b.docx"},
        {"a.docx", "--old"},
        {"a.docx", "--outlines", "dir"},
        {"a.docx", "--outline-table", "t.tsv"},
        {"a.docx", "--colour", "red"},
    };
    for (const auto& args : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(runMakeTemplate(args, out, err), 2) << args.size();
        EXPECT_NE(err.str().find("usage: make-template"), std::string::npos);
    }
}

TEST(TemplateCommandTest, AFileThatCannotBeWrittenFails) {
    std::ostringstream out, err;
    std::string path = test::GeneratedFiles::get().folder() + "/no/such/folder/t.docx";
    // The path names a folder that does not exist under the generated folder, so the write fails:
    // exit code 1 and an error prefixed with the command name, not the usage.
    EXPECT_EQ(runMakeTemplate({path}, out, err), 1);
    EXPECT_NE(err.str().find("make-template: "), std::string::npos);
}

}  // namespace
}  // namespace zarva::tmpl
