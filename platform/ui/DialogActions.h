// Performs the actions of a script in a shown form, as a person at the keyboard and mouse would.
#pragma once

#include "platform/ui/UiEvent.h"

#include <string>

class QDialog;
class QObject;

namespace ui {

// The class name a form is known by in scripts: its C++ class name without namespaces.
std::string formClassName(const QObject& form);

// Makes the shown `form` the active window, so that focus moves and focus events happen in it.
void activateForm(QDialog& form);

// Performs `action` in the shown `form`. Throws std::runtime_error saying what failed: an unknown
// action or control, a control that is hidden or disabled, an entry that does not exist, or an
// expectation that does not hold.
void performAction(QDialog& form, const Action& action);

} // namespace ui
