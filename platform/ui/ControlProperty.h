// The properties a script can expect of a control, read the way the system's forms mean them.
#pragma once

#include "platform/ui/UiEvent.h"

#include <string>

class QDialog;
class QWidget;

namespace ui {

// Reads `property` (text, enabled, visible, readonly, items, selected, caption, checked, focused,
// page) of `control` inside `form`. "visible" is the control's own flag, true for a control on a
// page that is not shown; "selected" is "" without a selection; "checked" lists the ticked rows
// of a list, or is a flag for a check box. Throws std::runtime_error when the property is unknown
// or the control has no such property.
ActionValue readProperty(QDialog& form, QWidget& control, const std::string& property);

} // namespace ui
