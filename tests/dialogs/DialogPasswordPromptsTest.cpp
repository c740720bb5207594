// The controller's password prompts answered by the real dialogs: each prompt hands back what the
// form leaves in txtPWD, and the check-and-protect button works through them end to end.
#include "dialogs/DialogPasswordPrompts.h"

#include "data/EncodePassword.h"
#include "tests/controller/FilledProposal.h"
#include "tests/dialogs/PasswordFormRun.h"

#include <gtest/gtest.h>

using namespace zarva;
using ui::Action;

namespace {

using Strings = std::vector<std::string>;

// Runs `ask` under a script of one dialog and the message boxes after it; returns its answer.
template <typename Ask>
std::string answered(Ask ask, const char* form, std::vector<Action> actions)
{
    // The driver plays the form's actions when the dialog opens, and finish() returns any script
    // failures as text.
    ui::DialogDriver driver({ui::DialogEvent{form, std::move(actions)}});
    const std::string answer = ask();
    EXPECT_EQ(driver.finish(), Strings{}) << form;
    return answer;
}

TEST(DialogPasswordPromptsTest, EachPromptHandsBackTheTextOfItsDialog)
{
    DialogPasswordPrompts prompts;
    const auto askNew = [&] { return prompts.askNewPassword(); };
    const auto ask = [&] { return prompts.askPassword(); };
    // askNewPassword returns the text once OK accepts a password typed twice.
    EXPECT_EQ(answered(askNew, "TfrmPassword",
                       {Action::type("txtPWD", "pass1234"), Action::type("txtSecPWD", "pass1234"), Action::click("CmdOK")}),
              "pass1234");
    // Cancelling returns the literal text "NULL", not an empty string.
    EXPECT_EQ(answered(askNew, "TfrmPassword", {Action::type("txtPWD", "pass1234"), Action::click("CmdCancel")}), "NULL");
    // A carriage return typed into the field presses OK on the query dialog.
    EXPECT_EQ(answered(ask, "TfrmQueryPWD", {Action::type("txtPWD", "kora1987\r")}), "kora1987");
    EXPECT_EQ(answered(ask, "TfrmQueryPWD", {Action::key("txtPWD", "Esc")}), "NULL");
}

TEST(DialogPasswordPromptsTest, CheckProtectAndUnprotectThroughTheDialogs)
{
    test::FilledProposal proposal;
    DialogPasswordPrompts prompts;
    proposal.controller->setPasswordPrompts(prompts);
    {
        // One password dialog run: "abc" is refused as too short, differing entries are refused
        // next, and "abcdef" in both fields is accepted. The three boxes must appear in this
        // order.
        ui::DialogDriver driver({
            ui::DialogEvent{"TfrmPassword",
                            {Action::type("txtPWD", "abc"), Action::click("CmdOK"), Action::type("txtPWD", "def456"),
                             Action::type("txtSecPWD", "abcdef"), Action::click("CmdOK"),
                             Action::set("txtPWD", "abcdef"), Action::click("CmdOK")}},
            test::plainMessage("输入密码必须大于等于6位"),
            test::plainMessage("两次输入的密码不一样,请重新输入密码"),
            test::plainMessage("检查保护成功"),
        });
        // On an unprotected document the button asks for a new password and protects the document.
        proposal.controller->ClickButton(proposal.document);
        EXPECT_EQ(driver.finish(), Strings{});
    }
    // The bookmark bkmpwd holds the encoded password, not the typed text.
    EXPECT_EQ(test::bookmarkText(proposal.document, "bkmpwd"), EncodePassword("abcdef", kPasswordKey));
    EXPECT_TRUE(proposal.controller->isCheckProtected(proposal.document));
    {
        ui::DialogDriver driver({
            ui::DialogEvent{"TfrmQueryPWD", {Action::type("txtPWD", "abcdeg"), Action::click("CmdOK")}},
            test::plainMessage("密码不正确!"),
            ui::DialogEvent{"TfrmQueryPWD", {Action::type("txtPWD", "abcdef"), Action::click("CmdOK")}},
            test::plainMessage("解除保护成功"),
        });
        // The first click gets a wrong password, so protection stays.
        proposal.controller->ClickButton(proposal.document);
        EXPECT_TRUE(proposal.controller->isCheckProtected(proposal.document));
        // The second click gets the right password and removes protection.
        proposal.controller->ClickButton(proposal.document);
        EXPECT_EQ(driver.finish(), Strings{});
    }
    EXPECT_FALSE(proposal.controller->isCheckProtected(proposal.document));
    // The driver answered every box, so none reached proposal.messages.
    EXPECT_TRUE(proposal.messages.texts().empty());
}

} // namespace
