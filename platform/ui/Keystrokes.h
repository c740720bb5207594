// Keyboard input as a person gives it: key events that go through the widget and its parents.
#pragma once

#include <QString>
#include <Qt>

#include <optional>

class QWidget;

namespace ui {

struct Keystroke {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The keystroke that types `c`: control characters map to their keys (8 Backspace, 9 Tab,
// 13 Enter, 27 Esc), everything else is a plain key carrying the character as its text.
Keystroke keystrokeFor(char32_t c);

// The keystroke named Enter, Esc, Tab, Backtab, Backspace, Delete, Home, End, Left, Right, Up,
// Down or Space; nothing for another name.
std::optional<Keystroke> namedKeystroke(const QString& name);

// Presses and releases `stroke` on `target`; a key the target ignores goes on to its parents, as
// Esc and Enter reach the dialog.
void sendKeystroke(QWidget& target, const Keystroke& stroke);

// Replaces the whole text of the focused `target` as the user would by select-all and paste:
// Ctrl+A, then Ctrl+V with `text` on the clipboard. The clipboard's earlier content is restored.
void pasteReplacing(QWidget& target, const QString& text);

} // namespace ui
