// Synthetic key events and the paste they make.
#include "platform/ui/Keystrokes.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

#include <memory>
#include <utility>

namespace ui {
namespace {

// One UCS-4 code point as a QString; a character above U+FFFF becomes a surrogate pair.
QString charText(char32_t c) { return QString::fromUcs4(&c, 1); }

// Copies each format's bytes, so the clipboard can be put back after it is overwritten; null data
// gives an empty copy.
std::unique_ptr<QMimeData> copyOf(const QMimeData* data)
{
    auto copy = std::make_unique<QMimeData>();
    if (data)
        for (const QString& format : data->formats()) copy->setData(format, data->data(format));
    return copy;
}

} // namespace

Keystroke keystrokeFor(char32_t c)
{
    switch (c) {
    case 8: return {Qt::Key_Backspace, Qt::NoModifier, charText(c)};
    case 9: return {Qt::Key_Tab, Qt::NoModifier, charText(c)};
    // Line feed and carriage return both type Enter, and the text is "\r" for either.
    case 10:
    case 13: return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case 27: return {Qt::Key_Escape, Qt::NoModifier, charText(c)};
    case 127: return {Qt::Key_Delete, Qt::NoModifier, charText(c)};
    default: break;
    }
    // Latin-1 keys carry their upper-case code as key code; others are told apart by their text.
    const int key = c < 0x7F ? static_cast<int>(QChar::toUpper(c)) : (c <= 0xFF ? static_cast<int>(c) : Qt::Key_unknown);
    // Example: 'a' (97) gives key 65, which is Qt::Key_A, with text "a"; 0xE9 keeps 0xE9 as its
    // key; a character above 0xFF gets Key_unknown and is known only by its text.
    return {key, Qt::NoModifier, charText(c)};
}

std::optional<Keystroke> namedKeystroke(const QString& name)
{
    static const std::pair<const char*, Keystroke> keys[] = {
        {"Enter", {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier, QString()}},
        {"Backspace", {Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8))}},
        {"Delete", {Qt::Key_Delete, Qt::NoModifier, QString(QChar(127))}},
        {"Home", {Qt::Key_Home, Qt::NoModifier, QString()}},
        {"End", {Qt::Key_End, Qt::NoModifier, QString()}},
        {"Left", {Qt::Key_Left, Qt::NoModifier, QString()}},
        {"Right", {Qt::Key_Right, Qt::NoModifier, QString()}},
        {"Up", {Qt::Key_Up, Qt::NoModifier, QString()}},
        {"Down", {Qt::Key_Down, Qt::NoModifier, QString()}},
        {"Space", {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}},
    };
    for (const auto& [keyName, stroke] : keys)
        if (name == QLatin1String(keyName)) return stroke;
    return std::nullopt;
}

void sendKeystroke(QWidget& target, const Keystroke& stroke)
{
    QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
    QApplication::sendEvent(&target, &press);
    // The press may have closed or destroyed the window; the release then goes nowhere.
    QWidget* focused = QApplication::focusWidget();
    // The release goes to whichever widget has the focus after the press, which is not target when
    // the press moved the focus; with no focused widget it is not sent.
    QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
    if (focused) QApplication::sendEvent(focused, &release);
}

void pasteReplacing(QWidget& target, const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    // The copy is taken before setText replaces the clipboard's content.
    std::unique_ptr<QMimeData> saved = copyOf(clipboard->mimeData());
    clipboard->setText(text);
    // Ctrl+A carries character 1 and Ctrl+V character 22, the control codes those chords type, so
    // a widget that reads the event text still sees them.
    sendKeystroke(target, {Qt::Key_A, Qt::ControlModifier, QString(QChar(1))});
    sendKeystroke(target, {Qt::Key_V, Qt::ControlModifier, QString(QChar(22))});
    // The clipboard takes ownership of the data passed to setMimeData, so the pointer is released
    // from the unique_ptr rather than deleted.
    clipboard->setMimeData(saved.release());
}

} // namespace ui
