// The one-line edit field of the forms: limits in GBK bytes, key filters, password, upper case.
#pragma once

#include <QLineEdit>

#include <cstddef>

namespace ui {

// A QLineEdit that behaves as the system's edit fields do:
// - a limit in GBK bytes (a Chinese character counts two) on what the user types, pastes or drops:
//   an insertion is cut to the characters that fit, and a keystroke that does not fit is dropped.
//   Text set by the program is never cut, so a stored value longer than the limit is kept whole;
// - a key filter that sees every typed character (also those an input method commits) and may
//   swallow it (by returning U+0000) or replace it. Pasted text does not pass the filter, but the
//   paste keystroke (Ctrl+V, character 22) does;
// - password echo with "*", read-only (QLineEdit's), and upper case for typed and set text;
// - the signal entered() whenever the field receives the focus, and on request the switch of the
//   input method to half-width characters at that moment.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    using KeyFilter = char32_t (*)(char32_t);

    explicit Edit(QWidget* parent = nullptr);

    // 0 lifts the limit. Changing the limit leaves the current text alone.
    void setMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }
    std::size_t maxBytes() const { return maxBytes_; }

    // nullptr removes the filter.
    void setKeyFilter(KeyFilter filter) { keyFilter_ = filter; }

    void setPasswordEcho(bool on);
    void setUpperCase(bool on);
    bool isUpperCase() const { return upperCase_; }
    void setHalfWidthOnEnter(bool on) { halfWidthOnEnter_ = on; }

signals:
    void entered();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class EditRules;

    QString filtered(const QString& typed) const;

    std::size_t maxBytes_ = 0;
    KeyFilter keyFilter_ = nullptr;
    bool upperCase_ = false;
    bool halfWidthOnEnter_ = false;
    bool userEditing_ = false; // inside an event through which the user changes the text
    QString committed_;        // the text before the change being validated
};

} // namespace ui
