/*
 * Exercises look-ups and searches over code tables loaded from a small table image. fixtureImage
 * builds the image with CodeTableWriter. SetUp writes it to a temporary Const2013.dat and loads it
 * table by table through TFileOperation. The free look-up functions are then queried against that
 * data, and the CodeNameItem helpers are checked on their own. Search results follow the order in
 * which records were added.
 */
#include "data/CodeLookup.h"

#include "data/CodeNameItem.h"
#include "data/CodeTables.h"
#include "data/TFileOperation.h"
#include "tests/support/CodeTableFiles.h"

#include <gtest/gtest.h>

using namespace zarva;
using namespace zarva::test;

namespace {

using Fields = std::vector<std::string>;

// Each record lists its fields in table order; the organization row carries twelve fields, with
// telephone before fax. Order within a table matters: SubGrantTypes("01") returns 0101 and then
// 0102, stepping over 1001, which was added between them.
std::string fixtureImage()
{
    CodeTableWriter w;
    w.addRecord(ctNationality, {"01", "汉族"});
    w.addRecord(ctDiscipline, {"A01", "数学"});
    w.addRecord(ctDiscipline, {"A0101", "代数学"});
    w.addRecord(ctDiscipline, {"A02", "力学"});
    w.addRecord(ctDiscipline, {"B01", "无机化学"});
    w.addRecord(ctLab, {"A1001", "凝聚态物理国家重点实验室", "A", "国家重点实验室"});
    w.addRecord(ctLab, {"B2001", "海洋装备国家工程实验室", "B", "国家工程实验室"});
    w.addRecord(ctLab, {"B2002", "稀土功能材料国家工程实验室", "B", "国家工程实验室"});
    w.addRecord(ctOrganization, {"51027501", "中山大学", "1", "广东", "广州市新港西路135号", "510275", "0101",
                                 "www.sysu.edu.cn", "陈立", "020-84110000", "020-84110001", "a@sysu.edu.cn"});
    w.addRecord(ctOrganization, {"ABC00001", "Abc研究所", "2", "北京", "", "", "", "", "", "", "", ""});
    w.addRecord(ctDegree, {"1", "博士"});
    w.addRecord(ctDegree, {"2", "硕士"});
    w.addRecord(ctScienceDept, {"A", "数理科学部"});
    w.addRecord(ctIdType, {"1", "身份证"});
    w.addRecord(ctSubGrantType, {"0101", "自由申请"});
    w.addRecord(ctSubGrantType, {"1001", "国际合作研究"});
    w.addRecord(ctSubGrantType, {"0102", "小额探索项目"});
    w.addRecord(ctGrantNote, {"01", "青年科学家优先"});
    w.addRecord(ctGrantNote, {"1001", "合作研究"});
    w.addRecord(ctGrantNote, {"0101", "交叉学科"});
    w.addRecord(ctGrantLimits, {"01", "面上项目", "5", "15", "10"});
    w.addRecord(ctGrantOutline, {"01", "面上项目##自由申请", "MS001.dat"});
    w.addRecord(ctResearchDirection, {"D01", "地理学综合研究", "D01R01"});
    w.addRecord(ctKeyword, {"D01R01", "人地关系", "1"});
    return w.image();
}

class CodeLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The image is written fresh for each test, and tables 1 to kCodeTableCount are loaded by
        // number. ctLabType is skipped, so look-ups in it miss.
        writeBytes(folder_.file("Const2013.dat"), fixtureImage());
        for (int t = 1; t <= kCodeTableCount; ++t)
            if (t != ctLabType) TFileOperation().LoadTable(folder_.file("Const2013.dat"), t);
    }

    // Declared before folder_, so it is constructed first and destroyed last.
    EmptyCodeTables tables_;
    TempFolder folder_;
};

} // namespace

