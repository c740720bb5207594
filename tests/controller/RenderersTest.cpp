// Rendering single records into the document: the cases where a value is looked up, split, padded,
// left alone or refused.
#include "controller/Protect.h"

#include "data/CodeTables.h"
#include "tests/controller/ProposalTemplate.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarva {
namespace {

using test::MessageRecorder;

// A principal investigator from China unless the attributes name another country.
std::string investigator(const std::string& investigatorAttributes, const std::string& personAttributes)
{
    // The default country is added only when the caller's attributes name no country_code_name, so
    // a case can replace it. For example, investigator("", "gender='F'") gives <investigator
    // country_code_name='156:中国' ><person cname='周文博' gender='F'/></investigator>.
    const std::string country =
        investigatorAttributes.find("country_code_name") == std::string::npos ? "country_code_name='156:中国' " : "";
    return "<investigator " + country + investigatorAttributes + "><person cname='周文博' " + personAttributes +
           "/></investigator>";
}

// Each test gets its own folder, a protected document opened from the proposal template, a message
// recorder and a controller bound to that document.
class RenderersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The code tables are reset and then loaded again through the controller. This way the
        // lookups behind gender, ethnicity, title and degree start from the same state in every
        // test.
        resetCodeTables();
        controller.LoadCodeTables();
    }

    std::string bookmark(const std::string& name) const { return test::bookmarkText(document, name); }

    test::ProposalFolder folder;
    // Members are built in declaration order, so the order here matters. The folder must exist
    // before its file path is taken, and the document must exist before the controller is built
    // from it.
    const com::Dispatch document = test::openDocument(test::proposalTemplate(), folder.file("proposal.docx"));
    MessageRecorder messages;
    Protect controller{document};
};

