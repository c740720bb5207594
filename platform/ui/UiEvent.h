// What a script expects to happen on screen: the dialogs that open, what is done in them, and the
// message boxes with their answers, in the order they are raised.
#pragma once

#include "data/MessageSeam.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ui {

// An argument of an action or a property's value: nothing, a flag, a number, a text, or a list.
using ActionValue = std::variant<std::monostate, bool, long long, std::string, std::vector<std::string>, std::vector<long long>>;

// The value as a script writes it (true, 3, "text", ["a","b"], [0,2]); an empty list reads "[]"
// whatever its kind, so that two values are equal exactly when their descriptions are.
std::string describe(const ActionValue& value);

// One thing done in a dialog, addressed to a control by its name:
//   type CONTROL TEXT      keystrokes into an edit (key filters and limits apply)
//   set CONTROL TEXT       replaces the text as a paste would (limits apply, key filters do not)
//   select CONTROL ITEM    chooses the entry with that text, or that 0-based index when a number
//   dblclick CONTROL ITEM  double-clicks that entry
//   check CONTROL ROW      clicks the check box of that row
//   click CONTROL          clicks a button
//   page CONTROL INDEX     clicks the tab of that page
//   tab CONTROL            moves the focus to the control, then on with the Tab key
//   key CONTROL KEY        one key into the control: Enter, Esc, Tab, Backtab, Backspace, Delete,
//                          Home, End, Left, Right, Up, Down, Space
//   close                  the window's close command, as the close box or Alt+F4 give it
//   expect CONTROL PROPERTY VALUE   text, enabled, visible, readonly, items, selected, caption,
//                          checked, focused, page
// The dialog itself is addressed by its class name or its object name (for caption and the like).
struct Action {
    std::string verb;
    std::string control;
    ActionValue argument;
    std::string property; // expect only

    static Action type(std::string control, std::string text) { return {"type", std::move(control), std::move(text), {}}; }
    static Action set(std::string control, std::string text) { return {"set", std::move(control), std::move(text), {}}; }
    static Action select(std::string control, ActionValue item) { return {"select", std::move(control), std::move(item), {}}; }
    static Action dblclick(std::string control, ActionValue item) { return {"dblclick", std::move(control), std::move(item), {}}; }
    static Action check(std::string control, long long row) { return {"check", std::move(control), row, {}}; }
    static Action click(std::string control) { return {"click", std::move(control), {}, {}}; }
    static Action page(std::string control, long long index) { return {"page", std::move(control), index, {}}; }
    static Action tab(std::string control) { return {"tab", std::move(control), {}, {}}; }
    static Action key(std::string control, std::string key) { return {"key", std::move(control), std::move(key), {}}; }
    static Action close() { return {"close", {}, {}, {}}; }
    static Action expect(std::string control, std::string property, ActionValue value)
    {
        return {"expect", std::move(control), std::move(value), std::move(property)};
    }
};

// A modal dialog of the class `className` opens; `actions` run in it and the last must close it.
struct DialogEvent {
    std::string className;
    std::vector<Action> actions;
};

// A message box with exactly `text` (and `caption`, when given) appears and `answer` closes it.
struct MessageEvent {
    std::string text;
    std::optional<std::string> caption;
    zarva::MessageAnswer answer = zarva::MessageAnswer::Ok;
};

using UiEvent = std::variant<DialogEvent, MessageEvent>;

} // namespace ui
