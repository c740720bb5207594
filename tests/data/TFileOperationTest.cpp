/*
 * Exercises LoadTable on code table files built by CodeTableWriter in temporary folders. Records
 * are read at the stride in the file's directory, fields are cut at the first NUL, and only the
 * requested table is filled. A missing file raises kDataFileMissing and a damaged directory
 * kValidationFailed, each with the path appended to the message, and the table is left empty or as
 * it was. LoadCodeTables is checked to stop at the first failing table without throwing.
 */
#include "data/TFileOperation.h"

#include "data/CodeTables.h"
#include "data/EValidException.h"
#include "data/Text.h"
#include "tests/support/CodeTableFiles.h"

#include <gtest/gtest.h>

using namespace zarva;
using namespace zarva::test;

namespace {

// Message for a damaged file; the exception text is this followed by the path.
const std::string kReadError = "读取文件记录信息错误,请检查文件是否已被破坏!";

// File image with three nationality records, 14 bytes apart unless another stride is given, and
// one organisation record.
std::string nationalities(std::uint32_t stride = 14)
{
    CodeTableWriter writer;
    writer.addRecord(ctNationality, {"01", "汉族"});
    writer.addRecord(ctNationality, {"03", "回族"});
    writer.addRecord(ctNationality, {"08", "壮族"});
    writer.setStride(ctNationality, stride);
    writer.addRecord(ctOrganization, {"51027501", "中山大学", "1", "广东", "广州市新港西路135号", "510275", "0101",
                                      "www.sysu.edu.cn", "陈立", "020-84110000", "020-84110001", "a@sysu.edu.cn"});
    return writer.image();
}

// The code and name of every record of table 1.
std::vector<std::string> nationalityItems()
{
    std::vector<std::string> items;
    const CodeTable& table = codeTable(ctNationality);
    for (std::size_t i = 0; i < table.size(); ++i)
        items.push_back(std::string(table.field(i, 0)) + "=" + std::string(table.field(i, 1)));
    return items;
}

void expectFailure(const std::string& path, int t, const std::string& message, int code)
{
    try {
        // A load that returns instead of throwing fails the test.
        TFileOperation().LoadTable(path, t);
        ADD_FAILURE() << "table " << t << " loaded from " << path;
    } catch (const EValidException& e) {
        // The path is appended directly to the message.
        EXPECT_EQ(e.what(), message + path);
        EXPECT_EQ(e.code(), code);
    }
}

} // namespace

TEST(TFileOperationTest, ReadsRecordsAndTrimsFieldsAtTheFirstNul)
{
    EmptyCodeTables tables;
    TempFolder folder;
    std::string image = nationalities();
    // Record 2's name: "回族", then a NUL and bytes that are no part of the text.
    const std::size_t name = image.find(toGbk("回族")) + 4;
    image.replace(name, 3, std::string("\0xy", 3));
    writeBytes(folder.file("Const2013.dat"), image);

    EXPECT_TRUE(TFileOperation().LoadTable(folder.file("Const2013.dat"), ctNationality));

    // The field stops at the NUL, so "xy" after it is not part of the name.
    EXPECT_EQ(nationalityItems(), (std::vector<std::string>{"01=汉族", "03=回族", "08=壮族"}));
    // The raw record keeps all 14 bytes, including the NUL and what follows.
    EXPECT_EQ(codeTable(ctNationality).rawRecord(0).size(), 14u);
    EXPECT_TRUE(codeTable(ctOrganization).empty()) << "only the table asked for is read";
}

TEST(TFileOperationTest, StrideLargerThanTheRecordSkipsTheBytesBetween)
{
    EmptyCodeTables tables;
    TempFolder folder;
    writeBytes(folder.file("c.dat"), nationalities(20));

    TFileOperation().LoadTable(folder.file("c.dat"), ctNationality);

    EXPECT_EQ(nationalityItems(), (std::vector<std::string>{"01=汉族", "03=回族", "08=壮族"}));
    // With a stride of 20 each record still spans 14 bytes: code and name take 6 bytes and 8
    // blanks pad the rest, while the 6 bytes between records are skipped.
    EXPECT_EQ(codeTable(ctNationality).rawRecord(2), toGbk("08壮族") + std::string(8, ' '));
}

TEST(TFileOperationTest, CountZeroGivesAnEmptyTableThatIsReadAgainLater)
{
    EmptyCodeTables tables;
    TempFolder folder;
    const std::string path = folder.file("c.dat");
    // The entry now gives a count of 0 with a start far past the end; the load still succeeds and
    // fills nothing.
    writeBytes(path, withEntry(nationalities(), ctNationality, 9999999, 14, 0));

    EXPECT_TRUE(TFileOperation().LoadTable(path, ctNationality));
    EXPECT_TRUE(codeTable(ctNationality).empty());

    writeBytes(path, nationalities());
    // The table is still empty, so it is read again and now gives 3 records.
    ensureTableLoaded(path, ctNationality);
    EXPECT_EQ(codeTable(ctNationality).size(), 3u);
}

