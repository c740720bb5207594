// The window frame and font every form of the system shares.
#pragma once

class QDialog;

namespace ui {

enum class BorderIcons {
    None,       // title bar only: no system menu, no close box
    SystemMenu, // system menu and close box, no minimise or maximise
};

// Gives `form` a fixed size (its layout's size hint), a dialog frame with `icons`, and the
// system's form font ("宋体", 12 px). Call once the form's layout is built.
void setFixedFrame(QDialog& form, BorderIcons icons);

} // namespace ui
