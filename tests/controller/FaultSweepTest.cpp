// Every host call of a fill or a render failing in turn: the document ends protected again and the
// failure is reported where its operation reports it.
#include "controller/Protect.h"

#include "controller/StoreCaption.h"
#include "data/CodeTables.h"
#include "platform/word/dispatch/FaultInjectingDispatch.h"
#include "tests/controller/ProposalTemplate.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarva {
namespace {

using test::MessageRecorder;
using word::dispatch::FaultPlan;

constexpr const char* kInjected = "injected failure";

// Small enough that a fill makes a few hundred host calls; it still has every kind of record.
constexpr const char* kSmallProposal =
    "<data checked='0' doctype='KQRFProposal2005' version='1.0.0'>"
    "<proposal ctitle='冰川' grant_type_id='面上项目' dis_no1='D0101' lab_no='D4003' lab_name='实验室' lab_type='D'"
    " Research_direction='D0101R01:气候与水文地理' requested_amount='20' submit_date='2013-5-7' csummary='摘要'"
    " version='1.000.001'/>"
    "<organizations><organization org_no='51100001' cname='北京启明理工大学'/>"
    "<organization org_no='51100002' cname='北京致远师范学院'/></organizations>"
    "<investigators><investigator ethnicity='01' country_code_name='156:中国' duration='10'>"
    "<person cname='周文博' gender='M' dob='1968-5-3' prof_title='011'/></investigator>"
    "<investigator duration='8'><person cname='林思远' gender='F' dob='1972-11-20'/></investigator></investigators>"
    "<prp_budgets><prp_budget amount='1' remark='a'/></prp_budgets></data>";

// What a run showed and how it ended.
struct Outcome {
    std::vector<std::string> messages;
    std::optional<std::string> raised;
    bool protectedAfter = false;
    bool sourceProtectedAfter = true; // the older document of a repair
};

test::TemplateOptions olderOptions()
{
    test::TemplateOptions older;
    older.olderStoreLabel = true;
    older.olderStoreCaption = storeCaption(kSmallProposal);
    older.bodyText = "旧正文";
    return older;
}

class FaultSweepTest : public ::testing::Test {
protected:
    void SetUp() override { resetCodeTables(); }

    // Runs `operation` on a fresh copy of the template reached through a fault-injecting proxy; with
    // `repair`, after collecting an older document with the same controller.
    template <class Operation>
    Outcome run(const std::shared_ptr<FaultPlan>& plan, Operation operation, bool repair = false)
    {
        const com::Dispatch document = test::openDocument(templatePackage, folder.file("run.docx"));
        Protect controller(document);
        const com::Dispatch older = test::openDocument(olderPackage, folder.file("older.docx"));
        if (repair) controller.GetRepairXML(older);
        const com::Dispatch proxy(word::dispatch::FaultInjectingDispatch::wrap(document.object(), plan));
        Outcome outcome;
        MessageRecorder messages;
        try {
            operation(controller, proxy);
        } catch (const std::exception& error) {
            outcome.raised = error.what();
        }
        outcome.messages = messages.texts();
        outcome.protectedAfter = test::isProtected(document);
        outcome.sourceProtectedAfter = test::isProtected(older);
        return outcome;
    }

    // Fails every call of the operation in turn, from call `first` on (see repairCalls).
    template <class Operation>
    void sweep(Operation operation, bool repair = false)
    {
        const auto baseline = std::make_shared<FaultPlan>();
        const Outcome clean = run(baseline, operation, repair);
        ASSERT_TRUE(clean.messages.empty()) << clean.messages.front();
        ASSERT_FALSE(clean.raised);
        const std::vector<FaultPlan::Call> calls = baseline->calls();
        ASSERT_GT(calls.size(), 50u);
        for (std::size_t i = repair ? repairCalls(calls) : 0; i < calls.size(); ++i) {
            const FaultPlan::Call& call = calls[i];
            SCOPED_TRACE("call " + std::to_string(i) + ": " + call.member + " #" + std::to_string(call.occurrence));
            const auto plan = std::make_shared<FaultPlan>();
            plan->add(FaultPlan::failing(call, com::E_FAIL, kInjected));
            const Outcome outcome = run(plan, operation, repair);
            check(call, outcome);
            EXPECT_TRUE(outcome.sourceProtectedAfter);
        }
    }

    // Where the body transfer begins: after the last form-field write. Everything before it is the
    // plain fill, which its own sweep covers.
    static std::size_t repairCalls(const std::vector<FaultPlan::Call>& calls)
    {
        std::size_t first = 0;
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].member == "Result" && calls[i].kind == FaultPlan::Kind::Put) first = i + 1;
        return first;
    }

    static void check(const FaultPlan::Call& call, const Outcome& outcome)
    {
        EXPECT_TRUE(outcome.protectedAfter);
        if (outcome.raised) {
            EXPECT_NE(outcome.raised->find(kInjected), std::string::npos) << *outcome.raised;
        }
        for (const std::string& message : outcome.messages) EXPECT_TRUE(isReport(message)) << message;
        const std::string& member = call.member;
        if (member == "Caption" && call.kind == FaultPlan::Kind::Put) {
            EXPECT_EQ(outcome.messages, std::vector<std::string>{"运行错误：CDomcument\\SetLabelCaption\\插入标签错误"});
        }
        if (member == "lblDtl_AppCName" || member.starts_with("lblMmb_CName")) {
            EXPECT_EQ(outcome.messages.size(), 1u);
        }
        if (member == "lblDtl_ppsCName") {
            ASSERT_EQ(outcome.messages.size(), 1u);
            EXPECT_TRUE(outcome.messages[0].starts_with("Call Protect.writeProposalToWordError Msg:"));
        }
        if (member == "lblPrj_XML" || member == "lblDtl_thisOrgCName" || member.starts_with("lblDtl_CoOrgCName")) {
            EXPECT_TRUE(outcome.raised);
            EXPECT_TRUE(outcome.messages.empty());
        }
    }

    // The reports the Parts give the operations a fill runs through.
    static bool isReport(const std::string& message)
    {
        return message == "运行错误：CDomcument\\SetLabelCaption\\插入标签错误" ||
               message == "Document.SetMemberTable\\插入表格出错！" ||
               (message.find(kInjected) != std::string::npos &&
                (message.starts_with("Call Protect.writePersonToWordError Msg:") ||
                 message.starts_with("Call Protect.writeProposalToWordError Msg:") ||
                 message.starts_with("Call Protect.writeFirstPageContentError Msg:") ||
                 message.starts_with("Call Protect.writeBlankFirstPageError Msg:")));
    }

    test::ProposalFolder folder;
    const word::Package templatePackage = test::proposalTemplate();
    const word::Package olderPackage = test::proposalTemplate(olderOptions());
};

TEST_F(FaultSweepTest, InitDoc)
{
    sweep([](Protect& controller, const com::Dispatch& document) { controller.initDoc(kSmallProposal, document); });
}

TEST_F(FaultSweepTest, BodyTransferOfARepair)
{
    sweep([](Protect& controller, const com::Dispatch& document) { controller.initDoc(kSmallProposal, document); },
          true);
}

TEST_F(FaultSweepTest, BlankCoverPage)
{
    sweep([](Protect& controller, const com::Dispatch& document) {
        try {
            controller.writeBlankFirstPage(document);
        } catch (const std::exception&) {
            // Raised again after being shown; the sweep checks what was shown.
        }
    });
}

} // namespace
} // namespace zarva
