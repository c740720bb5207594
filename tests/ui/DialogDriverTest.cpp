/*
 * Checks a driver that runs a modal form from a script. Each DialogEvent's actions are played in
 * order against the dialog it names, MessageEvents answer message boxes in the order they are
 * raised, and finish() returns every disagreement as one text line. runSample returns the form's
 * modal result alongside those lines. The cases cover each kind of control, nested dialogs and
 * messages, the wording of each failure, and putting back the runner and message seam a driver
 * replaced.
 */
#include "platform/ui/DialogDriver.h"

#include "tests/ui/SampleForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;
using zarva::MessageAnswer;
using zarva::test::TfrmSample;

namespace {

using Strings = std::vector<std::string>;
using Rows = std::vector<long long>;

MessageEvent message(std::string text, std::string caption, MessageAnswer answer)
{
    return {std::move(text), std::move(caption), answer};
}

// Runs the sample form under a driver with `script` and returns the modal result.
int runSample(std::vector<UiEvent> script, std::vector<std::string>& failures)
{
    // The driver is made before the form so it is installed when runModal shows the form. finish()
    // is called after the run to collect every mismatch.
    DialogDriver driver(std::move(script));
    TfrmSample form;
    const int result = runModal(form);
    failures = driver.finish();
    return result;
}

TEST(DialogDriverTest, ActsOnEveryKindOfControlByName)
{
    std::vector<std::string> failures;
    // Index selections count from 0: select 1 on items {" ", "甲", "乙"} picks "甲", and
    // double-clicking row 2 of listResult acts on its third row, "3:三". Checking an already
    // checked row clears it, so checks on 1, 2 and then 1 leave only row 2. ComboDesc is typed
    // four characters but expected to hold three, because expect reports what the control kept.
    const int result = runSample({DialogEvent{"TfrmSample", {
        Action::expect("TfrmSample", "caption", "样例"),
        Action::expect("frmSample", "visible", true),
        Action::expect("ComboKind", "items", Strings{" ", "甲", "乙"}),
        Action::expect("ComboKind", "selected", ""),
        Action::select("ComboKind", "乙"),
        Action::expect("lblKind", "text", "乙"),
        Action::select("ComboKind", 1LL),
        Action::expect("ComboKind", "selected", "甲"),
        Action::expect("lblKind", "caption", "甲"),
        Action::type("ComboDesc", "附注说明"),
        Action::expect("ComboDesc", "text", "附注说"),
        Action::select("listResult", "2:二"),
        Action::expect("listResult", "selected", "2:二"),
        Action::expect("listResult", "focused", true),
        Action::dblclick("listResult", 2LL),
        Action::expect("lblKind", "text", "双击3:三"),
        Action::check("mylv", 1),
        Action::check("mylv", 2),
        Action::expect("mylv", "checked", Rows{1, 2}),
        Action::check("mylv", 1),
        Action::expect("mylv", "checked", Rows{2}),
        Action::expect("mylv", "items", Strings{"1", "2", "3"}),
        Action::expect("edtOnPage", "visible", true),
        Action::expect("tabNew", "caption", "新建"),
        Action::page("pageLab", 1),
        Action::expect("pageLab", "page", 1LL),
        Action::type("edtOnPage", "新"),
        Action::expect("edtOnPage", "text", "新"),
        Action::tab("edtName"),
        Action::expect("edtYear", "focused", true),
        Action::expect("btnOff", "enabled", false),
        Action::expect("btnHidden", "visible", false),
        Action::expect("edtRead", "readonly", true),
        Action::click("btnCancel"),
    }}}, failures);
    EXPECT_EQ(failures, Strings{});
    // Clicking btnCancel ends the form, so its modal result is kModalCancel.
    EXPECT_EQ(result, kModalCancel);
}

TEST(DialogDriverTest, MessageBoxesAndNestedDialogsFollowTheirDialogInOrder)
{
    std::vector<std::string> failures;
    // Messages and nested dialogs are listed after the dialog whose actions raise them, in the
    // order raised. The nested OK path raises a message matched by text only, because its caption
    // is nullopt. The final btnAsk, answered Yes, closes the form with kModalOk.
    const int result = runSample({
        DialogEvent{"TfrmSample", {
            Action::click("btnAsk"),
            Action::expect("lblKind", "text", "否"),
            Action::click("btnNested"),
            Action::expect("lblKind", "text", "1"),
            Action::click("btnNested"),
            Action::expect("lblKind", "text", "2"),
            Action::click("btnAsk"),
        }},
        message("保存吗?", "提示", MessageAnswer::No),
        DialogEvent{"TfrmNested", {Action::click("btnOK")}},
        MessageEvent{"内层已保存", std::nullopt, MessageAnswer::Ok},
        DialogEvent{"TfrmNested", {Action::click("btnCancel")}},
        message("保存吗?", "提示", MessageAnswer::Yes),
    }, failures);
    EXPECT_EQ(failures, Strings{});
    EXPECT_EQ(result, kModalOk);
}

TEST(DialogDriverTest, ReportsEveryWayAScriptAndTheScreenDisagree)
{
    struct Case {
        const char* what;
        std::vector<UiEvent> script;
        Strings failures;
    };
    // Each failure names the dialog and the 1-based action with its arguments. A failed action
    // does not stop the script, so one dialog can report several. When the screen raises something
    // other than the next listed event, it is reported as unexpected, and a listed event that
    // never comes is reported as not raised.
    const Case cases[] = {
        {"a property that differs",
         {DialogEvent{"TfrmSample", {Action::expect("edtRead", "text", "别的"), Action::click("btnCancel")}}},
         {R"(dialog TfrmSample, action 1 ["expect", "edtRead", "text", "别的"]: edtRead text: expected "别的", got "固定")"}},
        {"controls that cannot be used",
         {DialogEvent{"TfrmSample", {Action::click("btnNone"), Action::click("btnOff"), Action::click("btnHidden"),
                                     Action::select("ComboKind", "丙"), Action::click("btnCancel")}}},
         {R"(dialog TfrmSample, action 1 ["click", "btnNone"]: no control btnNone)",
          R"(dialog TfrmSample, action 2 ["click", "btnOff"]: btnOff is disabled)",
          R"(dialog TfrmSample, action 3 ["click", "btnHidden"]: btnHidden is not visible)",
          R"(dialog TfrmSample, action 4 ["select", "ComboKind", "丙"]: ComboKind has no entry "丙"; it has [" ","甲","乙"])"}},
        {"actions, keys and properties a script may not name",
         {DialogEvent{"TfrmSample", {Action{"drag", "edtName", {}, {}}, Action::key("edtName", "F13"),
                                     Action::expect("edtName", "colour", "red"), Action::expect("btnCancel", "items", Strings{}),
                                     Action::click("btnCancel")}}},
         {R"(dialog TfrmSample, action 1 ["drag", "edtName"]: unknown action drag)",
          R"(dialog TfrmSample, action 2 ["key", "edtName", "F13"]: unknown key F13)",
          R"(dialog TfrmSample, action 3 ["expect", "edtName", "colour", "red"]: unknown property colour)",
          R"(dialog TfrmSample, action 4 ["expect", "btnCancel", "items", []]: btnCancel (QPushButton) has no items)"}},
        {"a dialog left open, then cancelled",
         {DialogEvent{"TfrmSample", {Action::type("edtName", "x")}}},
         {"dialog TfrmSample is still open after its last action"}},
        {"an action after the dialog closed",
         {DialogEvent{"TfrmSample", {Action::click("btnCancel"), Action::type("edtName", "x")}}},
         {R"(dialog TfrmSample, action 2 ["type", "edtName", "x"]: the dialog has already closed)"}},
        {"a dialog not listed is cancelled",
         {message("保存吗?", "", MessageAnswer::Ok)},
         {R"(unexpected dialog TfrmSample, expected message "保存吗?")", R"(message "保存吗?" was listed but not raised)"}},
        {"a message not listed is answered with its first button",
         {DialogEvent{"TfrmSample", {Action::click("btnAsk")}}},
         {R"(unexpected message "保存吗?" (caption "提示"))"}},
        {"a message with another caption",
         {DialogEvent{"TfrmSample", {Action::click("btnAsk")}}, message("保存吗?", "别的标题", MessageAnswer::No)},
         {R"(unexpected message "保存吗?" (caption "提示"), expected message "保存吗?")",
          R"(message "保存吗?" was listed but not raised)"}},
        {"an answer the message box does not offer",
         {DialogEvent{"TfrmSample", {Action::click("btnAsk")}}, message("保存吗?", "提示", MessageAnswer::Cancel)},
         {R"(message "保存吗?" has no button Cancel)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> failures;
        // Modal results are ignored here; only the failure lines are compared, in order.
        runSample(c.script, failures);
        EXPECT_EQ(failures, c.failures) << c.what;
    }
}

TEST(DialogDriverTest, RestoresTheRunnerAndSeamItReplaced)
{
    {
        // Each driver installs itself as modal runner and message seam and puts back what it
        // replaced when destroyed.
        DialogDriver outer({});
        {
            DialogDriver inner({});
        }
        // installModalRunner returns the runner it replaces, so installing null reads the current
        // one. outer is installed again at once so the state is unchanged before outer is
        // destroyed.
        EXPECT_EQ(installModalRunner(nullptr), &outer);
        installModalRunner(&outer);
        EXPECT_EQ(&zarva::messageSeam(), static_cast<zarva::MessageSeam*>(&outer));
    }
    // With both drivers destroyed, no runner is left installed.
    EXPECT_EQ(installModalRunner(nullptr), nullptr);
}

} // namespace
