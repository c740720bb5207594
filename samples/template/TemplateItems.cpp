// The sample proposal template at a glance: its sections, every named item the system reaches and
// the layout rows that place them.
#include "samples/template/TemplateItems.h"

#include "data/BudgetItemTable.h"

#include <algorithm>

namespace zarva::tmpl {

namespace {

using K = ItemKind;

// Entries must be numbered 1 to 9 in order, because heading() indexes this vector with the section
// number minus one. Only section 7, the body text, has its last flag set.
const std::vector<SectionItem> kSections = {
    {1, "封面", true, false},
    {2, "填写说明", true, false},
    {3, "一、基本信息", true, false},
    {4, "二、项目组主要成员", true, false},
    {5, "三、经费申请表", true, false},
    {6, "四、报告正文", true, false},
    {7, "正文", false, true},
    {8, "五、附件清单", false, false},
    {9, "签字和盖章页", true, false},
};

// After the name, kind and section come a running number 1 to 19, a width, a height and the
// caption. The member labels lblMmb_CName2 to 10 are the names memberLabel(2..10) gives to
// memberRows. The store label is 6 by 6, the same size the older-store control uses.
const std::vector<ControlItem> kControls = {
    {"CmdProtecBB", K::Button, 1, 1, 75, 18.75, "检查保护"},
    {"lblDtl_AppCName", K::Label, 3, 2, 63, 21, kPlaceholderCaption},
    {"lblDtl_ppsCName", K::Label, 3, 3, 219.75, 21, kPlaceholderCaption},
    {"lblDtl_thisOrgCName", K::Label, 3, 4, 324.75, 21, kPlaceholderCaption},
    {"lblDtl_CoOrgCName1", K::Label, 3, 5, 324.75, 21, kPlaceholderCaption},
    {"lblDtl_CoOrgCName2", K::Label, 3, 6, 327.75, 21, kPlaceholderCaption},
    {"lblMmb_CName2", K::Label, 4, 7, 73.25, 20.25, kPlaceholderCaption},
    {"lblMmb_CName3", K::Label, 4, 8, 73.25, 20.25, kPlaceholderCaption},
    {"lblMmb_CName4", K::Label, 4, 9, 73.25, 20.25, kPlaceholderCaption},
    {"lblMmb_CName5", K::Label, 4, 10, 73.25, 20.25, kPlaceholderCaption},
    {"lblMmb_CName6", K::Label, 4, 11, 73.25, 20.25, kPlaceholderCaption},
    {"lblMmb_CName7", K::Label, 4, 12, 73.25, 20.25, kPlaceholderCaption},
    {"lblMmb_CName8", K::Label, 4, 13, 73.25, 20.25, kPlaceholderCaption},
    {"lblMmb_CName9", K::Label, 4, 14, 73.25, 20.25, kPlaceholderCaption},
    {"lblMmb_CName10", K::Label, 4, 15, 73.25, 20.25, kPlaceholderCaption},
    {"lblDtl_CoOrgCName3", K::Label, 4, 16, 327.75, 21, kPlaceholderCaption},
    {"CmdShowOutline", K::Button, 6, 17, 126, 18.75, "显示撰写提纲"},
    {"cmdProtectBakBak", K::Button, 9, 18, 75, 18.75, "检查保护"},
    {kStoreLabel, K::Label, 9, 19, 6, 6, kStoreMarkers},
};

// Grouped by section. Each name here appears braced in that section's layout rows or lines. The
// budget fields and member bookmarks are generated by collectItems instead, and sections 2, 6 and
// 8 have no entries here.
const std::vector<TemplateItem> kNamedItems = {
    {"version", K::Bookmark, 1},
    {"bmkPrj_DisNoName", K::Bookmark, 1},
    {"bmkPrj_helptype", K::Bookmark, 1},
    {"bmkPrj_secondtypenote", K::Bookmark, 1},
    {"bmkPrj_accessorynote", K::Bookmark, 1},
    {"bmkPrj_ctitle", K::Bookmark, 1},
    {"bmkPrj_cname", K::Bookmark, 1},
    {"bmkPrj_Tel", K::Bookmark, 1},
    {"bmkPrj_orgname", K::Bookmark, 1},
    {"bmkPrj_commaddress", K::Bookmark, 1},
    {"bmkPrj_postalcode", K::Bookmark, 1},
    {"bmkPrj_OrgTel", K::Bookmark, 1},
    {"bmkPrj_Email", K::Bookmark, 1},
    {"bmkDtl_ppsResearch", K::Bookmark, 1},
    {"bmkDtl_Research_direction", K::Bookmark, 1},
    {"bmkDtl_ppsReqamtTitle", K::Bookmark, 1},
    {"bmkDtl_ppsReqamt", K::Bookmark, 1},
    {"ffdPrj_Year", K::FormField, 1},
    {"ffdPrj_Month", K::FormField, 1},
    {"ffdPrj_Day", K::FormField, 1},

    {"bmkDtl_Appgender", K::Bookmark, 3},
    {"bmkDtl_AppBirthYear", K::Bookmark, 3},
    {"bmkDtl_AppBirthMonth", K::Bookmark, 3},
    {"bmkDtl_AppNation", K::Bookmark, 3},
    {"bmkDtl_AppProf", K::Bookmark, 3},
    {"bmkDtl_AppDegree", K::Bookmark, 3},
    {"bmkDtl_AppSpecialty", K::Bookmark, 3},
    {"bmkDtl_AppDuration", K::Bookmark, 3},
    {"bmkDtl_AppTel", K::Bookmark, 3},
    {"bmkDtl_AppEmail", K::Bookmark, 3},
    {"bmkDtl_AppFax", K::Bookmark, 3},
    {"bmkDtl_AppCountryCode", K::Bookmark, 3},
    {"bmkDtl_AppAddress", K::Bookmark, 3},
    {"bmkDtl_AppOrgName", K::Bookmark, 3},
    {"bmkDtl_ppsHelpType", K::Bookmark, 3},
    {"bmkDtl_ppsSecondtypenote", K::Bookmark, 3},
    {"bmkDtl_ppsAccessorynote", K::Bookmark, 3},
    {"bmkDtl_ppsDisno1", K::Bookmark, 3},
    {"bmkDtl_ppsDisno2", K::Bookmark, 3},
    {"bmkDtl_ppslabno1", K::Bookmark, 3},
    {"bmkDtl_ppsStartYear", K::Bookmark, 3},
    {"bmkDtl_ppsStartMonth", K::Bookmark, 3},
    {"bmkDtl_ppsEndYear", K::Bookmark, 3},
    {"bmkDtl_ppsEndMonth", K::Bookmark, 3},
    {"ffdDtl_ppsCKeyWords", K::FormField, 3},
    {"ffdDtl_ppsEKeyWords", K::FormField, 3},
    {"ffdDtl_ppsCsummary", K::FormField, 3},
    {"ffdDtl_ppsEsummary", K::FormField, 3},
    {"bmkDtl_thisOrgOrgCode", K::Bookmark, 3},
    {"bmkDtl_thisOrgLinkman", K::Bookmark, 3},
    {"bmkDtl_thisOrgEmail", K::Bookmark, 3},
    {"bmkDtl_thisOrgtel", K::Bookmark, 3},
    {"bmkDtl_thisOrghttp", K::Bookmark, 3},
    {"bmkDtl_CoOrgCode1", K::Bookmark, 3},
    {"bmkDtl_CoOrgCode2", K::Bookmark, 3},

    {"bkmPrt_AppCName", K::Bookmark, 4},
    {"ffdMmb_TotalNo", K::FormField, 4},
    {"ffdMmb_seniorno", K::FormField, 4},
    {"ffdMmb_middle_no", K::FormField, 4},
    {"ffdMmb_juniorno", K::FormField, 4},
    {"ffdMmb_postdrno", K::FormField, 4},
    {"ffdMmb_drcanno", K::FormField, 4},
    {"ffdMmb_mscanno", K::FormField, 4},
    {"bmkDtl_CoOrgCode3", K::Bookmark, 4},

    {"bkmRpt_FullReport", K::Bookmark, 7},

    {"bkmChk_Prompt", K::Bookmark, 9},
    {"bmkchk_AppCName", K::Bookmark, 9},
    {"bmkchk_thisOrgCName", K::Bookmark, 9},
    {"bmkchk_ppsCTitle", K::Bookmark, 9},
    {"bmkchk_ppsETitle", K::Bookmark, 9},
    {"bmkchk_ppsHelpType", K::Bookmark, 9},
    {"bmkchk_ppsSecondtypenote", K::Bookmark, 9},
    {"bmkchk_ppsAccessorynote", K::Bookmark, 9},
    {"tblchk_MemberCheck", K::Bookmark, 9},
    {"bkmpwd", K::Bookmark, 9},
};

// Lists the same 14 names that kNamedItems marks as FormField. The budget fields are appended by
// collectFields.
const std::vector<FieldItem> kNamedFields = {
    {"ffdPrj_Year", 1, false},
    {"ffdPrj_Month", 2, false},
    {"ffdPrj_Day", 2, false},
    {"ffdDtl_ppsCKeyWords", 0, true},
    {"ffdDtl_ppsEKeyWords", 0, true},
    {"ffdDtl_ppsCsummary", 0, false},
    {"ffdDtl_ppsEsummary", 0, false},
    {"ffdMmb_TotalNo", 4, false},
    {"ffdMmb_seniorno", 4, false},
    {"ffdMmb_middle_no", 4, false},
    {"ffdMmb_juniorno", 4, false},
    {"ffdMmb_postdrno", 4, false},
    {"ffdMmb_drcanno", 4, false},
    {"ffdMmb_mscanno", 4, false},
};

// Filled in by hand when the printed proposal is received; small enough to sit beside the tip.
const char* const kRegistrationLabels[] = {"受理编号", "收件日期", "受理部门", "受理人",
                                           "审查结果", "审查人",   "审查日期", "备    注"};
// Each registration row puts a label box 60 wide at left 318 and a cell box 102 wide at 378,
// ending at 480. Rows are 13 high.
constexpr double kGridLeft = 318;
constexpr double kGridLabelWidth = 60;
constexpr double kGridCellWidth = 102;
constexpr double kGridRowHeight = 13;

// The tip box runs from left 0 to 300, so it ends before the registration grid starts at 318.
const FloatingBox kTipBox = {"txtTip", kTipText, 0, 0, 300, 54};

// The date row places {:decade} before the year field. A fresh template fills it with "201", so a
// year entry of 9 prints 2019.
const std::vector<LayoutRow> kCoverRows = {
    {"申 请 代 码", "{bmkPrj_DisNoName}"},
    {"资 助 类 别", "{bmkPrj_helptype}"},
    {"亚 类 说 明", "{bmkPrj_secondtypenote}"},
    {"附 注 说 明", "{bmkPrj_accessorynote}"},
    {"项 目 名 称", "{bmkPrj_ctitle}"},
    {"申  请  人", "{bmkPrj_cname}电话 {bmkPrj_Tel}"},
    {"依 托 单 位", "{bmkPrj_orgname}"},
    {"通 讯 地 址", "{bmkPrj_commaddress}"},
    {"邮 政 编 码", "{bmkPrj_postalcode}单位电话 {bmkPrj_OrgTel}"},
    {"电 子 邮 箱", "{bmkPrj_Email}"},
    {"{bmkDtl_ppsResearch}", "{bmkDtl_Research_direction}"},
    {"{bmkDtl_ppsReqamtTitle}", "{bmkDtl_ppsReqamt}"},
    {"申 报 日 期", "{:decade}{ffdPrj_Year}年{ffdPrj_Month}月{ffdPrj_Day}日"},
};

// 900 + 1500 + 2900 + 1500 + 2838 = 9638, the common table width.
const std::vector<int> kBasicInformationWidths = {900, 1500, 2900, 1500, 2838};

// A group title appears only on the group's first row, with an empty first cell on its
// continuation rows. Rows carry either five or three cells.
const std::vector<LayoutRow> kBasicInformationRows = {
    {"申请者信息", "姓    名", "{lblDtl_AppCName}{=xingming}", "性    别", "{bmkDtl_Appgender}"},
    {"", "出生年月", "{bmkDtl_AppBirthYear}年{bmkDtl_AppBirthMonth}月", "民    族", "{bmkDtl_AppNation}"},
    {"", "职    称", "{bmkDtl_AppProf}", "学    位", "{bmkDtl_AppDegree}"},
    {"", "主要研究领域", "{bmkDtl_AppSpecialty}", "每年工作时间(月)", "{bmkDtl_AppDuration}"},
    {"", "电    话", "{bmkDtl_AppTel}", "电子邮箱", "{bmkDtl_AppEmail}"},
    {"", "传    真", "{bmkDtl_AppFax}", "国别或地区", "{bmkDtl_AppCountryCode}"},
    {"", "通讯地址", "{bmkDtl_AppAddress}"},
    {"", "工作单位", "{bmkDtl_AppOrgName}"},
    {"项目基本信息", "项目名称", "{lblDtl_ppsCName}"},
    {"", "资助类别", "{bmkDtl_ppsHelpType}", "亚类说明", "{bmkDtl_ppsSecondtypenote}"},
    {"", "附注说明", "{bmkDtl_ppsAccessorynote}"},
    {"", "申请代码", "{bmkDtl_ppsDisno1}", "第二申请代码", "{bmkDtl_ppsDisno2}"},
    {"", "研究基地", "{bmkDtl_ppslabno1}"},
    {"", "研究期限", "{bmkDtl_ppsStartYear}年{bmkDtl_ppsStartMonth}月 至 {bmkDtl_ppsEndYear}年{bmkDtl_ppsEndMonth}月"},
    {"", "中文关键词", "{ffdDtl_ppsCKeyWords}"},
    {"", "英文关键词", "{ffdDtl_ppsEKeyWords}"},
    {"", "中文摘要（400字以内）", "{ffdDtl_ppsCsummary}"},
    {"", "英文摘要（3000字符以内）", "{ffdDtl_ppsEsummary}"},
    {"依托单位信息", "名    称", "{lblDtl_thisOrgCName}"},
    {"", "单位代码", "{bmkDtl_thisOrgOrgCode}", "联 系 人", "{bmkDtl_thisOrgLinkman}"},
    {"", "电子邮箱", "{bmkDtl_thisOrgEmail}", "电    话", "{bmkDtl_thisOrgtel}"},
    {"", "网站地址", "{bmkDtl_thisOrghttp}"},
    {"合作研究单位信息", "单位代码", "单位名称"},
    {"", "{bmkDtl_CoOrgCode1}", "{lblDtl_CoOrgCName1}"},
    {"", "{bmkDtl_CoOrgCode2}", "{lblDtl_CoOrgCName2}"},
};

// Eleven headings, matched one for one by the eleven widths below, which sum to 9638. memberRows
// sizes every row to this header.
const LayoutRow kMemberTableHeader = {"序号", "姓名", "出生年月", "性别", "职称", "学位",
                                      "单位名称", "电话", "电子邮箱", "项目分工", "每年工作时间(月)"};
const std::vector<int> kMemberTableWidths = {420, 1700, 860, 480, 700, 560, 1300, 900, 1100, 978, 640};

// One heading row and one row of form fields, seven cells each, in the same column order.
const std::vector<LayoutRow> kHeadCountRows = {
    {"总人数", "高级", "中级", "初级", "博士后", "博士生", "硕士生"},
    {"{ffdMmb_TotalNo}", "{ffdMmb_seniorno}", "{ffdMmb_middle_no}", "{ffdMmb_juniorno}", "{ffdMmb_postdrno}",
     "{ffdMmb_drcanno}", "{ffdMmb_mscanno}"},
};

// Four columns in the order budget() fills them: number, name, amount field and note field. Their
// widths sum to 9638.
const LayoutRow kBudgetTableHeader = {"科目编号", "科目名称", "申请经费（万元）", "备注（计算依据与说明）"};
const std::vector<int> kBudgetTableWidths = {1300, 3400, 1800, 3138};

// checkPage appends the opening of tblchk_MemberCheck to the last line, so the member commitment
// line must stay last to sit directly above the table.
const std::vector<std::string> kCheckPageLines = {
    "申 请 者：{bmkchk_AppCName}依托单位：{bmkchk_thisOrgCName}",
    "项目名称：{bmkchk_ppsCTitle}",
    "英文名称：{bmkchk_ppsETitle}",
    "资助类别：{bmkchk_ppsHelpType}亚类说明：{bmkchk_ppsSecondtypenote}",
    "附注说明：{bmkchk_ppsAccessorynote}",
    "申请者承诺：本人保证申请书内容真实、准确，如获资助，将按计划认真开展研究工作，按时报送有关材料。",
    "申请者签字：                                        日期：      年    月    日",
    "项目组主要成员承诺：我们保证所填内容真实，同意参加本项目并按分工完成研究任务。",
};

// Five columns summing to 9638. checkRows fills only the first one.
const LayoutRow kCheckTableHeader = {"编号", "姓名", "工作单位", "项目分工", "每年工作时间(月)"};
const std::vector<int> kCheckTableWidths = {800, 1800, 3400, 2200, 1438};

const std::vector<std::string> kSignatureLines = {
    "依托单位及合作研究单位承诺：已审核申请书内容，保证研究所需的工作条件与时间，并对申请资金实行专款专用。",
    "依托单位公章：                              日期：      年    月    日",
    "合作研究单位公章1：                合作研究单位公章2：                合作研究单位公章3：",
};

// Order: the named items, then each control, then two section-5 form fields per budget item, then
// bookmarks bkmPrt_MmbCName1 to 10 in section 4. findItem returns the first entry with a given
// name.
std::vector<TemplateItem> collectItems() {
    std::vector<TemplateItem> items = kNamedItems;
    for (const ControlItem& control : kControls) items.push_back({control.name, control.kind, control.section});
    for (const BudgetItem& budget : BudgetItemTable) {
        items.push_back({"budget" + std::to_string(budget.n), K::FormField, 5});
        items.push_back({"bgt_desc" + std::to_string(budget.n), K::FormField, 5});
    }
    for (int position = 1; position <= 10; ++position) items.push_back({memberBookmark(position), K::Bookmark, 4});
    return items;
}

// Every budget item adds the same two values: 12 for its amount field and 0 for its note field.
std::vector<FieldItem> collectFields() {
    std::vector<FieldItem> fields = kNamedFields;
    for (const BudgetItem& budget : BudgetItemTable) {
        fields.push_back({"budget" + std::to_string(budget.n), 12, false});
        fields.push_back({"bgt_desc" + std::to_string(budget.n), 0, false});
    }
    return fields;
}

// The row number is computed before the two pushes, so the first label gives 0/2+1 = 1 and the
// third gives 2/2+1 = 2. Names run from txtReg_Label1 and txtReg_Cell1 to 8, and the last row's
// top is 7 × 13 = 91.
std::vector<FloatingBox> collectRegistrationBoxes() {
    std::vector<FloatingBox> boxes;
    double top = 0;
    for (const char* label : kRegistrationLabels) {
        std::string row = std::to_string(boxes.size() / 2 + 1);
        boxes.push_back({"txtReg_Label" + row, label, kGridLeft, top, kGridLabelWidth, kGridRowHeight});
        boxes.push_back({"txtReg_Cell" + row, "", kGridLeft + kGridLabelWidth, top, kGridCellWidth, kGridRowHeight});
        top += kGridRowHeight;
    }
    return boxes;
}

// Scans in order and returns the first match, or nullptr when none matches. The pointer stays
// valid for as long as the vector does, and every vector passed here is static.
template <typename T>
const T* findByName(const std::vector<T>& items, const std::string& name) {
    auto found = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<SectionItem>& templateSections() { return kSections; }
const std::vector<ControlItem>& templateControls() { return kControls; }

// Built once on the first call, since initialisation of a function-local static runs once even
// across threads. Every later call returns the same vector.
const std::vector<FieldItem>& templateFields() {
    static const std::vector<FieldItem> fields = collectFields();
    return fields;
}

// The registration grid is likewise built once and shared by every cover written.
const std::vector<FloatingBox>& registrationBoxes() {
    static const std::vector<FloatingBox> boxes = collectRegistrationBoxes();
    return boxes;
}

const FloatingBox& tipBox() { return kTipBox; }

// Built on the first call. findItem therefore also sees the generated budget and member names.
const std::vector<TemplateItem>& templateItems() {
    static const std::vector<TemplateItem> items = collectItems();
    return items;
}

const TemplateItem* findItem(const std::string& name) { return findByName(templateItems(), name); }
const ControlItem* findControl(const std::string& name) { return findByName(kControls, name); }
const FieldItem* findField(const std::string& name) { return findByName(templateFields(), name); }

const std::vector<LayoutRow>& coverRows() { return kCoverRows; }
const std::vector<int>& basicInformationWidths() { return kBasicInformationWidths; }
const std::vector<LayoutRow>& basicInformationRows() { return kBasicInformationRows; }
const LayoutRow& memberTableHeader() { return kMemberTableHeader; }
const std::vector<int>& memberTableWidths() { return kMemberTableWidths; }
const std::vector<LayoutRow>& headCountRows() { return kHeadCountRows; }
const LayoutRow& budgetTableHeader() { return kBudgetTableHeader; }
const std::vector<int>& budgetTableWidths() { return kBudgetTableWidths; }
const std::vector<std::string>& checkPageLines() { return kCheckPageLines; }
const LayoutRow& checkTableHeader() { return kCheckTableHeader; }
const std::vector<int>& checkTableWidths() { return kCheckTableWidths; }
const std::vector<std::string>& signatureLines() { return kSignatureLines; }

// For example, position 2 gives "lblMmb_CName2", which names a control in kControls.
std::string memberLabel(int position) { return "lblMmb_CName" + std::to_string(position); }
// Positions 1 to 10 give the bookmarks that memberRows places and collectItems registers in
// section 4.
std::string memberBookmark(int position) { return "bkmPrt_MmbCName" + std::to_string(position); }

}  // namespace zarva::tmpl
