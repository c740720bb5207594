// Lifting the check-protection of the filled sample: the applicant's password, MasterPassword,
// a wrong password and a cancel.
#include "controller/MasterPassword.h"
#include "platform/word/dispatch/FaultInjectingDispatch.h"
#include "tests/controller/FilledProposal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zarva {
namespace {

using Strings = std::vector<std::string>;
using word::dispatch::FaultPlan;

// Wraps the document's object so that accessing the named member fails, as set out by a one-entry
// fault plan. All other members still reach the same document object.
com::Dispatch failingOn(const com::Dispatch& document, const std::string& member)
{
    const auto plan = std::make_shared<FaultPlan>();
    plan->add({.member = member});
    return com::Dispatch(word::dispatch::FaultInjectingDispatch::wrap(document.object(), plan));
}

class UnprotectTest : public test::FilledProposalTest {
protected:
    // Each test starts from the filled sample made check-protected with "pass1234", with section 9
    // unprotected beforehand.
    void SetUp() override
    {
        setSectionProtected(9, false);
        checkProtect("pass1234");
    }

    // The state that a failed or cancelled unprotect must leave behind: the flag is still "1" in
    // the store, the button still offers to unprotect, the budget field is still disabled, and
    // sections and the document are still protected.
    void expectCheckProtected()
    {
        EXPECT_TRUE(controller->isCheckProtected(document));
        EXPECT_EQ(test::caption(document, "cmdProtectBakBak"), "解除保护");
        EXPECT_FALSE(fieldEnabled("budget2"));
        EXPECT_TRUE(sectionProtected(7));
        EXPECT_EQ(stored("data@checked"), "1");
        EXPECT_TRUE(test::isProtected(document));
    }
};

TEST_F(UnprotectTest, ThePasswordSetOrMasterPasswordLiftsTheProtection)
{
    // Each password runs on its own fresh sample, because unprotecting changes the document. A
    // leading blank before the set password is still accepted.
    for (const std::string& password : {std::string("pass1234"), std::string(MasterPassword), std::string(" pass1234")}) {
        SCOPED_TRACE(password);
        test::FilledProposal fresh;
        fresh.setSectionProtected(9, false);
        fresh.checkProtect("pass1234");
        // The last section is left alone in both directions, whatever its state.
        fresh.setSectionProtected(9, true);
        fresh.prompts.passwords.push_back(password);
        const std::string before = fresh.savedBytes();

        // On a check-protected document, ClickButton asks for the password rather than running the
        // check.
        fresh.controller->ClickButton(fresh.document);

        EXPECT_EQ(fresh.messages.texts(), Strings{"解除保护成功"});
        EXPECT_EQ(fresh.prompts.asked, Strings{"askPassword"});
        EXPECT_NE(fresh.savedBytes(), before);
        EXPECT_FALSE(fresh.controller->isCheckProtected(fresh.document));
        EXPECT_EQ(test::caption(fresh.document, "CmdProtecBB"), "检查保护");
        EXPECT_EQ(test::caption(fresh.document, "cmdProtectBakBak"), "检查保护");
        EXPECT_TRUE(fresh.fieldEnabled("budget2"));
        EXPECT_TRUE(fresh.fieldEnabled("ffdPrj_Year"));
        EXPECT_FALSE(fresh.fieldEnabled("ffdDtl_ppsCKeyWords")) << "filled by the system, it stays disabled";
        EXPECT_FALSE(fresh.sectionProtected(7));
        EXPECT_FALSE(fresh.sectionProtected(8));
        EXPECT_TRUE(fresh.sectionProtected(9));
        // The checked flag returns to "0", while the doctype is left as it was.
        EXPECT_EQ(fresh.stored("data@checked"), "0");
        EXPECT_EQ(fresh.stored("data@doctype"), "KQRFDarirezu2013");
        EXPECT_EQ(test::bookmarkText(fresh.document, "bmkPrj_ctitle"), "");
        EXPECT_TRUE(fresh.document.get("Shapes").call("Item", {17}).get("Visible").toBool()) << "the tip is shown";
        EXPECT_TRUE(test::isProtected(fresh.document));
    }
}

TEST_F(UnprotectTest, WrongPasswordKeepsTheDocumentCheckProtected)
{
    // Differs from the set password in its last character only.
    prompts.passwords.push_back("pass1235");

    controller->ClickButton(document);

    EXPECT_EQ(messages.texts(), Strings{"密码不正确!"});
    expectCheckProtected();
}

TEST_F(UnprotectTest, CancelChangesNothing)
{
    // The answer "NULL" is what this test uses as a cancelled prompt; no message at all may
    // follow.
    prompts.passwords.push_back("NULL");

    controller->UnProtect(document);

    EXPECT_TRUE(messages.texts().empty());
    expectCheckProtected();
}

TEST_F(UnprotectTest, CheckProtectedDocumentIsCheckedAgainOnlyAfterUnprotecting)
{
    prompts.passwords.push_back(std::string(MasterPassword));
    controller->ClickButton(document);
    setField("budget20", "4.5");
    // Cleared so that only the second click's messages are compared.
    messages.shown.clear();

    // Now that the document is unprotected, the click runs the check. The check fails on budget20
    // and does not check-protect the document again.
    controller->ClickButton(document);

    EXPECT_EQ(messages.texts(), Strings{"管理费不能超过5%!"});
    EXPECT_FALSE(controller->isCheckProtected(document));
}

TEST_F(UnprotectTest, FailuresAreShownWithTheirPlaceAndLeaveTheDocumentProtected)
{
    prompts.passwords.push_back("pass1234");
    // The fault hits ProtectedForForms during UnProtect. One message reports it with this prefix,
    // and the real document stays protected.
    controller->UnProtect(failingOn(document, "ProtectedForForms"));
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].starts_with("Call UnProtectError Msg:")) << messages.texts()[0];
    EXPECT_TRUE(test::isProtected(document));

    // A button that cannot be read counts as checked, so that the button offers to unprotect.
    messages.shown.clear();
    EXPECT_TRUE(controller->isCheckProtected(failingOn(document, "CmdProtecBB")));
    ASSERT_EQ(messages.texts().size(), 1u);
    // The prefix names the operation in which the read failed.
    EXPECT_TRUE(messages.texts()[0].starts_with("Call Protect.isCheckProtectedError Msg:")) << messages.texts()[0];
}

} // namespace
} // namespace zarva
