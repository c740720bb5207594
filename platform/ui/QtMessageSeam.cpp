// Message boxes over QMessageBox.
#include "platform/ui/QtMessageSeam.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace ui {
namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

struct ButtonChoice {
    QMessageBox::StandardButton button;
    const char* caption;
    zarva::MessageAnswer answer;
};

std::vector<ButtonChoice> buttonsOf(zarva::MessageButtons buttons)
{
    using zarva::MessageAnswer;
    switch (buttons) {
    case zarva::MessageButtons::OkCancel:
        return {{QMessageBox::Ok, "确定", MessageAnswer::Ok}, {QMessageBox::Cancel, "取消", MessageAnswer::Cancel}};
    case zarva::MessageButtons::YesNo:
        return {{QMessageBox::Yes, "是(&Y)", MessageAnswer::Yes}, {QMessageBox::No, "否(&N)", MessageAnswer::No}};
    case zarva::MessageButtons::Ok:
        break;
    }
    // Ok, and any value the switch does not list, gets a single Ok button.
    return {{QMessageBox::Ok, "确定", MessageAnswer::Ok}};
}

} // namespace

zarva::MessageAnswer QtMessageSeam::show(std::string_view text, std::string_view caption, zarva::MessageButtons buttons)
{
    // The active modal widget comes first, so the box sits over an open dialog; with no modal
    // widget and no active window, the box has no parent.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    QMessageBox box(owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(qText(caption));
    // Plain text shows markup-like characters in the message as they are.
    box.setTextFormat(Qt::PlainText);
    box.setText(qText(text));

    const std::vector<ButtonChoice> choices = buttonsOf(buttons);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button)->setText(QString::fromUtf8(choice.caption));
    // Example: OkCancel makes Ok the default and Cancel the escape button; Ok alone is both.
    box.setDefaultButton(choices.front().button);
    box.setEscapeButton(choices.back().button);

    // For standard buttons, exec returns the clicked button's code, which is matched back to its
    // answer.
    const int clicked = box.exec();
    for (const ButtonChoice& choice : choices)
        if (clicked == choice.button) return choice.answer;
    // A result that matches no choice gives the last choice's answer, the same one Escape gives.
    return choices.back().answer;
}

} // namespace ui
