// The check pass on the sample template filled with the sample proposal: what a clean check locks
// and writes, and where each failing check leaves the applicant.
#include "controller/CheckProtectNames.h"
#include "data/EncodePassword.h"
#include "platform/word/dispatch/FaultInjectingDispatch.h"
#include "tests/controller/FilledProposal.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <utility>
#include <vector>

namespace zarva {
namespace {

using test::FilledProposalTest;
using word::dispatch::FaultPlan;
using Strings = std::vector<std::string>;

using CheckAndProtectTest = FilledProposalTest;

// Section 9 is unprotected first, so the assertion below shows that the check leaves that section
// as it finds it.
TEST_F(CheckAndProtectTest, CleanCheckLocksTheDocumentAndSavesIt)
{
    setSectionProtected(9, false);
    // The surrounding spaces are trimmed before use: the bkmpwd bookmark must hold the encoding of
    // "pass1234".
    prompts.newPasswords.push_back("  pass1234 ");
    const std::string before = savedBytes();

    // On a document that is not yet check-protected, the button runs the check.
    controller->ClickButton(document);

    EXPECT_EQ(messages.texts(), Strings{"检查保护成功"});
    EXPECT_EQ(prompts.asked, Strings{"askNewPassword"});
    EXPECT_NE(savedBytes(), before);
    // What was saved is what is checked below.
    document = test::openDocument(path);
    const com::Dispatch fields = document.get("FormFields");
    // Form fields are indexed from 1; after a clean check every one of them is disabled.
    for (long n = 1, count = fields.get("Count").toInt(); n <= count; ++n)
        EXPECT_FALSE(fields.call("Item", {n}).get("Enabled").toBool()) << fields.call("Item", {n}).get("Name").toText();
    EXPECT_TRUE(sectionProtected(7));
    EXPECT_TRUE(sectionProtected(8));
    EXPECT_FALSE(sectionProtected(9)) << "the last section is left alone";
    EXPECT_EQ(test::caption(document, "CmdProtecBB"), "解除保护");
    EXPECT_EQ(test::caption(document, "cmdProtectBakBak"), "解除保护");
    EXPECT_TRUE(controller->isCheckProtected(document));
    EXPECT_TRUE(test::isProtected(document));

    EXPECT_EQ(stored("data@checked"), "1");
    EXPECT_EQ(stored("data@doctype"), "KQRFDarirezu2013");
    EXPECT_EQ(stored("data@version"), "1.0.0");
    const std::pair<const char*, const char*> attributes[] = {
        {"submit_date", "2013-3-15"}, {"requested_amount", "80.00"}, {"inv_no", "10"},  {"senior_no", "3"},
        {"middle_no", "3"},           {"junior_no", "1"},            {"post_dr_no", "1"}, {"dr_candidate_no", "1"},
        {"ms_candidate_no", "1"},
    };
    for (const auto& [attribute, value] : attributes)
        EXPECT_EQ(stored("data/proposal@" + std::string(attribute)), value) << attribute;
    EXPECT_EQ(stored("data/proposal@csummary"), test::formFieldResult(document, "ffdDtl_ppsCsummary"));
    EXPECT_EQ(stored("data/proposal@esummary"), test::formFieldResult(document, "ffdDtl_ppsEsummary"));
    // Budget amounts are stored with two decimals.
    EXPECT_EQ(stored("data/prp_budgets/prp_budget[2]@amount"), "25.50");
    EXPECT_EQ(stored("data/prp_budgets/prp_budget[24]@remark"), "其他来源合计");

    // The sample proposal's version was 1.004.517: the counter goes up, the last group is random.
    const std::string version = stored("data/proposal@version");
    // The middle group of the version is a counter: 004 becomes 005. The last three digits are
    // random, so only their shape is checked.
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(1\.005\.\d{3})"))) << version;
    EXPECT_EQ(test::bookmarkText(document, "version"), version);
    EXPECT_EQ(test::bookmarkText(document, "bkmpwd"), EncodePassword("pass1234", kPasswordKey));
    EXPECT_EQ(test::bookmarkText(document, "bmkPrj_ctitle"), "青藏高原东缘冰川消融对流域水文过程的影响机制");
    EXPECT_FALSE(document.get("Shapes").call("Item", {17}).get("Visible").toBool()) << "the tip is hidden";
}

// Each case gets a fresh FilledProposal, so a field changed in one case cannot affect the next.
TEST_F(CheckAndProtectTest, EachFailingCheckShowsItsMessageWithTheCursorOnTheFaultAndSavesNothing)
{
    const std::string kTotalTooSmall =
        "项目组总人数不能小于项目申请人与参与人数之和，请修改[高级、中级、初级、博士后、博士生、硕士生]";
    struct Case {
        std::vector<std::pair<std::string, std::string>> fields; // written before the check
        std::string label;                                       // its caption emptied
        std::string message;
        std::string cursor; // the form field; empty: the start of page 2
    };
    const std::vector<Case> cases{
        {{{"ffdPrj_Year", ""}}, "", "请输入正确的填表日期!", "ffdPrj_Year"},
        {{{"ffdPrj_Month", "13"}}, "", "请输入正确的填表日期!", "ffdPrj_Year"},
        {{{"ffdPrj_Month", "2"}, {"ffdPrj_Day", "29"}}, "", "请输入正确的填表日期!", "ffdPrj_Year"},
        {{}, "lblDtl_AppCName", "请输入项目申请人详细信息!", ""},
        {{}, "lblDtl_thisOrgCName", "请输入依托单位详细信息!", ""},
        {{}, "lblDtl_ppsCName", "请输入申请项目详细信息!", ""},
        {{{"ffdDtl_ppsCsummary", "　"}}, "", "请输入项目中文摘要信息!", "ffdDtl_ppsCsummary"},
        {{{"ffdDtl_ppsCsummary", test::repeated("汉", 401)}}, "", "输入的项目中文摘要字数不能超过400个汉字!!",
         "ffdDtl_ppsCsummary"},
        {{{"ffdDtl_ppsEsummary", ""}}, "", "请输入项目英文摘要信息!", "ffdDtl_ppsEsummary"},
        {{{"ffdDtl_ppsEsummary", std::string(3001, 'e')}}, "", "输入的项目英文摘要字数不能超过3000个字符!!",
         "ffdDtl_ppsEsummary"},
        {{{"budget5", "9.x"}}, "", "经费预算必须为数字", "budget5"},
        {{{"budget7", "."}}, "", "经费预算必须为数字", "budget7"},
        {{{"budget24", "-0.5"}}, "", "经费预算必须大于等于0!", "budget24"},
        {{{"budget2", "0"}}, "", "科研业务费必须大于0!", "budget3"},
        {{{"budget2", ""}}, "", "科研业务费必须大于0!", "budget3"},
        // 面上项目 caps management at 5 %, labour and international cooperation at 15 % of 80.00.
        {{{"budget16", "12.0001"}}, "", "国际合作费不能超过15%!", "budget16"},
        {{{"budget19", "12.00005"}}, "", "劳务费不能超过15%!", "budget19"},
        {{{"budget20", "4.01"}}, "", "管理费不能超过5%!", "budget20"},
        {{{"ffdMmb_seniorno", "x"}, {"ffdMmb_TotalNo", "9"}}, "", kTotalTooSmall, "ffdMmb_seniorno"},
        {{{"ffdMmb_seniorno", "x"}, {"ffdMmb_TotalNo", ""}}, "", kTotalTooSmall, "ffdMmb_seniorno"},
        {{{"ffdMmb_juniorno", "0"}}, "", kTotalTooSmall, "ffdMmb_seniorno"},
        {{{"ffdMmb_postdrno", "1.5"}}, "", "输入的项目组成员人数必须为整数!", "ffdMmb_postdrno"},
        {{{"ffdMmb_seniorno", "12"}, {"ffdMmb_mscanno", "-1"}}, "", "输入的项目组成员人数不能小于零!",
         "ffdMmb_mscanno"},
    };
    // Every failure must show exactly one message and ask for no password. It must leave the store
    // caption, the button caption, the enabled fields, the protection and the file's bytes as they
    // were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " " + (c.fields.empty() ? c.label : c.fields.front().first));
        test::FilledProposal fresh;
        for (const auto& [field, value] : c.fields) fresh.setField(field, value);
        if (!c.label.empty()) fresh.setCaption(c.label, "[在此录入修改]");
        const std::string store = test::caption(fresh.document, "lblPrj_XML");
        const std::string before = fresh.savedBytes();

        fresh.controller->ClickButton(fresh.document);

        EXPECT_EQ(fresh.messages.texts(), Strings{c.message});
        EXPECT_TRUE(fresh.prompts.asked.empty());
        if (c.cursor.empty())
            EXPECT_EQ(fresh.cursor(), fresh.sectionStart(2));
        else
            EXPECT_TRUE(fresh.cursorIn(c.cursor)) << fresh.cursor();
        EXPECT_EQ(test::caption(fresh.document, "lblPrj_XML"), store);
        EXPECT_EQ(test::caption(fresh.document, "CmdProtecBB"), "检查保护");
        EXPECT_TRUE(fresh.fieldEnabled("budget2"));
        EXPECT_TRUE(test::isProtected(fresh.document));
        EXPECT_EQ(fresh.savedBytes(), before);
    }
}

// Everything here is exactly at a limit. The Chinese summary is stored as 400 characters of three
// UTF-8 bytes each.
TEST_F(CheckAndProtectTest, SummariesAndCapsPassRightAtTheirLimits)
{
    setField("ffdDtl_ppsCsummary", test::repeated("汉", 400));
    setField("ffdDtl_ppsEsummary", std::string(3000, 'e'));
    // 4.0000004 × 100 and 80 × 5 both read 400.0000 once rounded to four decimals.
    setField("budget20", "4.0000004");
    checkProtect("pass1234");
    EXPECT_EQ(stored("data/proposal@csummary").size(), 400u * 3);
}

// The prompt answer "NULL" stands for a cancelled dialog.
TEST_F(CheckAndProtectTest, CancelledPasswordLeavesTheDocumentEditableWithTheStoreWritten)
{
    setField("ffdMmb_juniorno", "");
    setField("ffdMmb_postdrno", "3");
    // The sample's counts sum to 10. Emptying the junior count (1 becomes 0) and raising the
    // post-doctoral count from 1 to 3 gives 11, which is written to the total field and to inv_no.
    prompts.newPasswords.push_back("NULL");
    const std::string before = savedBytes();

    controller->ClickButton(document);

    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(savedBytes(), before);
    EXPECT_FALSE(controller->isCheckProtected(document));
    EXPECT_TRUE(fieldEnabled("budget2"));
    EXPECT_FALSE(sectionProtected(7));
    EXPECT_TRUE(test::isProtected(document));
    // The store and the recounted total are all that changed.
    EXPECT_EQ(stored("data@checked"), "0");
    EXPECT_EQ(stored("data/proposal@submit_date"), "2013-3-15");
    EXPECT_EQ(stored("data/proposal@junior_no"), "");
    EXPECT_EQ(stored("data/proposal@post_dr_no"), "3");
    EXPECT_EQ(stored("data/proposal@inv_no"), "11");
    EXPECT_EQ(test::formFieldResult(document, "ffdMmb_TotalNo"), "11");
    EXPECT_EQ(test::bookmarkText(document, "bkmpwd"), " ");
}

// With counts 1, 2, 0, empty, 1 and 1, the sum is 5, and it replaces any total, even a non-number
// such as "五". A case holding -1, "x" or 0.5 keeps the total at 3.
TEST_F(CheckAndProtectTest, RecountTakesTheSumOnlyWhenEveryCategoryIsAWholeNumber)
{
    struct Case {
        Strings categories; // senior, middle, junior, post-doctoral, doctoral, master's candidates
        std::string total;
        std::string recounted;
    };
    const Case cases[] = {
        {{"1", "2", "0", "", "1", "1"}, "3", "5"},
        {{"1", "2", "0", "", "1", "1"}, "5", "5"},
        {{"1", "2", "0", "", "1", "1"}, "", "5"},
        {{"1", "2", "0", "", "1", "1"}, "五", "5"},
        {{"1", "2", "0", " ", "-1", "1"}, "3", "3"},
        {{"1", "2", "x", "", "1", "1"}, "3", "3"},
        {{"1", "2", "0.5", "", "1", "1"}, "3", "3"},
    };
    const char* fields[] = {"ffdMmb_seniorno", "ffdMmb_middle_no", "ffdMmb_juniorno",
                            "ffdMmb_postdrno", "ffdMmb_drcanno",   "ffdMmb_mscanno"};
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.categories.size(); ++i) setField(fields[i], c.categories[i]);
        setField("ffdMmb_TotalNo", c.total);
        // Recounting leaves the document protected.
        controller->RecountMembers(document);
        EXPECT_EQ(test::formFieldResult(document, "ffdMmb_TotalNo"), c.recounted) << c.total;
        EXPECT_TRUE(test::isProtected(document));
    }
}

