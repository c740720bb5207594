// The edit field: the byte limit and upper case run as its validator, the key filter on its key events.
#include "platform/ui/Edit.h"

#include "data/KeyFilters.h"
#include "data/Text.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace ui {

// Applies upper case to every change and the byte limit to the user's changes. It runs inside
// QLineEdit before any change signal, so listeners only ever see the text as it ends up.
class EditRules final : public QValidator {
public:
    explicit EditRules(Edit& edit) : QValidator(&edit), edit_(edit) {}

    State validate(QString& input, int& pos) const override
    {
        if (edit_.upperCase_)
            input = upperCased(input);
        if (edit_.userEditing_ && edit_.maxBytes_ > 0)
            cutToLimit(edit_.committed_, input, pos, edit_.maxBytes_);
        return Acceptable;
    }

private:
    // Per character, so the text keeps its length and the cursor its place.
    static QString upperCased(const QString& text)
    {
        QString out;
        out.reserve(text.size());
        for (const char32_t c : text.toUcs4()) {
            const char32_t upper = QChar::toUpper(c);
            out.append(QString::fromUcs4(&upper, 1));
        }
        return out;
    }

    static std::size_t bytesOf(const QString& text) { return zarva::gbkByteLength(text.toStdString()); }

    static qsizetype commonPrefix(const QString& a, const QString& b, qsizetype limit)
    {
        qsizetype n = 0;
        while (n < limit && a[n] == b[n]) ++n;
        return n;
    }

    // The inserted run is what lies between the unchanged start and the unchanged end; the
    // cursor, which stands right after an insertion, settles where repeated characters make that
    // ambiguous. Only that run is cut, to the characters that fit after the rest of the text.
    static void cutToLimit(const QString& before, QString& after, int& cursor, std::size_t maxBytes)
    {
        if (bytesOf(after) <= maxBytes)
            return;
        qsizetype end = std::clamp<qsizetype>(cursor, 0, after.size());
        qsizetype suffix = after.size() - end;
        if (suffix > before.size() || !before.endsWith(QStringView(after).mid(end))) {
            suffix = 0;
            const qsizetype most = std::min(before.size(), after.size());
            while (suffix < most && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
            end = after.size() - suffix;
        }
        qsizetype start = commonPrefix(before, after, std::min(end, before.size() - suffix));
        if (start > 0 && after[start - 1].isHighSurrogate()) --start;
        if (end < after.size() && after[end].isLowSurrogate()) ++end;

        const QString head = after.left(start);
        const QString tail = after.mid(end);
        const std::size_t kept = bytesOf(head) + bytesOf(tail);
        std::size_t budget = maxBytes > kept ? maxBytes - kept : 0;
        QString inserted;
        for (const char32_t c : after.mid(start, end - start).toUcs4()) {
            const std::size_t size = zarva::gbkByteLength(zarva::utf8Of(c));
            if (size > budget) break;
            budget -= size;
            inserted.append(QString::fromUcs4(&c, 1));
        }
        after = head + inserted + tail;
        cursor = static_cast<int>(head.size() + inserted.size());
    }

    Edit& edit_;
};

namespace {

bool changesTextForTheUser(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease: // the middle-button paste of the selection
    case QEvent::ContextMenu:        // its paste action runs while the menu is open
        return true;
    default:
        return false;
    }
}

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { committed_ = text; });
    setValidator(new EditRules(*this));
}

void Edit::setPasswordEcho(bool on)
{
    setStyleSheet(on ? QStringLiteral("QLineEdit { lineedit-password-character: 42; }") : QString());
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void Edit::setUpperCase(bool on)
{
    upperCase_ = on;
    if (on) setText(text());
}

bool Edit::event(QEvent* event)
{
    const bool outer = !userEditing_;
    if (outer && changesTextForTheUser(event->type()))
        userEditing_ = true;
    const bool handled = QLineEdit::event(event);
    if (outer)
        userEditing_ = false;
    return handled;
}

QString Edit::filtered(const QString& typed) const
{
    QString out;
    for (const char32_t c : typed.toUcs4()) {
        const char32_t key = keyFilter_(c);
        if (key != zarva::kSwallowedKey)
            out.append(QString::fromUcs4(&key, 1));
    }
    return out;
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    if (!keyFilter_ || event->text().isEmpty())
        return QLineEdit::keyPressEvent(event);
    const QString text = filtered(event->text());
    if (text == event->text())
        return QLineEdit::keyPressEvent(event);
    if (text.isEmpty())
        return event->accept();
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), text, event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void Edit::inputMethodEvent(QInputMethodEvent* event)
{
    if (keyFilter_ && !event->commitString().isEmpty())
        event->setCommitString(filtered(event->commitString()), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(event);
}

void Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    if (halfWidthOnEnter_)
        zarva::SetHalfWidthInput(window());
    emit entered();
}

} // namespace ui
