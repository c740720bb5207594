// One handler per action of a script; controls are found by their object names.
#include "platform/ui/DialogActions.h"

#include "platform/ui/ControlProperty.h"
#include "platform/ui/Keystrokes.h"
#include "platform/ui/MouseClicks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <functional>
#include <map>
#include <stdexcept>

namespace ui {
namespace {

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error(why); }

QString qText(const std::string& text) { return QString::fromStdString(text); }

QWidget& findControl(QDialog& form, const std::string& name)
{
    // An empty name, the form's class name without namespaces, or its object name all mean the
    // form itself, e.g. "LoginForm" for a form of class app::LoginForm.
    if (name.empty() || name == formClassName(form) || qText(name) == form.objectName())
        return form;
    // Forms the form owns (kept for reuse) are windows of their own; their controls are not its.
    QList<QWidget*> found = form.findChildren<QWidget*>(qText(name));
    // window() is the nearest ancestor that is a window, so controls of a dialog parented to this
    // form are dropped here.
    found.removeIf([&form](const QWidget* control) { return control->window() != &form; });
    if (found.isEmpty()) fail("no control " + name);
    // Names must be unique within the form: two matches fail with their count instead of one being
    // picked.
    if (found.size() > 1) fail(std::to_string(found.size()) + " controls are named " + name);
    return *found.front();
}

template <typename Kind>
Kind& controlOf(QDialog& form, const Action& action, const char* kind)
{
    // The control is found first, so a missing name fails as "no control" and a wrong kind as e.g.
    // "okButton is not a button".
    auto* control = qobject_cast<Kind*>(&findControl(form, action.control));
    if (!control) fail(action.control + " is not " + kind);
    return *control;
}

void requireUsable(const QWidget& control, const std::string& name)
{
    // isVisible is false while any ancestor is hidden. A control on a tab page not on screen
    // therefore fails here, unlike the "visible" property. isEnabled likewise reflects disabled
    // ancestors.
    if (!control.isVisible()) fail(name + " is not visible");
    if (!control.isEnabled()) fail(name + " is disabled");
}

const std::string& textArgument(const Action& action)
{
    // The argument is a variant. A number, or no argument, where a text is needed fails with the
    // verb, e.g. "type needs a text".
    const auto* text = std::get_if<std::string>(&action.argument);
    if (!text) fail(action.verb + " needs a text");
    return *text;
}

int numberArgument(const Action& action)
{
    const auto* number = std::get_if<long long>(&action.argument);
    if (!number) fail(action.verb + " needs a number");
    return static_cast<int>(*number);
}

// The entry a script names by its exact text or by its 0-based index.
int entryIndex(const Action& action, const std::vector<std::string>& entries)
{
    // With entries {"Red", "Green"}, both 1 and "Green" give 1, while 2 or "Blue" fail. When texts
    // repeat, the first match wins.
    if (const auto* index = std::get_if<long long>(&action.argument)) {
        if (*index < 0 || *index >= static_cast<long long>(entries.size()))
            fail(action.control + " has no entry " + std::to_string(*index));
        return static_cast<int>(*index);
    }
    const std::string& text = textArgument(action);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text) return static_cast<int>(i);
    fail(action.control + " has no entry \"" + text + "\"; it has " + describe(entries));
}

std::vector<std::string> entriesOf(QDialog& form, QWidget& control)
{
    // The items reader either returns a list of strings or throws, so std::get here always finds
    // that alternative.
    return std::get<std::vector<std::string>>(readProperty(form, control, "items"));
}

// A click gives the focus to what takes it by mouse, as the window system does before the click.
void focusAsClicked(QWidget& control)
{
    // Policies that include the click bit, such as click and strong focus, take the focus.
    // Tab-only and no-focus controls leave the focus where it is.
    if (control.focusPolicy() & Qt::ClickFocus)
        control.setFocus(Qt::MouseFocusReason);
}

// Keys go where the focus is, as on a keyboard; `fallback` takes them when the form has none.
QWidget& keyTarget(QDialog& form, QWidget& fallback)
{
    QWidget* focus = QApplication::focusWidget();
    // Only a focus inside this form counts. A focus in another window, or no focus at all, sends
    // the keys to fallback.
    return focus && focus->window() == &form ? *focus : fallback;
}

QWidget& textTarget(QWidget& control)
{
    // An editable combo box takes text in its line edit. A non-editable one falls through to the
    // child search and then to itself.
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit()) return *combo->lineEdit();
    if (qobject_cast<QLineEdit*>(&control)) return control;
    if (auto* inner = control.findChild<QLineEdit*>()) return *inner;
    return control;
}

void typeInto(QDialog& form, const Action& action)
{
    QWidget& target = textTarget(findControl(form, action.control));
    requireUsable(target, action.control);
    focusAsClicked(target);
    // Puts the cursor at the end without selecting, so typed text is appended instead of replacing
    // a selection.
    if (auto* edit = qobject_cast<QLineEdit*>(&target)) edit->end(false);
    // One keystroke is sent per code point. The form is rechecked before each key because a key
    // such as Enter may close it. The target is recomputed because a key may move the focus.
    for (const char32_t c : qText(textArgument(action)).toUcs4()) {
        if (!form.isVisible()) fail("the form closed while typing into " + action.control);
        sendKeystroke(keyTarget(form, target), keystrokeFor(c));
    }
}

void setText(QDialog& form, const Action& action)
{
    auto* edit = qobject_cast<QLineEdit*>(&textTarget(findControl(form, action.control)));
    if (!edit) fail(action.control + " holds no editable text");
    requireUsable(*edit, action.control);
    focusAsClicked(*edit);
    // Moving the focus may close the form, so the text goes in only while the form is still shown.
    if (form.isVisible()) pasteReplacing(keyTarget(form, *edit), qText(textArgument(action)));
}

