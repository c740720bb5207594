// A filled proposal in the older template, for the repair of old documents: its store in
// "lblPrj_XML1", the year printed "200", form fields, labels and body text filled in.
#include "samples/template/OlderSample.h"

#include "data/BudgetItemTable.h"

namespace zarva::tmpl {

namespace {

// One self-closing proposal element whose attributes, empty ones included, form the project record
// of the store; its requested amount of 32 equals the 21st budget amount, and its member counts
// and keyword lists repeat the ffdMmb_ and ffdDtl_ values given to the template.
const char* const kProposal =
    "<proposal prp_code='' prp_no='' psn_code='' org_code='' unit_code=''"
    " ctitle='南方红壤丘陵区小流域土壤侵蚀过程与植被恢复效应研究'"
    " etitle='Soil erosion processes and effects of vegetation restoration in small red-soil catchments'"
    " grant_type_id='面上项目' sub_grant_type_id='自由申请' grant_description='交叉学科'"
    " dis_no1='D0101' dis_no2='D01'"
    " ekeyword1='soil erosion' ekeyword2='vegetation restoration' ekeyword3='catchment hydrology'"
    " ekeyword4='' ekeyword5=''"
    " ckeyword1='土壤侵蚀' ckeyword2='植被恢复' ckeyword3='流域水文' ckeyword4='' ckeyword5=''"
    " ckeywords='土壤侵蚀;植被恢复;流域水文' ekeywords='soil erosion;vegetation restoration;catchment hydrology'"
    " lab_no='A1004' lab_name='亚热带生物资源保护国家重点实验室' lab_type='A'"
    " commence_date='2009-1-01' completion_date='2011-12-01' duration='' stat_year='' prp_nature='A'"
    " total_amount='' requested_amount='32'"
    " csummary='以南方红壤丘陵区三个典型小流域为对象，结合野外径流小区观测与模型模拟，揭示不同植被恢复阶段土壤侵蚀过程的变化规律。'"
    " esummary='Field plots and catchment models are combined to follow soil erosion through the stages of vegetation restoration.'"
    " cdeliverables='' edeliverables='' inv_no='5' senior_no='2' middle_no='1' junior_no='0' post_dr_no='0'"
    " dr_candidate_no='1' ms_candidate_no='1' no_of_unit='' status='' attached_file='' submit_date='2008-9-15'"
    " ack_date='' confirm_flag='' confirmed_by='' confirm_date='' comment='' version='1.003.128' />";

// Two organisation records: the first, with applicant_org 'A', is the applicant's own, and its
// org_no reappears in bmkDtl_thisOrgOrgCode; the second, with 'O', is the cooperating one behind
// bmkDtl_CoOrgCode1 and lblDtl_CoOrgCName1.
const char* const kOrganizations =
    "<organizations>"
    "<organization org_code='' org_no='51027501' applicant_org='A' cname='中山大学' ename='' nature_id='1'"
    " caddress='广州市新港西路135号' eaddress='' zip_code='510275' province='广东' city='' contact='陈立'"
    " fax='020-84110001' tel='020-84110000' email='office@sysu.edu.cn' http='www.sysu.edu.cn' ip_address=''"
    " registration_no='' registration_date='' bank_name='' bank_account='' role_description='主申请(依托)单位'"
    " belongto_code='0101' />"
    "<organization org_code='' org_no='51100001' applicant_org='O' cname='北京启明理工大学' ename='' nature_id='1'"
    " caddress='北京市学府路1号' eaddress='' zip_code='100000' province='北京' city='' contact='王明'"
    " fax='010-60007919' tel='010-60000000' email='office@qimingtech-beijing.edu.cn'"
    " http='www.qimingtech-beijing.edu.cn' ip_address='' registration_no='' registration_date='' bank_name=''"
    " bank_account='' role_description='其他(参与)单位' belongto_code='0101' />"
    "</organizations>";

// Three investigator records, each wrapping one person element; the first is the applicant whose
// details the bmkDtl_App values restate, and the other two match lblMmb_CName2 and lblMmb_CName3
// in order.
const char* const kInvestigators =
    "<investigators>"
    "<investigator psn_code='' ethnicity='01' nationality='' degree_year='1996' degree_type='1'"
    " degree_country_code='156' country_code='156' country_code_name='156:中国' academician='' post_doctor=''"
    " confirmed_by='' join_date='' status='' role_description='项目总体设计与组织' work_industry='土壤侵蚀与水土保持'"
    " aproved_preject='40571001' familiar_dis='D0101,D01' duration='8'>"
    "<person cname='李文华' fname='Li Wenhua' lname='' author_name='' gender='M' dob='1968-3-12' prof_title='011'"
    " org_code='中山大学' unit_code='地理科学与规划学院' staff_no='' id_type='1' id_no='440104196803120016'"
    " address='广州市新港西路135号' zip_code='510275' province='' city='' tel_work='020-84112233'"
    " tel_home='' mobile='13800000001' fax='020-84112234' email='liwh@sysu.edu.cn' http='' status='' />"
    "</investigator>"
    "<investigator psn_code='' ethnicity='01' nationality='' degree_year='2001' degree_type='1'"
    " degree_country_code='156' country_code='156' country_code_name='156:中国' academician='' post_doctor=''"
    " confirmed_by='' join_date='' status='' role_description='径流小区观测' work_industry='流域水文'"
    " aproved_preject='' familiar_dis='D0101' duration='6'>"
    "<person cname='陈晓明' fname='Chen Xiaoming' lname='' author_name='' gender='M' dob='1974-7-20' prof_title='012'"
    " org_code='中山大学' unit_code='地理科学与规划学院' staff_no='' id_type='1' id_no='440104197407200035'"
    " address='广州市新港西路135号' zip_code='510275' province='' city='' tel_work='020-84112235'"
    " tel_home='' mobile='' fax='' email='chenxm@sysu.edu.cn' http='' status='' />"
    "</investigator>"
    "<investigator psn_code='' ethnicity='03' nationality='' degree_year='2004' degree_type='1'"
    " degree_country_code='156' country_code='156' country_code_name='156:中国' academician='' post_doctor=''"
    " confirmed_by='' join_date='' status='' role_description='侵蚀模型模拟' work_industry='地理信息系统'"
    " aproved_preject='' familiar_dis='D0104' duration='6'>"
    "<person cname='王丽' fname='Wang Li' lname='' author_name='' gender='F' dob='1977-11-5' prof_title='022'"
    " org_code='北京启明理工大学' unit_code='' staff_no='' id_type='1' id_no='110108197711050028'"
    " address='北京市学府路1号' zip_code='100000' province='' city='' tel_work='010-60001234'"
    " tel_home='' mobile='' fax='' email='wangli@qimingtech-beijing.edu.cn' http='' status='' />"
    "</investigator>"
    "</investigators>";

// Amounts of the 24 budget items in table order; the sums agree and stay within the caps.
const BudgetEntry kBudget[] = {
    {"24.5", ""}, {"10", ""}, {"4", "土壤与水样测试"}, {"1", ""}, {"3", "野外观测差旅"}, {"1.5", "论文发表"},
    {"0.5", ""}, {"6", ""}, {"5.5", "试剂与耗材"}, {"0.5", ""}, {"5", ""}, {"5", "径流自记仪"}, {"0", ""},
    {"0", ""}, {"3.5", "合作单位模型研究"}, {"2", ""}, {"1.2", "参加国际会议"}, {"0.8", "邀请境外专家"},
    {"4", "研究生劳务"}, {"1.5", ""}, {"32", ""}, {"0", ""}, {"5", "学校配套"}, {"5", ""},
};

// The budget record as the check pass writes it, without its declaration, to stand inside the store.
std::string budgets() {
    // The lambda maps BudgetRecord's 1-based item number onto the array, so item 1 reads
    // kBudget[0].
    std::string record = BudgetRecord([](int n) { return kBudget[n - 1]; });
    // Everything before the prp_budgets element is cut off; if the record held no such tag, find
    // would return npos and substr would throw std::out_of_range.
    return record.substr(record.find("<prp_budgets"));
}

// Keys name template items, except ":decade", which a markup token reads with its colon; printed
// before the one-digit ffdPrj_Year value, its "200" completes the year. kStoreLabel maps to an
// empty string, so the store label's caption is emptied rather than taken from the inventory.
// "bkmpwd" holds one space, which the layout writer sets white at 1 point.
TemplateValues values() {
    TemplateValues v = {
        {":decade", "200"},
        {"bkmChk_Prompt", "(此页自动生成,打印后签字盖章)"},
        {"bkmpwd", " "},
        {"version", "1.003.128"},
        {kStoreLabel, ""},
        {"lblDtl_AppCName", "李文华"},
        {"lblDtl_ppsCName", "南方红壤丘陵区小流域土壤侵蚀过程与植被恢复效应研究"},
        {"lblDtl_thisOrgCName", "中山大学"},
        {"lblDtl_CoOrgCName1", "北京启明理工大学"},
        {"lblMmb_CName2", "陈晓明"},
        {"lblMmb_CName3", "王丽"},
        {"bmkDtl_Appgender", "男"},
        {"bmkDtl_AppBirthYear", "1968"},
        {"bmkDtl_AppBirthMonth", "3"},
        {"bmkDtl_AppNation", "汉族"},
        {"bmkDtl_AppProf", "教授"},
        {"bmkDtl_AppDegree", "博士"},
        {"bmkDtl_AppSpecialty", "土壤侵蚀与水土保持"},
        {"bmkDtl_AppDuration", "8"},
        {"bmkDtl_AppTel", "020-84112233"},
        {"bmkDtl_AppEmail", "liwh@sysu.edu.cn"},
        {"bmkDtl_ppsHelpType", "面上项目"},
        {"bmkDtl_ppsSecondtypenote", "自由申请"},
        {"bmkDtl_ppsDisno1", "D0101:自然地理学"},
        {"bmkDtl_ppsDisno2", "D01:地理学"},
        {"bmkDtl_thisOrgOrgCode", "51027501"},
        {"bmkDtl_CoOrgCode1", "51100001"},
        {"bkmPrt_AppCName", "李文华"},
        {"ffdPrj_Year", "8"},
        {"ffdPrj_Month", "9"},
        {"ffdPrj_Day", "15"},
        {"ffdDtl_ppsCKeyWords", "土壤侵蚀;植被恢复;流域水文"},
        {"ffdDtl_ppsEKeyWords", "soil erosion;vegetation restoration;catchment hydrology"},
        {"ffdDtl_ppsCsummary",
         "以南方红壤丘陵区三个典型小流域为对象，结合野外径流小区观测与模型模拟，揭示不同植被恢复阶段土壤侵蚀过程的变化规律。"},
        {"ffdDtl_ppsEsummary",
         "Field plots and catchment models are combined to follow soil erosion through the stages of vegetation "
         "restoration."},
        {"ffdMmb_TotalNo", "5"},
        {"ffdMmb_seniorno", "2"},
        {"ffdMmb_middle_no", "1"},
        {"ffdMmb_juniorno", "0"},
        {"ffdMmb_postdrno", "0"},
        {"ffdMmb_drcanno", "1"},
        {"ffdMmb_mscanno", "1"},
    };
    // BudgetItemTable supplies each item's number n, and kBudget is read at n - 1, so the array
    // needs an entry for every number the table holds.
    for (const BudgetItem& item : BudgetItemTable) {
        // Item 3, for example, sets budget3 to "4" and bgt_desc3 to the third entry's remark;
        // entries without a remark give an empty description.
        v["budget" + std::to_string(item.n)] = kBudget[item.n - 1].amount;
        v["bgt_desc" + std::to_string(item.n)] = kBudget[item.n - 1].remark;
    }
    return v;
}

}  // namespace

std::string olderSampleStore() {
    // The root element's attributes are fixed, and the four records follow in this order with no
    // whitespace between them.
    return std::string("<data checked='0' doctype='KQRFProposal2005' version='1.0.0'>") + kProposal + kOrganizations +
           kInvestigators + budgets() + "</data>";
}

TemplateContent olderSampleContent() {
    // The body lists paragraph texts in order, headings included; olderStore is the store from
    // olderSampleStore with the marker string "[@@KQRF]" directly before and after it.
    return {.values = values(),
            .body = {"（一）立项依据与研究内容",
                     "南方红壤丘陵区降雨集中、土层浅薄，坡耕地与疏林地的土壤侵蚀长期制约区域生态安全。"
                     "近二十年的植被恢复工程显著改变了坡面产流产沙条件，但恢复阶段与侵蚀过程之间的定量关系尚不清楚。",
                     "本项目拟在三个典型小流域布设径流小区，连续观测降雨、径流与泥沙，建立分阶段的侵蚀过程模型。",
                     "（二）研究基础与工作条件",
                     "申请人所在团队在该区域开展水土保持研究十余年，已积累长序列观测资料并建有野外观测站。"},
            .olderStore = "[@@KQRF]" + olderSampleStore() + "[@@KQRF]"};
}

}  // namespace zarva::tmpl
