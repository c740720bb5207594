// The ask-password dialog: one password field, and Cancel that also acts when left.
#include "dialogs/TfrmQueryPWD.h"

#include "data/ErrorDisplay.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Named.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zarva {
namespace {

// The focus moves from the control to another one of the form; not when the whole window loses it.
bool leavesForAnotherControl(const QEvent& event)
{
    if (event.type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

TfrmQueryPWD::TfrmQueryPWD(QWidget* parent)
    : PasswordForm(QStringLiteral("解除文档保护"), "frmQueryPWD", parent),
      Label1(ui::named<QLabel>("Label1", QStringLiteral("请输入密码："), this))
{
    auto* fields = new QHBoxLayout;
    fields->addWidget(Label1);
    fields->addWidget(txtPWD);
    finishForm(fields, {txtPWD});
    CmdCancel->installEventFilter(this);
}

void TfrmQueryPWD::CmdOKClick()
{
    if (trimmedText(*txtPWD).empty()) {
        ShowText("请输入密码");
        txtPWD->setFocus();
        return;
    }
    closeAfterValidOk();
}

bool TfrmQueryPWD::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CmdCancel && isVisible() && leavesForAnotherControl(*event))
        CmdCancelClick();
    return PasswordForm::eventFilter(watched, event);
}

} // namespace zarva