// Rendering an organisation with index 2 fills the first co-organisation slot (lblDtl_CoOrgCName1
// and bmkDtl_CoOrgCode1). The org code gets a trailing blank and the caption does not, and the
// document ends up protected again.
TEST_F(RenderersTest, RendersOnAProtectedDocumentAndProtectsItAgain)
{
    controller.writeOrgToWord(document, "<organization cname='北京致远师范学院' org_no='51100002'/>", 2);
    EXPECT_EQ(test::caption(document, "lblDtl_CoOrgCName1"), "北京致远师范学院");
    EXPECT_EQ(bookmark("bmkDtl_CoOrgCode1"), "51100002 ");
    EXPECT_TRUE(test::isProtected(document));
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(RenderersTest, EachRenderStartsFromAnEmptyPendingList)
{
    // The investigator render writes bmkDtl_AppTel. The test then overwrites that bookmark by
    // hand, so a later render that replayed the investigator's writes would be caught.
    controller.writePersonToWord(document, investigator("", "tel_work='010-1'"), 1);
    // The password passed to UnProtect has to match the document's protection. Protect type 2 with
    // the same password puts the protection back, so the next render meets a protected document.
    document.call("UnProtect", {"482913"});
    document.get("Bookmarks").call("Item", {"bmkDtl_AppTel"}).get("Range").put("Text", "changed");
    document.call("Protect", {2, true, "482913"});

    // Index 3 maps to the second co-organisation slot. bmkDtl_AppTel must still read "changed"
    // afterwards, which shows this render wrote none of the earlier render's values.
    controller.writeOrgToWord(document, "<organization cname='北京远航医学院' org_no='51100003'/>", 3);

    EXPECT_EQ(bookmark("bmkDtl_CoOrgCode2"), "51100003 ");
    EXPECT_EQ(bookmark("bmkDtl_AppTel"), "changed");
}

TEST_F(RenderersTest, PrincipalInvestigatorCodesAndTexts)
{
    // The cases cover lookups (F gives 女, degree 2 gives 硕士) and unknown codes. An unknown
    // ethnicity 'X9' is kept as written, while an unknown title '998' gives empty. Codes are
    // trimmed before lookup (' 03 ' gives 回族), and a dob splits on '-' into year and month. An org
    // name and a trimmed unit are joined as "name /unit", and the check name is padded with 21
    // more blanks.
    struct Case {
        std::string investigatorAttributes;
        std::string personAttributes;
        std::string bookmark;
        std::string text;
    } const cases[] = {
        {"", "gender='F'", "bmkDtl_Appgender", "女"},
        {"", "gender=''", "bmkDtl_Appgender", ""},
        {"", "dob='1970-5-3'", "bmkDtl_AppBirthYear", "1970"},
        {"", "dob='1970-5-3'", "bmkDtl_AppBirthMonth", "5"},
        {"", "dob='1970'", "bmkDtl_AppBirthYear", ""},
        {"ethnicity='X9'", "", "bmkDtl_AppNation", "X9"},
        {"ethnicity=' 03 '", "", "bmkDtl_AppNation", "回族"},
        {"", "prof_title='998'", "bmkDtl_AppProf", ""},
        {"degree_type='2'", "", "bmkDtl_AppDegree", "硕士"},
        {"", "", "bmkDtl_AppFax", " "},
        {"", "org_code='北京启明理工大学'", "bmkDtl_AppOrgName", "北京启明理工大学 "},
        {"", "org_code='北京启明理工大学' unit_code=' 地理学院 '", "bmkDtl_AppOrgName", "北京启明理工大学 /地理学院"},
        {"", "", "bmkchk_AppCName", "周文博 " + std::string(21, ' ')},
        // The country item splits at the colon and at blanks; the name is the second item.
        {"country_code_name='344:中国 香港'", "", "bmkDtl_AppCountryCode", "中国"},
        {"country_code_name=' 156 : 中国 '", "", "bmkDtl_AppCountryCode", "中国"},
    };
    // Every case renders into the same document. Each expectation therefore reads the bookmark its
    // own render just wrote, and the attributes are streamed to name a failing case.
    for (const Case& c : cases) {
        controller.writePersonToWord(document, investigator(c.investigatorAttributes, c.personAttributes), 1);
        EXPECT_EQ(bookmark(c.bookmark), c.text) << c.investigatorAttributes << c.personAttributes;
    }
    // No case raises a message, so unknown codes and a year-only dob are blanked or passed through
    // silently.
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(RenderersTest, BadDateOfBirthStopsBeforeThePendingWrites)
{
    // A two-part date such as '1970-05' is reported as an error. A bare '1970' only blanks the
    // year.
    controller.writePersonToWord(document, investigator("", "dob='1970-05' tel_work='010-1'"), 1);

    EXPECT_EQ(messages.texts(), std::vector<std::string>{"错误:Protect.ShowAddMemberDlg\\出生日期格式错误."});
    // The caption and the check-name bookmark are already written when the date fails, so these
    // writes happen before the date is checked.
    EXPECT_EQ(test::caption(document, "lblDtl_AppCName"), "周文博");
    EXPECT_EQ(bookmark("bmkchk_AppCName"), "周文博 " + std::string(21, ' '));
    // These bookmarks still hold the template's "旧", so the writes queued for later are dropped
    // once the date fails.
    for (const char* untouched : {"bkmPrt_AppCName", "bmkDtl_Appgender", "bmkDtl_AppBirthYear", "bmkDtl_AppTel"})
        EXPECT_EQ(bookmark(untouched), "旧") << untouched;
    // Protection is restored on the error path too.
    EXPECT_TRUE(test::isProtected(document));
}

TEST_F(RenderersTest, CountryWithoutNameEndsTheRenderWithAnError)
{
    // '156' has no colon, so the split yields no second item for the name. The render then stops
    // with a single error message and leaves bmkDtl_AppTel unwritten.
    controller.writePersonToWord(document,
                                 "<investigator country_code_name='156'><person cname='周文博' tel_work='1'/></investigator>",
                                 1);
    // ASSERT stops the test here, so texts()[0] below is only read when exactly one message
    // exists.
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].starts_with("Call Protect.writePersonToWordError Msg:")) << messages.texts()[0];
    EXPECT_EQ(bookmark("bmkDtl_AppTel"), "旧");
    EXPECT_TRUE(test::isProtected(document));
}

