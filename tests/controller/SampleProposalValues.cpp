// The sample proposal's values as the fill must leave them in the document, for every template.
#include "tests/controller/SampleProposalValues.h"

#include "tests/controller/ProposalTemplate.h"

#include <gtest/gtest.h>

namespace zarva::test {

namespace {

// The count is cast to std::size_t for the string constructor; a negative n would wrap to a huge
// length.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

} // namespace

// Values "as read" keep the blank the store's reader appends; trimmed ones do not.
const std::vector<Expected>& sampleValues()
{
    // Built once on first call and returned by reference. Raw values read from the store end in a
    // blank, while looked-up, split or trimmed values do not: compare bmkDtl_ppsHelpType "面上项目 "
    // with the cover page's bmkPrj_helptype "面上项目". The chk and cover bookmarks add fixed padding
    // (19, 21 or 10 blanks). bmkDtl_ppsReqamt "80.00万元" matches budget21 "80.00".
    static const std::vector<Expected> values{
        // The project.
        {Place::Caption, "lblDtl_ppsCName", "青藏高原东缘冰川消融对流域水文过程的影响机制"},
        {Place::Bookmark, "bmkchk_ppsCTitle", "青藏高原东缘冰川消融对流域水文过程的影响机制 "},
        {Place::Bookmark, "bmkDtl_ppsHelpType", "面上项目 "},
        {Place::Bookmark, "bmkchk_ppsHelpType", "面上项目 " + blanks(19)},
        {Place::Bookmark, "bmkDtl_ppsSecondtypenote", "自由申请 "},
        {Place::Bookmark, "bmkchk_ppsSecondtypenote", "自由申请 "},
        {Place::Bookmark, "bmkDtl_ppsAccessorynote", "青年科学家优先 "},
        {Place::Bookmark, "bmkchk_ppsAccessorynote", "青年科学家优先 "},
        {Place::Bookmark, "bmkDtl_ppsDisno1", "D0101:自然地理学"},
        {Place::Bookmark, "bmkDtl_ppsDisno2", "D0104:遥感机理与方法"},
        {Place::Bookmark, "bmkDtl_ppslabno1", "D4003:四川省地质灾害防治重点实验室\\省级重点实验室"},
        {Place::Bookmark, "bmkDtl_ppsStartYear", "2014"},
        {Place::Bookmark, "bmkDtl_ppsStartMonth", "1"},
        {Place::Bookmark, "bmkDtl_ppsEndYear", "2017"},
        {Place::Bookmark, "bmkDtl_ppsEndMonth", "12"},
        {Place::FormField, "ffdDtl_ppsCKeyWords", "气候变化;流域水文;冰川;青藏高原;水资源"},
        {Place::FormField, "ffdDtl_ppsEKeyWords", "climate change;basin hydrology;glacier;Tibetan Plateau;water resources"},
        {Place::Bookmark, "bmkchk_ppsETitle",
         "Mechanisms of glacier retreat shaping basin hydrology on the eastern Tibetan Plateau "},
        // The organisations.
        {Place::Caption, "lblDtl_thisOrgCName", "北京启明理工大学"},
        {Place::Bookmark, "bmkchk_thisOrgCName", "北京启明理工大学 "},
        {Place::Bookmark, "bmkDtl_thisOrgOrgCode", "51100001 "},
        {Place::Bookmark, "bmkDtl_thisOrgLinkman", "王明 "},
        {Place::Bookmark, "bmkDtl_thisOrgEmail", "office@qimingtech-beijing.edu.cn "},
        {Place::Bookmark, "bmkDtl_thisOrghttp", "www.qimingtech-beijing.edu.cn "},
        {Place::Bookmark, "bmkDtl_thisOrgtel", "010-60000000 "},
        {Place::Caption, "lblDtl_CoOrgCName1", "北京致远师范学院"},
        {Place::Bookmark, "bmkDtl_CoOrgCode1", "51100002 "},
        {Place::Caption, "lblDtl_CoOrgCName2", "北京远航医学院"},
        {Place::Bookmark, "bmkDtl_CoOrgCode2", "51100003 "},
        {Place::Caption, "lblDtl_CoOrgCName3", "北京青云农林大学"},
        {Place::Bookmark, "bmkDtl_CoOrgCode3", "51100004 "},
        // The principal investigator.
        {Place::Caption, "lblDtl_AppCName", "周文博"},
        {Place::Bookmark, "bmkchk_AppCName", "周文博 " + blanks(21)},
        {Place::Bookmark, "bkmPrt_AppCName", "周文博 "},
        {Place::Bookmark, "bmkDtl_Appgender", "男"},
        {Place::Bookmark, "bmkDtl_AppBirthYear", "1968"},
        {Place::Bookmark, "bmkDtl_AppBirthMonth", "5"},
        {Place::Bookmark, "bmkDtl_AppNation", "汉族"},
        {Place::Bookmark, "bmkDtl_AppProf", "教授"},
        {Place::Bookmark, "bmkDtl_AppDegree", "博士"},
        {Place::Bookmark, "bmkDtl_AppSpecialty", "冰川水文 "},
        {Place::Bookmark, "bmkDtl_AppTel", "010-60007000 "},
        {Place::Bookmark, "bmkDtl_AppEmail", "member01@example.edu.cn "},
        {Place::Bookmark, "bmkDtl_AppFax", "010-60007919 "},
        {Place::Bookmark, "bmkDtl_AppAddress", "北京市学府路1号 "},
        {Place::Bookmark, "bmkDtl_AppCountryCode", "中国"},
        {Place::Bookmark, "bmkDtl_AppOrgName", "北京启明理工大学 /地理科学学院"},
        {Place::Bookmark, "bmkDtl_AppDuration", "10 "},
        // The other members' name labels.
        {Place::Caption, "lblMmb_CName2", "林思远"},
        {Place::Caption, "lblMmb_CName3", "何嘉树"},
        {Place::Caption, "lblMmb_CName4", "孙雨桐"},
        {Place::Caption, "lblMmb_CName5", "郑海川"},
        {Place::Caption, "lblMmb_CName6", "吴晓岚"},
        {Place::Caption, "lblMmb_CName7", "冯志恒"},
        {Place::Caption, "lblMmb_CName8", "陈若溪"},
        {Place::Caption, "lblMmb_CName9", "杨一帆"},
        {Place::Caption, "lblMmb_CName10", "许清和"},
        // The cover page.
        {Place::Bookmark, "bmkPrj_DisNoName", "D0101"},
        {Place::Bookmark, "bmkPrj_helptype", "面上项目"},
        {Place::Bookmark, "bmkPrj_secondtypenote", "自由申请"},
        {Place::Bookmark, "bmkPrj_accessorynote", "青年科学家优先"},
        {Place::Bookmark, "bmkPrj_ctitle", "青藏高原东缘冰川消融对流域水文过程的影响机制"},
        {Place::Bookmark, "bmkPrj_cname", "周文博 " + blanks(10)},
        {Place::Bookmark, "bmkPrj_Tel", "010-60007000 "},
        {Place::Bookmark, "bmkPrj_commaddress", "北京市学府路1号 "},
        {Place::Bookmark, "bmkPrj_postalcode", "100000 " + blanks(10)},
        {Place::Bookmark, "bmkPrj_Email", "member01@example.edu.cn "},
        {Place::Bookmark, "bmkPrj_orgname", "北京启明理工大学 "},
        {Place::Bookmark, "bmkPrj_OrgTel", "010-60000000 "},
        {Place::Bookmark, "bmkDtl_ppsReqamt", "80.00万元"},
        {Place::Bookmark, "bmkDtl_Research_direction", "气候与水文地理"},
        {Place::Bookmark, "bmkDtl_ppsResearch", "研究方向"},
        {Place::Bookmark, "bmkDtl_ppsReqamtTitle", "申请经费"},
        {Place::Bookmark, "version", "1.004.517"},
        // Form fields restored from the store.
        {Place::FormField, "ffdPrj_Year", "3"},
        {Place::FormField, "ffdPrj_Month", "3"},
        {Place::FormField, "ffdPrj_Day", "15"},
        {Place::FormField, "ffdDtl_ppsEsummary",
         "Glacier retreat is one of the main drivers of runoff change in the basins of the eastern Tibetan Plateau. "
         "Combining field observation, remote sensing and distributed hydrological modelling, the project quantifies "
         "the share of glacier melt in the seasonal runoff and explains how basin hydrology responds to warming, as a "
         "basis for regional water management."},
        {Place::FormField, "ffdMmb_TotalNo", "10"},
        {Place::FormField, "ffdMmb_seniorno", "3"},
        {Place::FormField, "ffdMmb_middle_no", "3"},
        {Place::FormField, "ffdMmb_juniorno", "1"},
        {Place::FormField, "ffdMmb_postdrno", "1"},
        {Place::FormField, "ffdMmb_drcanno", "1"},
        {Place::FormField, "ffdMmb_mscanno", "1"},
        {Place::FormField, "budget1", "56.00"},
        {Place::FormField, "bgt_desc1", "科研业务、材料、设备、改装与协作费用之和"},
        {Place::FormField, "budget2", "25.50"},
        {Place::FormField, "budget17", "5.00"},
        {Place::FormField, "bgt_desc17", "赴国外冰川研究机构合作两人次"},
        {Place::FormField, "budget21", "80.00"},
        {Place::FormField, "budget22", "0"},
        {Place::FormField, "budget24", "10.00"},
        {Place::FormField, "bgt_desc24", "其他来源合计"},
    };
    return values;
}

std::string actual(const com::Dispatch& document, const Expected& expected)
{
    // Each Place has its own reader, so one list can mix bookmarks, form fields and captions.
    switch (expected.place) {
    case Place::Bookmark: return bookmarkText(document, expected.name);
    case Place::FormField: return formFieldResult(document, expected.name);
    case Place::Caption: return caption(document, expected.name);
    }
    // Reached only when place holds a value outside the three enumerators. The empty result then
    // fails every non-empty expectation.
    return {};
}

const std::vector<Cell>& sampleCells()
{
    // Rows match member indexes: member 3 in row 3 and member 10 in row 10. Detail-table column 2
    // is left out because the name is not written there. In the check table, column 2 holds the
    // name with its blank.
    static const std::vector<Cell> cells{
        {"bkmPrt_MmbCName3", 3, 3, "1975-2-14 "},
        {"bkmPrt_MmbCName3", 3, 4, "男"},
        {"bkmPrt_MmbCName3", 3, 5, "副教授"},
        {"bkmPrt_MmbCName3", 3, 6, "博士"},
        {"bkmPrt_MmbCName3", 3, 7, "北京致远师范学院 "},
        {"bkmPrt_MmbCName3", 3, 8, "010-60007002 "},
        {"bkmPrt_MmbCName3", 3, 9, "member03@example.edu.cn "},
        {"bkmPrt_MmbCName3", 3, 10, "分布式水文模型构建 "},
        {"bkmPrt_MmbCName3", 3, 11, "8 "},
        {"bkmPrt_MmbCName10", 10, 3, "1976-3-12 "},
        {"bkmPrt_MmbCName10", 10, 4, "男"},
        {"bkmPrt_MmbCName10", 10, 5, "高级工程师"},
        {"bkmPrt_MmbCName10", 10, 6, "硕士"},
        {"bkmPrt_MmbCName10", 10, 11, "6 "},
        {"tblchk_MemberCheck", 3, 2, "何嘉树 "},
        {"tblchk_MemberCheck", 3, 3, "北京致远师范学院 "},
        {"tblchk_MemberCheck", 3, 4, "分布式水文模型构建 "},
        {"tblchk_MemberCheck", 3, 5, "8 "},
        {"tblchk_MemberCheck", 10, 2, "许清和 "},
        {"tblchk_MemberCheck", 10, 5, "6 "},
    };
    return cells;
}

void expectSampleProposal(const com::Dispatch& document)
{
    // The name of a failing value is streamed, so one run reports every mismatch.
    for (const Expected& expected : sampleValues()) EXPECT_EQ(actual(document, expected), expected.text) << expected.name;
    // Table, row and column are printed for a failing cell.
    for (const Cell& cell : sampleCells())
        EXPECT_EQ(cellText(document, cell.table, cell.row, cell.column), cell.text)
            << cell.table << " (" << cell.row << ", " << cell.column << ")";
}

} // namespace zarva::test