TEST_F(CodeLookupTest, LookupCodeReturnsEachTablesFields)
{
    struct Case {
        int table;
        const char* key;
        LookupKind kind;
        Fields expected;
    };
    // Keys are trimmed (" 硕士\t"), and code matches ignore case ("a0101"). A TypeCode key returns
    // the first lab of that type. For an organization, the two phone fields come back as fax and
    // then telephone, the reverse of the order in which they were written. Research direction and
    // keyword results are padded to five fields with empty strings.
    const Case cases[] = {
        {ctDegree, "博士", LookupKind::Name, {"1", "博士"}},
        {ctDegree, " 硕士\t", LookupKind::Name, {"2", "硕士"}},
        {ctDiscipline, "a0101", LookupKind::Code, {"A0101", "代数学"}},
        {ctLab, "b", LookupKind::TypeCode, {"B2001", "海洋装备国家工程实验室", "B", "国家工程实验室"}},
        {ctOrganization, "51027501", LookupKind::Code,
         {"51027501", "中山大学", "1", "广东", "广州市新港西路135号", "510275", "0101", "www.sysu.edu.cn", "陈立",
          "020-84110001", "020-84110000", "a@sysu.edu.cn"}},
        {ctGrantLimits, "面上项目", LookupKind::Name, {"01", "面上项目", "5", "15", "10"}},
        {ctGrantOutline, "面上项目##自由申请", LookupKind::Name, {"01", "面上项目##自由申请", "MS001.dat"}},
        {ctResearchDirection, "D01", LookupKind::Code, {"D01", "地理学综合研究", "D01R01", "", ""}},
        {ctKeyword, "人地关系", LookupKind::Name, {"D01R01", "人地关系", "1", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.table) + " " + c.key);
        Fields fields;
        EXPECT_TRUE(LookupCode(c.table, fields, c.key, c.kind));
        EXPECT_EQ(fields, c.expected);
    }
}

TEST_F(CodeLookupTest, LookupCodeMissesLeaveTheFieldsAlone)
{
    struct Case {
        int table;
        const char* key;
        LookupKind kind;
    };
    // Misses include a partial name ("博"), a TypeCode outside the lab table, tables that answer no
    // look-up, and table numbers 0 and 25. In each case the result is false and the fields keep
    // their "kept" entry.
    const Case cases[] = {
        {ctDegree, "学士", LookupKind::Name},
        {ctDegree, "博", LookupKind::Name},
        {ctNationality, "01", LookupKind::TypeCode}, // type codes exist only for laboratories
        {ctScienceDept, "A", LookupKind::Code},      // loaded, but answers no look-up
        {ctIdType, "1", LookupKind::Code},
        {ctGrantNote, "01", LookupKind::Code},
        {ctLabType, "A", LookupKind::Code},          // not loaded
        {0, "A", LookupKind::Code},
        {25, "A", LookupKind::Code},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.table) + " " + c.key);
        Fields fields{"kept"};
        EXPECT_FALSE(LookupCode(c.table, fields, c.key, c.kind));
        EXPECT_EQ(fields, Fields{"kept"});
    }
}

TEST_F(CodeLookupTest, SearchOrganizationsMatchesTheTextAsTyped)
{
    // Empty or all-blank text lists every organization. Any other text is matched as typed against
    // code or name, so a leading blank or a different case ("abc" against "Abc") finds nothing.
    const Fields all{"51027501:中山大学", "ABC00001:Abc研究所"};
    EXPECT_EQ(SearchOrganizations(""), all);
    EXPECT_EQ(SearchOrganizations("   "), all);
    EXPECT_EQ(SearchOrganizations("中山"), Fields{"51027501:中山大学"});
    EXPECT_EQ(SearchOrganizations("51027501"), Fields{"51027501:中山大学"});
    EXPECT_EQ(SearchOrganizations(" 中山"), Fields{});
    EXPECT_EQ(SearchOrganizations("abc"), Fields{});
}

