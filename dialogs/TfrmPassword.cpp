// The set-password dialog: the password, its confirmation, and the checks of OK.
#include "dialogs/TfrmPassword.h"

#include "data/ErrorDisplay.h"
#include "data/Text.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Named.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zarva {
namespace {

// The lower bound is compared with gbkByteLength of the trimmed password; with the field capped by
// makePasswordEdit, typed passwords of 6 to 8 such bytes pass.
constexpr std::size_t kMinimumPasswordBytes = 6;

} // namespace

TfrmPassword::TfrmPassword(QWidget* parent)
    : PasswordForm(QStringLiteral("检查保护文档"), "frmPassword", parent),
      lblTitle(ui::named<QLabel>("lblTitle", QStringLiteral("此密码用来保护项目申请书"), this)),
      GroupBox1(ui::named<QGroupBox>("GroupBox1", QStringLiteral("请输入密码(6-8位)："), this)),
      txtSecPWD(ui::named<ui::Edit>("txtSecPWD", this))
{
    makePasswordEdit(*txtSecPWD);
    auto* grid = new QGridLayout(GroupBox1);
    grid->addWidget(new QLabel(QStringLiteral("密码：")), 0, 0);
    grid->addWidget(txtPWD, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("确认密码：")), 1, 0);
    grid->addWidget(txtSecPWD, 1, 1);

    auto* fields = new QVBoxLayout;
    fields->addWidget(lblTitle);
    fields->addWidget(GroupBox1);
    finishForm(fields, {txtPWD, txtSecPWD});
}

void TfrmPassword::CmdOKClick()
{
    // Clearing the marker first means that a failed check leaves no marker, so the dialog closing
    // later still counts as a cancel.
    clearCloseMarker();
    const std::string typed = trimmedText(*txtPWD);
    // For example, "abc" gives 3, which is less than 6, so the message is shown and the dialog
    // stays open with focus on txtPWD.
    if (gbkByteLength(typed) < kMinimumPasswordBytes) {
        ShowText("输入密码必须大于等于6位");
        txtPWD->setFocus();
        return;
    }
    // Both sides are trimmed, so "123456 " and "123456" match, but password() later returns txtPWD
    // untrimmed.
    if (typed != trimmedText(*txtSecPWD)) {
        ShowText("两次输入的密码不一样,请重新输入密码");
        txtPWD->setFocus();
        return;
    }
    closeAfterValidOk();
}

} // namespace zarva