// CheckAndProtected returns 255 on failure and 1 on success.
TEST_F(CheckAndProtectTest, RecountedTotalIsCheckedAndStaysAfterTheFailure)
{
    const char* counts[][2] = {{"ffdMmb_seniorno", "1"}, {"ffdMmb_middle_no", "2"}, {"ffdMmb_juniorno", "0"},
                               {"ffdMmb_postdrno", ""},  {"ffdMmb_drcanno", "1"},   {"ffdMmb_mscanno", "1"},
                               {"ffdMmb_TotalNo", "3"}};
    for (const auto& [field, value] : counts) setField(field, value);

    EXPECT_EQ(controller->CheckAndProtected(document), 255);

    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].starts_with("项目组总人数不能小于"));
    // The total field keeps the recounted 5 after the failure, while the store still holds the
    // sample's 10, because a failing check writes no store.
    EXPECT_EQ(test::formFieldResult(document, "ffdMmb_TotalNo"), "5");
    EXPECT_EQ(stored("data/proposal@inv_no"), "10");
}

// The button saves after every unprotect, whatever its outcome, and after a successful check only;
// a save that fails is not reported, the protection being in place already.
TEST_F(CheckAndProtectTest, ButtonSavesAfterUnprotectAndAfterASuccessfulCheckIgnoringAFailingSave)
{
    struct Case {
        const char* what;
        bool checkedFirst;       // the document is check-protected before the click
        std::string budget2;     // empty: as filled
        std::string answer;      // of the password dialog the click shows, if any
        Strings messages;
        std::size_t saves;
    };
    // For a check-protected document, the click unprotects and saves once whatever the password
    // answer. For an unprotected one, only a successful check saves.
    const Case cases[] = {
        {"a successful check", false, "", "pass1234", {"检查保护成功"}, 1},
        {"a cancelled check", false, "", "NULL", {}, 0},
        {"a failed check", false, "0", "", {"科研业务费必须大于0!"}, 0},
        {"a wrong password", true, "", "pass1235", {"密码不正确!"}, 1},
        {"a cancelled unprotect", true, "", "NULL", {}, 1},
        {"the right password", true, "", "pass1234", {"解除保护成功"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FilledProposal fresh;
        // The protection is set up before the proxy is wrapped, so its own save is not counted.
        if (c.checkedFirst) fresh.checkProtect("pass1234");
        if (!c.budget2.empty()) fresh.setField("budget2", c.budget2);
        // The answer goes to the unprotect queue or to the new-password queue, depending on which
        // dialog the click shows.
        if (!c.answer.empty()) (c.checkedFirst ? fresh.prompts.passwords : fresh.prompts.newPasswords).push_back(c.answer);
        const auto plan = std::make_shared<FaultPlan>();
        plan->add({.member = "Save", .andAfter = true});
        const com::Dispatch failing(word::dispatch::FaultInjectingDispatch::wrap(fresh.document.object(), plan));

        fresh.controller->ClickButton(failing);

        EXPECT_EQ(fresh.messages.texts(), c.messages);
        // The plan counts the Save calls that reached the proxy.
        EXPECT_EQ(plan->count("Save"), c.saves);
        EXPECT_TRUE(test::isProtected(fresh.document));
    }
}

// Only the second Enabled put fails. Field 2 stays enabled, the check still reports success, and
// one Enabled call per field shows that none was skipped.
TEST_F(CheckAndProtectTest, AFieldThatRefusesToBeLockedDoesNotStopTheOthers)
{
    prompts.newPasswords.push_back("pass1234");
    const auto plan = std::make_shared<FaultPlan>();
    plan->add({.member = "Enabled", .kind = FaultPlan::Kind::Put, .occurrence = 2});
    const com::Dispatch failing(word::dispatch::FaultInjectingDispatch::wrap(document.object(), plan));

    EXPECT_EQ(controller->CheckAndProtected(failing), 1);

    EXPECT_EQ(messages.texts(), Strings{"检查保护成功"});
    const com::Dispatch fields = document.get("FormFields");
    const long count = fields.get("Count").toInt();
    ASSERT_GT(count, 3);
    for (long n = 1; n <= count; ++n)
        EXPECT_EQ(fields.call("Item", {n}).get("Enabled").toBool(), n == 2) << n;
    EXPECT_EQ(plan->count("Enabled"), static_cast<std::size_t>(count));
}

// A failing put of ProtectedForForms is shown with its place in the message, and CheckAndProtected
// returns 255.
TEST_F(CheckAndProtectTest, OtherFailuresAreShownWithTheirPlaceAndLeaveTheDocumentProtected)
{
    prompts.newPasswords.push_back("pass1234");
    const auto plan = std::make_shared<FaultPlan>();
    plan->add({.member = "ProtectedForForms", .kind = FaultPlan::Kind::Put});
    const com::Dispatch failing(word::dispatch::FaultInjectingDispatch::wrap(document.object(), plan));

    EXPECT_EQ(controller->CheckAndProtected(failing), 255);

    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].starts_with("Call CheckAndProtectedError Msg:")) << messages.texts()[0];
    EXPECT_TRUE(test::isProtected(document));
}

} // namespace
} // namespace zarva
