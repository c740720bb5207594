/*
 * Runs the codetable tool in-process through runCodetable, capturing its status and both output
 * streams, against source folders made by Sources. A build turns one tab-separated source per
 * table into a single data file, which dump, lookup and search-org then read back. A failing build
 * must leave an existing target untouched and leave no temporary file behind.
 */
#include "samples/codetable/CodetableTool.h"

#include "data/CodeTables.h"
#include "tests/support/CodeTableFiles.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace zarva;
using namespace zarva::test;

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun codetable(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = runCodetable(args, out, err);
    return {status, out.str(), err.str()};
}

// A source folder with an empty source for every table, then the given sources over them.
class Sources {
public:
    // Every table from 1 to kCodeTableCount gets a comment-only source, so a build lacks a table
    // only when a test removes one.
    Sources()
    {
        std::filesystem::create_directory(folder_.file("src"));
        for (int t = 1; t <= kCodeTableCount; ++t)
            set(t, "# table " + std::to_string(t) + "\n");
    }

    void set(int t, const std::string& text)
    {
        char name[16];
        // Names are zero-padded to two digits, so table 6 becomes 06-table.tsv. The build takes
        // the table number from these leading digits.
        std::snprintf(name, sizeof name, "%02d-table.tsv", t);
        writeBytes(folder_.file("src/") + name, text);
    }

    std::string folder() const { return folder_.file("src"); }
    std::string file(const std::string& name) const { return folder_.file(name); }

private:
    TempFolder folder_;
};

} // namespace

TEST(CodetableToolTest, BuildsAFileThatDumpAndLookupRead)
{
    EmptyCodeTables tables;
    Sources sources;
    // CRLF line endings, a comment line and a blank line are all accepted, and dump lists only the
    // two records.
    sources.set(ctDegree, "# degrees\r\n1\t博士\r\n\r\n2\t硕士\r\n");
    sources.set(ctOrganization,
                "51027501\t中山大学\t1\t广东\t广州市新港西路135号\t510275\t0101\twww.sysu.edu.cn\t陈立\t020-1\t020-2\ta@b.cn\n");
    const std::string file = sources.file("Const2013.dat");

    const ToolRun built = codetable({"build", sources.folder(), "-o", file});
    ASSERT_EQ(built.status, 0) << built.err;

    EXPECT_EQ(codetable({"dump", file, "10"}).out, "# 10 ctDegree, 2 records: code\tname\n1\t博士\n2\t硕士\n");
    EXPECT_EQ(codetable({"lookup", file, "10", "硕士", "--by", "name"}).out, "2\t硕士\n");
    // The tenth and eleventh fields come back in the reverse of their source order.
    EXPECT_EQ(codetable({"lookup", file, "7", "51027501"}).out,
              "51027501\t中山大学\t1\t广东\t广州市新港西路135号\t510275\t0101\twww.sysu.edu.cn\t陈立\t020-2\t020-1\ta@b.cn\n");
    EXPECT_EQ(codetable({"search-org", file, "中山"}).out, "51027501:中山大学\n");
    // A name with no record gives status 1 rather than an empty success.
    EXPECT_EQ(codetable({"lookup", file, "10", "学士", "--by", "name"}).status, 1);
}

TEST(CodetableToolTest, BadSourcesNameTheFileAndLineAndLeaveTheTargetAlone)
{
    struct Case {
        int table;
        std::string text;
        std::string error;
    };
    // The province name is 6 characters of 2 GBK bytes each, which makes 12 bytes against a limit
    // of 8. Table 11 takes no fields, so any record line is refused.
    const Case cases[] = {
        {ctProvince, "11\t北京\n15\t内蒙古自治区\n", "06-table.tsv:2: field \"name\" is 12 bytes in GBK, at most 8 fit"},
        {ctDegree, "1\t博士\textra\n", "10-table.tsv:1: table 10 records have 2 fields, found 3"},
        {ctDegree, "1\t\u2002\n", "10-table.tsv:1: field \"name\" holds characters without a GBK form"},
        {11, "x\n", "11-table.tsv:1: table 11 records have 0 fields, found 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        Sources sources;
        sources.set(c.table, c.text);
        const std::string file = sources.file("Const2013.dat");
        writeBytes(file, "previous contents");

        const ToolRun run = codetable({"build", sources.folder(), "-o", file});

        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "previous contents");
        // Only src and the untouched target may remain in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(sources.file("")), {}), 2) << "no temporary file";
    }
}

TEST(CodetableToolTest, MissingOrDoubledSourcesAreRefused)
{
    Sources sources;
    // With 19-table.tsv gone, table 19 has no source. Once it is back, 19-other.tsv also claims
    // table 19 and the build refuses the pair. Neither attempt creates c.dat.
    std::filesystem::remove(sources.folder() + "/19-table.tsv");
    EXPECT_NE(codetable({"build", sources.folder(), "-o", sources.file("c.dat")}).err.find("no source for table 19"),
              std::string::npos);
    sources.set(19, "");
    writeBytes(sources.folder() + "/19-other.tsv", "");
    EXPECT_NE(codetable({"build", sources.folder(), "-o", sources.file("c.dat")}).err.find("already has the source"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(sources.file("c.dat")));
}

TEST(CodetableToolTest, WrongCommandLinesAndFilesExitNonZero)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;
    };
    // Usage errors give status 2, and a data file that cannot be opened gives 1. The argument 1a
    // is refused as a table, so the whole argument must be a number.
    const Case cases[] = {
        {{}, 2, "no command"},
        {{"frobnicate"}, 2, "unknown command frobnicate"},
        {{"dump", "x.dat"}, 2, "dump takes 2 arguments"},
        {{"dump", "x.dat", "25"}, 2, "unknown table 25"},
        {{"dump", "x.dat", "1a"}, 2, "unknown table 1a"},
        {{"lookup", "x.dat", "1", "01", "--by", "colour"}, 2, "--by takes code, name or type"},
        {{"build", "src"}, 2, "build takes SOURCES_DIR -o FILE"},
        {{"dump", "/nonexistent/Const2013.dat", "1"}, 1, "打开文件失败！请检查文件是否存在/nonexistent/Const2013.dat (code 8888)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const ToolRun run = codetable(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
}