TEST_F(RenderersTest, MemberFillsItsRowOfBothTables)
{
    // Index 3 selects row 3 of both member tables and the label lblMmb_CName3.
    controller.writePersonToWord(document,
                                 "<investigator degree_type='1' role_description='建模' duration='8'><person cname='何嘉树'"
                                 " dob='1975-2-14' gender='M' prof_title='012' org_code='北京致远师范学院'"
                                 " tel_work='010-2' email='a@b.cn'/></investigator>",
                                 3);
    EXPECT_EQ(test::caption(document, "lblMmb_CName3"), "何嘉树");
    // Column 2 of the detail table keeps its "xingming", so the name is not written there; the
    // check table gets it. Looked-up values (M gives 男, 012 gives 副教授, 1 gives 博士) carry no
    // trailing blank, and raw values do.
    const std::vector<std::string> detail{"xingming", "1975-2-14 ", "男", "副教授", "博士", "北京致远师范学院 ",
                                          "010-2 ", "a@b.cn ", "建模 ", "8 "};
    // Columns 2 to 11 map to detail[0] to detail[9].
    for (int column = 2; column <= 11; ++column)
        EXPECT_EQ(test::cellText(document, "bkmPrt_MmbCName3", 3, column), detail[column - 2]) << column;
    const std::vector<std::string> check{"何嘉树 ", "北京致远师范学院 ", "建模 ", "8 "};
    for (int column = 2; column <= 5; ++column)
        EXPECT_EQ(test::cellText(document, "tblchk_MemberCheck", 3, column), check[column - 2]) << column;
    // Row 4 stays empty, so only the member's own row is written.
    EXPECT_EQ(test::cellText(document, "tblchk_MemberCheck", 4, 2), "");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(RenderersTest, MissingTableIsReported)
{
    // The first render goes through with the table present. The whole-vector comparison below
    // shows it left no message.
    controller.writePersonToWord(document, "<investigator><person cname='何嘉树'/></investigator>", 3);
    document.call("UnProtect", {"482913"});
    // Deleting the bookmark that locates the check table makes the next render of the same member
    // fail. It reports exactly one message.
    document.get("Bookmarks").call("Item", {"tblchk_MemberCheck"}).call("Delete");
    document.call("Protect", {2, true, "482913"});
    controller.writePersonToWord(document, "<investigator><person cname='何嘉树'/></investigator>", 3);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Document.SetMemberTable\\插入表格出错！"});
}

TEST_F(RenderersTest, ProjectLookUpsAndLaboratory)
{
    struct Case {
        std::string attributes;
        std::string bookmark;
        std::string text;
    } const cases[] = {
        {"dis_no1='A01'", "bmkDtl_ppsDisno1", "A01:数学"},
        {"dis_no1='Z99'", "bmkDtl_ppsDisno1", "Z99"},
        {"dis_no2=' a0101 '", "bmkDtl_ppsDisno2", "a0101:代数学"},
        {"", "bmkDtl_ppslabno1", ""},
        {"lab_name='野外站' lab_type='E'", "bmkDtl_ppslabno1", "野外站\\野外观测研究站"},
        {"lab_no='D4003' lab_name='重点实验室' lab_type='Q'", "bmkDtl_ppslabno1", "D4003:重点实验室\\ "},
        {"commence_date='2014-1-01'", "bmkDtl_ppsStartMonth", "1"},
        {"commence_date='2014-13-01'", "bmkDtl_ppsStartYear", ""},
        {"completion_date='2017-12-01'", "bmkDtl_ppsEndYear", "2017"},
        {"grant_type_id='面上项目'", "bmkchk_ppsHelpType", "面上项目 " + std::string(19, ' ')},
        {"ckeywords=' 冰川;水文 '", "ffdDtl_ppsCKeyWords", "冰川;水文"},
        {"etitle='Glaciers'", "bmkchk_ppsETitle", "Glaciers "},
    };
    for (const Case& c : cases) {
        // Each proposal carries only the case's attribute, so every other field is rendered from
        // absent values.
        controller.writeProposalToWord(document, "<proposal " + c.attributes + "/>");
        EXPECT_EQ(bookmark(c.bookmark), c.text) << c.attributes;
    }
    // No case gives a ctitle, so the title caption shows the template's placeholder.
    EXPECT_EQ(test::caption(document, "lblDtl_ppsCName"), "[在此录入修改]");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(RenderersTest, CoverPageAndItsBlanking)
{
    // The store holds a padded amount, one discipline, an organisation with no attributes and one
    // investigator with a zip code.
    const std::string store = "<data><proposal requested_amount=' 20 ' dis_no1='A01'/><organizations><organization/>"
                              "</organizations><investigators><investigator><person cname='周文博' zip_code='100000'/>"
                              "</investigator></investigators></data>";
    controller.writeFirstPageContent(document, store);
    // ' 20 ' is trimmed and gets the suffix 万元.
    EXPECT_EQ(bookmark("bmkDtl_ppsReqamt"), "20万元");
    EXPECT_EQ(bookmark("bmkPrj_DisNoName"), "A01");
    // The postal code gets its read blank plus 10 padding blanks; the empty organisation renders
    // as one blank.
    EXPECT_EQ(bookmark("bmkPrj_postalcode"), "100000 " + std::string(10, ' '));
    EXPECT_EQ(bookmark("bmkPrj_orgname"), " ");
    // Without a research direction its two bookmarks keep what they held.
    EXPECT_EQ(bookmark("bmkDtl_Research_direction"), "旧");
    EXPECT_EQ(bookmark("bmkDtl_ppsResearch"), "旧");

    // Blanking pads the name and postal-code bookmarks to 17 blanks and empties the others. It
    // also leaves the document protected.
    controller.writeBlankFirstPage(document);
    EXPECT_EQ(bookmark("bmkPrj_cname"), std::string(17, ' '));
    EXPECT_EQ(bookmark("bmkPrj_postalcode"), std::string(17, ' '));
    for (const char* emptied : {"bmkPrj_DisNoName", "bmkDtl_ppsReqamt", "bmkDtl_ppsReqamtTitle", "bmkDtl_Research_direction"})
        EXPECT_EQ(bookmark(emptied), "") << emptied;
    EXPECT_TRUE(test::isProtected(document));
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(RenderersTest, MemberTableRows)
{
    const std::string record = "<investigator degree_type='9' role_description='r' duration='6'><person cname='n'"
                               " dob='d' gender='X' prof_title='022' org_code='o' tel_work='t' email='e'/></investigator>";
    // Kind 1 gives the ten detail values. Unknown gender 'X' becomes "" and degree 9 becomes 其他.
    // The dob 'd' passes through unchecked, with raw values followed by a blank.
    EXPECT_EQ(controller.GetMemberTableRow(record, 1),
              (std::vector<std::string>{"n ", "d ", "", "副研究员", "其他", "o ", "t ", "e ", "r ", "6 "}));
    // Kind 2 gives the four check-table values: name, organisation, role and duration.
    EXPECT_EQ(controller.GetMemberTableRow(record, 2), (std::vector<std::string>{"n ", "o ", "r ", "6 "}));
    // Any other kind, such as 3, gives an empty row.
    EXPECT_TRUE(controller.GetMemberTableRow(record, 3).empty());
}

} // namespace
} // namespace zarva
