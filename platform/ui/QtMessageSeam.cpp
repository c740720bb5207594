// Message boxes over QMessageBox.
#include "platform/ui/QtMessageSeam.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace ui {
namespace {

QString qText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

struct ButtonSpec {
    QMessageBox::StandardButton button;
    const char* caption;
    zarva::MessageAnswer answer;
};

std::vector<ButtonSpec> buttonsOf(zarva::MessageButtons buttons)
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
    return {{QMessageBox::Ok, "确定", MessageAnswer::Ok}};
}

} // namespace

zarva::MessageAnswer QtMessageSeam::show(std::string_view text, std::string_view caption, zarva::MessageButtons buttons)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    QMessageBox box(owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(qText(caption));
    box.setText(qText(text));

    const std::vector<ButtonSpec> specs = buttonsOf(buttons);
    for (const ButtonSpec& spec : specs)
        box.addButton(spec.button)->setText(QString::fromUtf8(spec.caption));
    box.setDefaultButton(specs.front().button);
    box.setEscapeButton(specs.back().button);

    const int clicked = box.exec();
    for (const ButtonSpec& spec : specs)
        if (clicked == spec.button) return spec.answer;
    return specs.back().answer;
}

} // namespace ui
