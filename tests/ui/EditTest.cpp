/*
 * Exercises ui::Edit through the sample form: a byte limit that cuts typed and pasted text, a key
 * filter that sees only typed characters, upper-casing, password echo, read-only mode and the
 * entered signal. Each test shows and activates the form first and closes it afterwards, so the
 * test main finds no window left open. Actions go through performAction as a script's would. Paste
 * is sent as a Ctrl+V keystroke after the text is put on the clipboard.
 */
#include "platform/ui/DialogActions.h"
#include "platform/ui/Keystrokes.h"
#include "tests/ui/SampleForm.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>

#include <gtest/gtest.h>

#include <memory>

using zarva::test::TfrmSample;
using ui::Action;

namespace {

class EditTest : public testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ui::activateForm(form);
    }
    void TearDown() override { form.close(); }

    void act(const Action& action) { ui::performAction(form, action); }

    // Pastes at the edit's cursor, as Ctrl+V does.
    void pasteAt(ui::Edit& edit, int cursor, const QString& text)
    {
        edit.setFocus();
        edit.setCursorPosition(cursor);
        QApplication::clipboard()->setText(text);
        ui::sendKeystroke(edit, {Qt::Key_V, Qt::ControlModifier, QString(QChar(22))});
    }

    TfrmSample form;
};

TEST_F(EditTest, ByteLimitCutsWhatIsTypedOrPastedToWhatFits)
{
    struct Case {
        const char* start;
        Action action;
        const char* expected;
    };
    // edtName holds 10 bytes, and these Chinese characters count two each. Twelve letters keep
    // ten, six characters keep five, and "ab" plus four characters fills exactly 10, so "cd" is
    // dropped. With 9 bytes used, the two-byte character is dropped but "x" still fits.
    const Case cases[] = {
        {"", Action::type("edtName", "abcdefghijkl"), "abcdefghij"},
        {"", Action::type("edtName", "中文中文中文"), "中文中文中"},
        {"abcdefghi", Action::type("edtName", "中x"), "abcdefghix"}, // a keystroke that does not fit is dropped
        {"", Action::set("edtName", "一二三四五六"), "一二三四五"},
        {"abcdefghij", Action::set("edtName", "短"), "短"},           // a paste replaces the selection first
        {"", Action::set("edtName", "ab中文字符cd"), "ab中文字符"},
    };
    for (const Case& c : cases) {
        form.edtName->setText(QString::fromUtf8(c.start));
        act(c.action);
        EXPECT_EQ(form.edtName->text().toStdString(), c.expected) << c.start << " + " << ui::describe(c.action.argument);
    }
}

TEST_F(EditTest, PasteInsideTheTextIsCutWhereItWasInserted)
{
    form.edtName->setText(QStringLiteral("abcdefgh"));
    // Only 2 bytes remain after "abcdefgh", so one of the two pasted characters fits, and the
    // cursor lands after it, at 5.
    pasteAt(*form.edtName, 4, QStringLiteral("中文"));
    EXPECT_EQ(form.edtName->text(), QStringLiteral("abcd中efgh"));
    EXPECT_EQ(form.edtName->cursorPosition(), 5);

    // The same characters before and after the cursor: the cursor tells which ones were pasted.
    form.edtName->setMaxBytes(3);
    form.edtName->setText(QStringLiteral("ab"));
    // With 3 bytes and "ab" present, one pasted byte fits. It is taken from what was inserted at
    // position 0, giving "aab".
    pasteAt(*form.edtName, 0, QStringLiteral("ab"));
    EXPECT_EQ(form.edtName->text(), QStringLiteral("aab"));
}

TEST_F(EditTest, TextSetByTheProgramIsNeverCut)
{
    const QString stored = QStringLiteral("一个比限制长得多的名称");
    form.edtName->setText(stored);
    EXPECT_EQ(form.edtName->text(), stored);
    act(Action::type("edtName", "x"));
    EXPECT_EQ(form.edtName->text(), stored) << "nothing more fits";
    act(Action::key("edtName", "Backspace"));
    EXPECT_EQ(form.edtName->text(), stored.chopped(1)) << "deleting still works";
}

TEST_F(EditTest, KeyFilterSeesTypedKeysButNotPastedText)
{
    // Typed letters, spaces and '-' are filtered out, leaving only the digits.
    act(Action::type("edtYear", "2a0 b1-3"));
    EXPECT_EQ(form.edtYear->text(), QStringLiteral("2013"));
    // A paste skips the filter, but the 4-byte limit keeps "1a2b".
    act(Action::set("edtYear", "1a2b3c"));
    EXPECT_EQ(form.edtYear->text(), QStringLiteral("1a2b")) << "limit applies, filter does not";

    form.edtYear->clear();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("1中2"));
    QApplication::sendEvent(form.edtYear, &commit);
    EXPECT_EQ(form.edtYear->text(), QStringLiteral("12")) << "an input method's characters pass the filter too";
}

TEST_F(EditTest, UpperCaseEditUpperCasesTypedPastedAndSetText)
{
    act(Action::type("edtCode", "h16a"));
    EXPECT_EQ(form.edtCode->text(), QStringLiteral("H16A"));
    act(Action::set("edtCode", "d01"));
    EXPECT_EQ(form.edtCode->text(), QStringLiteral("D01"));
    form.edtCode->setText(QStringLiteral("a0101"));
    EXPECT_EQ(form.edtCode->text(), QStringLiteral("A0101"));
}

TEST_F(EditTest, PasswordEchoShowsAStarPerCharacter)
{
    form.edtName->setPasswordEcho(true);
    act(Action::type("edtName", "ab中"));
    EXPECT_EQ(form.edtName->text(), QStringLiteral("ab中"));
    // There is one star per character, even for the two-byte one.
    EXPECT_EQ(form.edtName->displayText(), QStringLiteral("***"));
}

TEST_F(EditTest, ReadOnlyEditIgnoresKeystrokesAndPaste)
{
    act(Action::type("edtRead", "abc"));
    act(Action::set("edtRead", "xyz"));
    EXPECT_EQ(form.edtRead->text(), QStringLiteral("固定"));
    EXPECT_NO_THROW(act(Action::expect("edtRead", "readonly", true)));
}

TEST_F(EditTest, EnteringTheFieldSignalsEntered)
{
    int entered = 0;
    QObject::connect(form.edtCode, &ui::Edit::entered, [&entered] { ++entered; });
    form.edtCode->setHalfWidthOnEnter(true);
    // Tab from edtYear moves focus to edtCode, which emits entered once.
    act(Action::tab("edtYear"));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(form.edtCode->hasFocus());
}

} // namespace