TEST(TFileOperationTest, MissingFileRaises8888AndLoadsNothing)
{
    EmptyCodeTables tables;
    TempFolder folder;
    const std::string kOpenError = "打开文件失败！请检查文件是否存在";
    expectFailure(folder.file("Const2013.dat"), ctNationality, kOpenError, kDataFileMissing);
    // A directory at the file's path fails the same way as a missing file.
    std::filesystem::create_directory(folder.file("Const2013.dat"));
    expectFailure(folder.file("Const2013.dat"), ctNationality, kOpenError, kDataFileMissing);
    EXPECT_TRUE(codeTable(ctNationality).empty());
}

TEST(TFileOperationTest, DamagedFilesRaise9999BeforeReservingMemoryAndLeaveTheTableEmpty)
{
    const std::string good = nationalities();
    const std::size_t firstRecord = good.find(toGbk("01汉族")) + 1;
    struct Case {
        const char* what;
        int table;
        std::string bytes;
    };
    // Each case must be refused from the directory and file size alone, before memory is reserved.
    // Two thousand million 293-byte organisation records would need about 586e9 bytes. A stride of
    // 13 is shorter than the 14-byte nationality record, so those records would overlap.
    const Case cases[] = {
        {"file shorter than the directory", ctNationality, good.substr(0, 20)},
        {"last record cut short", ctNationality, good.substr(0, good.find(toGbk("08壮族")) + 10)},
        {"start 0", ctNationality, withEntry(good, ctNationality, 0, 14, 3)},
        {"start past the end", ctNationality, withEntry(good, ctNationality, static_cast<std::int32_t>(good.size()), 14, 1)},
        {"negative count", ctNationality, withEntry(good, ctNationality, static_cast<std::int32_t>(firstRecord), 14, -1)},
        {"negative stride", ctNationality, withEntry(good, ctNationality, static_cast<std::int32_t>(firstRecord), -14, 3)},
        {"overlapping records", ctNationality, withEntry(good, ctNationality, static_cast<std::int32_t>(firstRecord), 13, 3)},
        {"stride 0 and a huge count", ctNationality, withEntry(good, ctNationality, static_cast<std::int32_t>(firstRecord), 0, 2000000000)},
        {"two thousand million organisations", ctOrganization, withEntry(good, ctOrganization, static_cast<std::int32_t>(firstRecord), 293, 2000000000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh empty tables and folder for each case, so cases don't affect one another.
        EmptyCodeTables tables;
        TempFolder folder;
        writeBytes(folder.file("c.dat"), c.bytes);
        expectFailure(folder.file("c.dat"), c.table, kReadError, kValidationFailed);
        EXPECT_TRUE(codeTable(c.table).empty());
    }
}

TEST(TFileOperationTest, FailedReloadKeepsWhatWasLoaded)
{
    EmptyCodeTables tables;
    TempFolder folder;
    writeBytes(folder.file("good.dat"), nationalities());
    // Only the first 100 bytes are kept, which cuts the file short.
    writeBytes(folder.file("bad.dat"), nationalities().substr(0, 100));
    TFileOperation().LoadTable(folder.file("good.dat"), ctNationality);

    expectFailure(folder.file("bad.dat"), ctNationality, kReadError, kValidationFailed);
    // The failed reload leaves the three records read earlier in place.
    EXPECT_EQ(codeTable(ctNationality).size(), 3u);
}

TEST(TFileOperationTest, TableNumbersOutsideTheDirectoryLoadNothing)
{
    EmptyCodeTables tables;
    TempFolder folder;
    writeBytes(folder.file("c.dat"), nationalities());
    // Table 0 has no directory entry, so false is returned rather than an exception.
    EXPECT_FALSE(TFileOperation().LoadTable(folder.file("c.dat"), 0));
    // Returning false rather than kDataFileMissing for a missing file shows the table number is
    // checked before the file is opened.
    EXPECT_FALSE(TFileOperation().LoadTable(folder.file("missing.dat"), 25));
}

TEST(TFileOperationTest, PreloadStopsSilentlyAtTheFirstFailure)
{
    EmptyCodeTables tables;
    TempFolder folder;
    const std::string good = nationalities();
    // Table 1 is read first, table 7 (organisations) later in the preload order.
    writeBytes(folder.file("c.dat"), withEntry(good, ctOrganization, 1, 293, 2000000000));

    // The failure is not passed on to the caller, and a missing file is ignored too.
    EXPECT_NO_THROW(LoadCodeTables(folder.file("c.dat")));
    EXPECT_EQ(codeTable(ctNationality).size(), 3u);
    EXPECT_TRUE(codeTable(ctOrganization).empty());
    EXPECT_NO_THROW(LoadCodeTables(folder.file("missing.dat")));
}