TEST_F(CodeLookupTest, GetOrganizationRecordCopiesTheWholeRecord)
{
    OrganizationRecord record;
    // The code is trimmed and matched without regard to case. The raw record always has the fixed
    // size kOrganizationRecordSize.
    ASSERT_TRUE(GetOrganizationRecord(" abc00001 ", record));
    EXPECT_EQ(record.raw().size(), kOrganizationRecordSize);
    EXPECT_EQ(record.field(OrganizationRecord::Name), "Abc研究所");

    ASSERT_TRUE(GetOrganizationRecord("51027501", record));
    EXPECT_EQ(record.field(OrganizationRecord::Telephone), "020-84110000");
    EXPECT_EQ(record.field(OrganizationRecord::Fax), "020-84110001");

    // On a miss the record keeps the 51027501 contents from the previous call.
    EXPECT_FALSE(GetOrganizationRecord("00000000", record));
    EXPECT_EQ(record.field(OrganizationRecord::Code), "51027501");
}

TEST_F(CodeLookupTest, SearchDisciplinesByDepartmentAndByDiscipline)
{
    // With false, only three-character codes come back, here those that contain the text: "01"
    // gives A01 and B01 but not A0101. With true, a code and the codes under it come back, and
    // empty text finds nothing. IsDisciplineCode trims and ignores case, but the whole code must
    // match.
    EXPECT_EQ(SearchDisciplines("", true), Fields{});
    EXPECT_EQ(SearchDisciplines("A", false), (Fields{"A01:数学", "A02:力学"}));
    EXPECT_EQ(SearchDisciplines("01", false), (Fields{"A01:数学", "B01:无机化学"}));
    EXPECT_EQ(SearchDisciplines("A01", true), (Fields{"A01:数学", "A0101:代数学"}));
    EXPECT_TRUE(IsDisciplineCode(" a0101 "));
    EXPECT_FALSE(IsDisciplineCode("A010"));
}

TEST_F(CodeLookupTest, SubTypesAndNotesBeginWithTheGrantTypeCode)
{
    // Both functions take codes that begin with the grant type code, in table order. GrantNotes
    // returns names only: "01" matches 01 and 0101 but not 1001.
    EXPECT_EQ(SubGrantTypes("01"), (Fields{"0101:自由申请", "0102:小额探索项目"}));
    EXPECT_EQ(SubGrantTypes("10"), Fields{"1001:国际合作研究"});
    EXPECT_EQ(GrantNotes("01"), (Fields{"青年科学家优先", "交叉学科"}));
    EXPECT_EQ(GrantNotes("0101"), Fields{"交叉学科"});
}

TEST_F(CodeLookupTest, SearchLabsFiltersByTextAndByTypesAToE)
{
    // An empty type does not filter, and "F" is outside A to E, so it is ignored as well. With
    // type B, the A-type code "A1001" finds nothing.
    EXPECT_EQ(SearchLabs("", "").size(), 3u);
    EXPECT_EQ(SearchLabs("", "B"), (Fields{"B2001:海洋装备国家工程实验室", "B2002:稀土功能材料国家工程实验室"}));
    EXPECT_EQ(SearchLabs("稀土", "B"), Fields{"B2002:稀土功能材料国家工程实验室"});
    EXPECT_EQ(SearchLabs("国家", "F").size(), 3u); // not a type: no filter
    EXPECT_EQ(SearchLabs("A1001", "B"), Fields{});
}

TEST(CodeNameItemTest, BuildsAndSplitsItems)
{
    // codeNameItem trims both parts and joins them with ':'. codePart and namePart split at the
    // first colon, so later colons stay in the name. Text without a colon gives empty strings for
    // both.
    EXPECT_EQ(codeNameItem(" 01 ", " 汉族 "), "01:汉族");
    EXPECT_EQ(codePart("D01R01:地理学:综合"), "D01R01");
    EXPECT_EQ(namePart("D01R01:地理学:综合"), "地理学:综合");
    EXPECT_EQ(codePart("其他"), "");
    EXPECT_EQ(namePart("其他"), "");
}
