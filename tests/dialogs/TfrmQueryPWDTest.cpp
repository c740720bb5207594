/*
 * Drives the TfrmQueryPWD password dialog through scripted actions with runPasswordForm and checks
 * the password it returns, its modal result and the messages it shows. OK or Enter returns the
 * typed text with kModalOk, and every way of cancelling returns the text NULL with kModalCancel.
 */
#include "dialogs/TfrmQueryPWD.h"

#include "tests/dialogs/PasswordFormRun.h"

#include <gtest/gtest.h>

using namespace zarva;
using namespace zarva::test;
using ui::Action;

namespace {

using Strings = std::vector<std::string>;

TEST(TfrmQueryPWDTest, OkHandsBackAnyTextThatIsNotBlank)
{
    struct Case {
        const char* what;
        std::vector<Action> actions;
        std::string password;
    };
    // The fourth case types 17 characters. Dropping the eight blanks leaves 123456789, and only
    // the first 8 bytes, 12345678, are kept. A typed NULL comes back with kModalOk, so only the
    // caller can mistake it for a cancel.
    const Case cases[] = {
        {"a password", {Action::type("txtPWD", "abc123"), Action::click("CmdOK")}, "abc123"},
        {"no minimum length", {Action::type("txtPWD", "a"), Action::click("CmdOK")}, "a"},
        {"Enter presses OK", {Action::type("txtPWD", "kora1987\r")}, "kora1987"},
        {"blanks are swallowed and 8 bytes fit", {Action::type("txtPWD", "1 2 3 4 5 6 7 8 9"), Action::click("CmdOK")}, "12345678"},
        {"the text NULL reads as a cancel to the caller", {Action::type("txtPWD", "NULL"), Action::click("CmdOK")}, "NULL"},
    };
    for (const Case& c : cases) {
        const auto run = runPasswordForm<TfrmQueryPWD>(c.actions);
        expectOutcome(run, c.password, ui::kModalOk, c.what);
    }
}

TEST(TfrmQueryPWDTest, BlankEntryAsksForThePasswordAndStaysOpen)
{
    // Each OK on blank text shows one message, so two are expected: one for the empty box and one
    // for three spaces. The spaces put in with set survive, so typing abc after them gives three
    // spaces then abc.
    const auto run = runPasswordForm<TfrmQueryPWD>(
        {Action::expect("TfrmQueryPWD", "caption", "解除文档保护"), Action::expect("Label1", "caption", "请输入密码："),
         Action::expect("txtPWD", "focused", true), Action::click("CmdOK"), Action::set("txtPWD", "   "),
         Action::click("CmdOK"), Action::expect("txtPWD", "focused", true), Action::type("txtPWD", "abc"),
         Action::click("CmdOK")},
        {plainMessage("请输入密码"), plainMessage("请输入密码")});
    EXPECT_EQ(run.failures, Strings{});
    EXPECT_EQ(run.password, "   abc");
}

TEST(TfrmQueryPWDTest, CancelEscCloseAndLeavingCancelAllLeaveNull)
{
    const std::pair<const char*, std::vector<Action>> ways[] = {
        {"Cancel", {Action::click("CmdCancel")}},
        {"Esc", {Action::key("txtPWD", "Esc")}},
        {"the close command", {Action::close()}},
        {"tabbing from OK onto Cancel and on", {Action::tab("CmdOK"), Action::expect("CmdCancel", "focused", true), Action::tab("CmdCancel")}},
        {"Shift+Tab away from Cancel", {Action::tab("CmdOK"), Action::key("CmdCancel", "Backtab")}},
        {"clicking OK while Cancel has the focus", {Action::tab("CmdOK"), Action::click("CmdOK")}},
    };
    // Every way starts from typed text, so the NULL result shows that text is dropped. The last
    // three cases show that focus leaving Cancel, even by clicking OK, cancels.
    for (const auto& [what, actions] : ways) {
        std::vector<Action> script{Action::type("txtPWD", "abc123")};
        script.insert(script.end(), actions.begin(), actions.end());
        const auto run = runPasswordForm<TfrmQueryPWD>(script);
        expectOutcome(run, "NULL", ui::kModalCancel, what);
    }
}

} // namespace
