/*
 * Drives TfrmPassword through scripted actions with runPasswordForm. It checks the captions, frame
 * and font, which passwords OK accepts, the messages shown while the form stays open, the "NULL"
 * left by every other way of closing, and that the fields mask their text.
 */
#include "dialogs/TfrmPassword.h"

#include "tests/dialogs/PasswordFormRun.h"

#include <QFont>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace zarva;
using namespace zarva::test;
using ui::Action;

namespace {

using Strings = std::vector<std::string>;

// Texts of the two boxes OK can raise; the scripts expect them exactly.
const char* const kTooShort = "输入密码必须大于等于6位";
const char* const kMismatch = "两次输入的密码不一样,请重新输入密码";

TEST(TfrmPasswordTest, ShowsTheCaptionsAndFrameOfTheForm)
{
    const auto run = runPasswordForm<TfrmPassword>({
        Action::expect("TfrmPassword", "caption", "检查保护文档"),
        Action::expect("lblTitle", "caption", "此密码用来保护项目申请书"),
        Action::expect("GroupBox1", "caption", "请输入密码(6-8位)："),
        Action::expect("CmdOK", "caption", "确认(O)"),
        Action::expect("CmdCancel", "caption", "取消(C)"),
        Action::expect("txtPWD", "focused", true),
        Action::click("CmdCancel"),
    });
    EXPECT_EQ(run.failures, Strings{});

    TfrmPassword form;
    // The frame has no system menu or close button, and the size stays fixed after layout.
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_EQ(form.font().family(), QStringLiteral("宋体"));
    EXPECT_EQ(form.font().pixelSize(), 12);
    form.adjustSize();
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "fixed size";
}

TEST(TfrmPasswordTest, OkHandsBackAPasswordOfSixToEightBytesTypedTwice)
{
    struct Case {
        const char* what;
        std::vector<Action> actions;
        std::string password;
    };
    // Typing follows the field rules: blanks are dropped and input stops at 8 GBK bytes, so a
    // ninth digit or a fifth Chinese character (10 bytes) is not taken. Text set directly skips
    // those rules; its blanks are ignored by the checks but kept in the result.
    const Case cases[] = {
        {"six letters", {Action::type("txtPWD", "abc123"), Action::type("txtSecPWD", "abc123"), Action::click("CmdOK")}, "abc123"},
        {"Enter presses OK", {Action::type("txtPWD", "abc123"), Action::type("txtSecPWD", "abc123\r")}, "abc123"},
        {"typed blanks are swallowed", {Action::type("txtPWD", "ab c1 23"), Action::type("txtSecPWD", "abc123"), Action::click("CmdOK")}, "abc123"},
        {"typing stops at 8 bytes", {Action::type("txtPWD", "123456789"), Action::type("txtSecPWD", "12345678"), Action::click("CmdOK")}, "12345678"},
        {"three Chinese characters are six bytes", {Action::type("txtPWD", "密码词"), Action::type("txtSecPWD", "密码词"), Action::click("CmdOK")}, "密码词"},
        {"a fifth Chinese character does not fit", {Action::type("txtPWD", "密码测试五"), Action::set("txtSecPWD", "密码测试"), Action::click("CmdOK")}, "密码测试"},
        {"pasted blanks are compared trimmed and handed back as they are",
         {Action::set("txtPWD", " abc123 "), Action::type("txtSecPWD", "abc123"), Action::click("CmdOK")}, " abc123 "},
    };
    for (const Case& c : cases) {
        const auto run = runPasswordForm<TfrmPassword>(c.actions);
        expectOutcome(run, c.password, ui::kModalOk, c.what);
    }
}

TEST(TfrmPasswordTest, OkRefusesShortOrDifferingPasswordsAndStaysOpen)
{
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        const char* message;
    };
    // Too short means under 6 GBK bytes after trimming, so "密码a" is 2×2+1 = 5. The missing
    // confirmation gives a mismatch, not too short, so the length check applies to the first field
    // only.
    const Case cases[] = {
        {"five bytes", "abc12", "abc12", kTooShort},
        {"nothing", "", "", kTooShort},
        {"six pasted blanks trim to nothing", "      ", "      ", kTooShort},
        {"two Chinese characters and a letter", "密码a", "密码a", kTooShort},
        {"different confirmation", "abc123", "abc124", kMismatch},
        {"confirmation missing", "abc123", "", kMismatch},
    };
    for (const Case& c : cases) {
        // After a refusal the form must still be open with focus back in txtPWD, and a corrected
        // pair must then be accepted.
        const auto run = runPasswordForm<TfrmPassword>(
            {Action::set("txtPWD", c.first), Action::set("txtSecPWD", c.second), Action::click("CmdOK"),
             Action::expect("TfrmPassword", "visible", true), Action::expect("txtPWD", "focused", true),
             Action::set("txtPWD", "abc123"), Action::set("txtSecPWD", "abc123"), Action::click("CmdOK")},
            {plainMessage(c.message)});
        EXPECT_EQ(run.failures, Strings{}) << c.what;
        EXPECT_EQ(run.password, "abc123") << c.what << ": a corrected entry is then accepted";
    }
}

TEST(TfrmPasswordTest, EveryOtherWayOfClosingLeavesNull)
{
    // Cancel, Esc and the window's close command all end with kModalCancel.
    const std::pair<const char*, Action> ways[] = {
        {"Cancel", Action::click("CmdCancel")},
        {"Esc", Action::key("txtSecPWD", "Esc")},
        {"the close command", Action::close()},
    };
    for (const auto& [what, way] : ways) {
        const auto run = runPasswordForm<TfrmPassword>({Action::type("txtPWD", "abc123"), Action::type("txtSecPWD", "abc123"), way});
        expectOutcome(run, "NULL", ui::kModalCancel, what);
    }
}

TEST(TfrmPasswordTest, PasswordFieldsShowStars)
{
    // The script types into the first field; the mask is then checked on a second form's
    // confirmation field, one star per character, so "ab中" shows three.
    const auto run = runPasswordForm<TfrmPassword>({Action::type("txtPWD", "ab中"), Action::click("CmdCancel")});
    TfrmPassword form;
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("txtSecPWD"));
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("ab中"));
    EXPECT_EQ(field->displayText(), QStringLiteral("***"));
    EXPECT_EQ(run.failures, Strings{});
}

} // namespace