void selectEntry(QDialog& form, const Action& action, bool twice)
{
    QWidget& control = findControl(form, action.control);
    requireUsable(control, action.control);
    // The entry is resolved against the items before anything is clicked, so a missing entry
    // leaves the control untouched.
    const int index = entryIndex(action, entriesOf(form, control));
    if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
        focusAsClicked(*view);
        return clickRow(*view, index, twice);
    }
    auto* combo = qobject_cast<QComboBox*>(&control);
    // Only a combo box reaches this point, so the failure here is dblclick on a combo box.
    if (!combo || twice) fail(action.control + " is not a list for " + action.verb);
    // Choosing from the drop-down list: the same signals as a pick with the mouse.
    focusAsClicked(*combo);
    combo->setCurrentIndex(index);
    // setCurrentIndex alone does not emit these signals, because Qt sends activated and
    // textActivated only for a user's pick. They are emitted here so that listeners react as to
    // the mouse.
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
}

void checkRow(QDialog& form, const Action& action)
{
    auto& view = controlOf<QAbstractItemView>(form, action, "a list");
    requireUsable(view, action.control);
    const int row = numberArgument(action);
    // The row is range-checked against the rows under the root index before any click, so row 3 of
    // a three-row list fails.
    if (row < 0 || row >= view.model()->rowCount(view.rootIndex())) fail(action.control + " has no row " + std::to_string(row));
    focusAsClicked(view);
    // A false result from clickCheckBox is reported as the row having no check box.
    if (!clickCheckBox(view, row)) fail(action.control + " has no check box in row " + std::to_string(row));
}

void clickButton(QDialog& form, const Action& action)
{
    // QPointer becomes null if the button is deleted while the focus moves, which the check below
    // relies on.
    QPointer<QAbstractButton> button = &controlOf<QAbstractButton>(form, action, "a button");
    requireUsable(*button, action.control);
    focusAsClicked(*button);
    // Moving the focus may already have closed the form (a handler on leaving another control).
    if (button && form.isVisible() && button->isVisible() && button->isEnabled()) button->click();
}

void switchPage(QDialog& form, const Action& action)
{
    auto& pages = controlOf<QTabWidget>(form, action, "a page control");
    requireUsable(pages, action.control);
    const int index = numberArgument(action);
    if (index < 0 || index >= pages.count()) fail(action.control + " has no page " + std::to_string(index));
    // The index is range-checked first, so a false result from clickTab is reported as the tab not
    // being shown.
    if (!clickTab(pages, index)) fail("the tab of page " + std::to_string(index) + " of " + action.control + " is not shown");
}

void tabFrom(QDialog& form, const Action& action)
{
    QWidget& control = findControl(form, action.control);
    requireUsable(control, action.control);
    // The focus is set directly instead of by a click. One Tab keystroke then moves it on, as the
    // keyboard would.
    control.setFocus(Qt::OtherFocusReason);
    if (form.isVisible()) sendKeystroke(keyTarget(form, control), *namedKeystroke(QStringLiteral("Tab")));
}

void pressKey(QDialog& form, const Action& action)
{
    // The key name is resolved before the control is looked up, so an unknown key fails even for a
    // valid control.
    const std::optional<Keystroke> stroke = namedKeystroke(qText(textArgument(action)));
    if (!stroke) fail("unknown key " + textArgument(action));
    QWidget& control = textTarget(findControl(form, action.control));
    requireUsable(control, action.control);
    // The focus is set only when needed, so a control that already has it gets no new focus
    // events.
    if (!control.hasFocus()) control.setFocus(Qt::OtherFocusReason);
    if (form.isVisible()) sendKeystroke(keyTarget(form, control), *stroke);
}

void expectProperty(QDialog& form, const Action& action)
{
    // Both sides go through describe, so they are compared in their printed form, and a mismatch
    // message shows both in that same form.
    const std::string actual = describe(readProperty(form, findControl(form, action.control), action.property));
    const std::string expected = describe(action.argument);
    if (actual != expected)
        fail(action.control + " " + action.property + ": expected " + expected + ", got " + actual);
}

using Handler = std::function<void(QDialog&, const Action&)>;

const std::map<std::string, Handler>& handlers()
{
    // The table is built once, on first use. Each verb of a script maps to one handler, and select
    // and dblclick share selectEntry.
    static const std::map<std::string, Handler> table = {
        {"type", typeInto},
        {"set", setText},
        {"select", [](QDialog& f, const Action& a) { selectEntry(f, a, false); }},
        {"dblclick", [](QDialog& f, const Action& a) { selectEntry(f, a, true); }},
        {"check", checkRow},
        {"click", clickButton},
        {"page", switchPage},
        {"tab", tabFrom},
        {"key", pressKey},
        {"close", [](QDialog& f, const Action&) { f.close(); }},
        {"expect", expectProperty},
    };
    return table;
}

} // namespace

std::string formClassName(const QObject& form)
{
    const std::string name = form.metaObject()->className();
    const std::size_t colons = name.rfind("::");
    // "app::LoginForm" gives "LoginForm". A name without "::" is returned as it is.
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void activateForm(QDialog& form)
{
    // An already active form is left alone, so no extra activation events run.
    if (form.isActiveWindow()) return;
    form.activateWindow();
    // Processing events lets the activation take effect before the action moves the focus.
    QApplication::processEvents();
}

void performAction(QDialog& form, const Action& action)
{
    const auto handler = handlers().find(action.verb);
    // An unknown verb fails before the form is activated, so it leaves the form untouched.
    if (handler == handlers().end()) fail("unknown action " + action.verb);
    activateForm(form);
    handler->second(form, action);
}

} // namespace ui
