// The scripted dialog run: one cursor over the events, advanced by dialogs and message boxes alike.
#include "platform/ui/DialogDriver.h"

#include "platform/ui/DialogActions.h"

#include <QApplication>
#include <QDialog>

#include <stdexcept>

namespace ui {
namespace {

const char* answerName(zarva::MessageAnswer answer)
{
    switch (answer) {
    // These names go into failure messages, e.g. "has no button Cancel".
    case zarva::MessageAnswer::Ok: return "OK";
    case zarva::MessageAnswer::Cancel: return "Cancel";
    case zarva::MessageAnswer::Yes: return "Yes";
    case zarva::MessageAnswer::No: return "No";
    }
    // Reached only for a value outside the four listed answers.
    return "?";
}

bool offers(zarva::MessageButtons buttons, zarva::MessageAnswer answer)
{
    using zarva::MessageAnswer;
    switch (buttons) {
    // Each button set offers only its own answers; for example, Yes against OkCancel is not
    // offered.
    case zarva::MessageButtons::Ok: return answer == MessageAnswer::Ok;
    case zarva::MessageButtons::OkCancel: return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case zarva::MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    }
    return false;
}

zarva::MessageAnswer firstButton(zarva::MessageButtons buttons)
{
    // This is the answer given when a message box was not expected, or when its listed answer is
    // not offered. It is Yes for a yes/no box and OK otherwise.
    return buttons == zarva::MessageButtons::YesNo ? zarva::MessageAnswer::Yes : zarva::MessageAnswer::Ok;
}

std::string describeAction(const Action& action)
{
    // Builds text such as ["click", "okButton"]. An empty control, an empty property and a missing
    // argument are left out.
    std::string text = "[\"" + action.verb + "\"";
    if (!action.control.empty()) text += ", \"" + action.control + "\"";
    if (!action.property.empty()) text += ", \"" + action.property + "\"";
    if (!std::holds_alternative<std::monostate>(action.argument)) text += ", " + describe(action.argument);
    return text + "]";
}

std::string describeEvent(const UiEvent& event)
{
    // A UiEvent holds either a dialog event or a message event, so anything that is not a dialog
    // is read as a message.
    if (const auto* dialog = std::get_if<DialogEvent>(&event)) return "dialog " + dialog->className;
    return "message \"" + std::get<MessageEvent>(event).text + "\"";
}

// Handles the events that are pending once, so what the last step queued takes effect before the
// next step.
void settle() { QApplication::processEvents(); }

} // namespace

DialogDriver::DialogDriver(std::vector<UiEvent> script)
    : script_(std::move(script)), previousRunner_(installModalRunner(this)), previousSeam_(zarva::installMessageSeam(this))
{
}

DialogDriver::~DialogDriver()
{
    zarva::installMessageSeam(previousSeam_);
    installModalRunner(previousRunner_);
}

// Null once every listed event has been consumed.
const UiEvent* DialogDriver::next() const { return position_ < script_.size() ? &script_[position_] : nullptr; }

int DialogDriver::run(QDialog& dialog)
{
    const std::string className = formClassName(dialog);
    const auto* expected = next() ? std::get_if<DialogEvent>(next()) : nullptr;
    // A dialog of the wrong class, or one raised after the script's end, is cancelled without
    // moving the position. The listed event can then still match what is raised next.
    if (!expected || expected->className != className) {
        failures_.push_back("unexpected dialog " + className + (next() ? ", expected " + describeEvent(*next()) : std::string()));
        return cancel(dialog);
    }
    // The position is advanced before the actions run, so dialogs and messages those actions raise
    // are matched against the following events.
    ++position_;
    // As QDialog::exec shows it: modal, with no result yet.
    const bool wasModal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    // Clears any result left from an earlier run of the same dialog object.
    dialog.setResult(0);
    dialog.show();
    settle();
    runActions(dialog, *expected);
    if (dialog.isVisible()) {
        failures_.push_back("dialog " + className + " is still open after its last action");
        cancel(dialog);
    }
    // The modal flag is restored, so a dialog reused later keeps the setting its own code gave it.
    dialog.setAttribute(Qt::WA_ShowModal, wasModal);
    return dialog.result();
}

void DialogDriver::runActions(QDialog& dialog, const DialogEvent& event)
{
    // A failing action is recorded and the next one still runs. The loop stops early only when the
    // dialog has already closed.
    for (std::size_t i = 0; i < event.actions.size(); ++i) {
        const Action& action = event.actions[i];
        // Actions are numbered from 1, e.g. dialog LoginForm, action 2 ["click", "ok"].
        const std::string where = "dialog " + event.className + ", action " + std::to_string(i + 1) + " " + describeAction(action);
        if (!dialog.isVisible()) {
            failures_.push_back(where + ": the dialog has already closed");
            return;
        }
        try {
            performAction(dialog, action);
        } catch (const std::exception& error) {
            failures_.push_back(where + ": " + error.what());
        }
        settle();
    }
}

int DialogDriver::cancel(QDialog& dialog)
{
    // A dialog that was never shown is shown first, so it is closed by the same path as one on
    // screen.
    if (!dialog.isVisible()) {
        dialog.show();
        settle();
    }
    // Closing as by the close box comes first. Reject and then hide follow only while the dialog
    // is still visible, e.g. when its close event was refused.
    dialog.close();
    if (dialog.isVisible()) dialog.reject();
    if (dialog.isVisible()) dialog.hide();
    settle();
    return dialog.result();
}

zarva::MessageAnswer DialogDriver::show(std::string_view text, std::string_view caption, zarva::MessageButtons buttons)
{
    const auto* expected = next() ? std::get_if<MessageEvent>(next()) : nullptr;
    // The text must match exactly. The caption is compared only when the script gives one.
    const bool matches = expected && expected->text == text && (!expected->caption || *expected->caption == caption);
    if (!matches) {
        failures_.push_back("unexpected message \"" + std::string(text) + "\" (caption \"" + std::string(caption) + "\")" +
                            (next() ? ", expected " + describeEvent(*next()) : std::string()));
        // The position is unchanged, so the listed message can still match a later box.
        return firstButton(buttons);
    }
    // The position is advanced before the answer is checked, so a listed answer that the box does
    // not offer still consumes the event.
    ++position_;
    if (!offers(buttons, expected->answer)) {
        failures_.push_back("message \"" + std::string(text) + "\" has no button " + answerName(expected->answer));
        return firstButton(buttons);
    }
    return expected->answer;
}

std::vector<std::string> DialogDriver::finish()
{
    // The position ends at the script's end, so a later call adds no further entries for events
    // that were not raised.
    for (; position_ < script_.size(); ++position_)
        failures_.push_back(describeEvent(script_[position_]) + " was listed but not raised");
    return failures_;
}

} // namespace ui
