// The shared frame and closing rules of the password dialogs.
#include "dialogs/PasswordForm.h"

#include "data/EncodePassword.h"
#include "data/KeyFilters.h"
#include "data/Text.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FormFrame.h"
#include "platform/ui/ModalRun.h"
#include "platform/ui/Named.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace zarva {
namespace {

constexpr std::size_t kPasswordBytes = 8;
// The only value closeMarker takes, and only after OK passed its checks; done() compares against
// it to tell a valid OK from every other way of closing.
constexpr const char* kClosedByButton = "button";

} // namespace

char32_t FilterBlankKey(char32_t key) { return key == U' ' ? kSwallowedKey : key; }

void makePasswordEdit(ui::Edit& edit)
{
    edit.setMaxBytes(kPasswordBytes);
    edit.setPasswordEcho(true);
    edit.setKeyFilter(FilterBlankKey);
}

PasswordForm::PasswordForm(const QString& caption, const char* objectName, QWidget* parent)
    : QDialog(parent),
      txtPWD(ui::named<ui::Edit>("txtPWD", this)),
      CmdOK(ui::named<QPushButton>("CmdOK", QStringLiteral("确认(O)"), this)),
      CmdCancel(ui::named<QPushButton>("CmdCancel", QStringLiteral("取消(C)"), this))
{
    setObjectName(QString::fromUtf8(objectName));
    setWindowTitle(caption);
    makePasswordEdit(*txtPWD);
    CmdOK->setDefault(true);
    // The lambda makes a virtual call at click time, so it reaches the derived dialog's CmdOKClick
    // override, which is pure virtual here.
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOKClick(); });
    connect(CmdCancel, &QPushButton::clicked, this, &PasswordForm::CmdCancelClick);
}

void PasswordForm::finishForm(QLayout* fields, std::initializer_list<QWidget*> inputs)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOK);
    buttons->addWidget(CmdCancel);
    auto* form = new QVBoxLayout(this);
    form->addLayout(fields);
    form->addLayout(buttons);
    QWidget* previous = nullptr;
    // Each input is chained to the one after it, so the order of `inputs` becomes the Tab order.
    for (QWidget* next : inputs) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
    // The last input then leads to OK, and OK to Cancel.
    setTabOrder(previous, CmdOK);
    setTabOrder(CmdOK, CmdCancel);
    ui::setFixedFrame(*this, ui::BorderIcons::None);
    txtPWD->setFocus();
}

int PasswordForm::showModal()
{
    // Clearing first means a marker left by an earlier run cannot make this run's Cancel, Esc or
    // window close count as a valid OK.
    closeMarker.clear();
    return ui::runModal(*this);
}

std::string PasswordForm::password() const { return txtPWD->text().toStdString(); }

std::string PasswordForm::trimmedText(const ui::Edit& edit) { return Trim(edit.text().toStdString()); }

void PasswordForm::CmdCancelClick()
{
    markCancelled();
    done(ui::kModalCancel);
}

void PasswordForm::closeAfterValidOk()
{
    // The marker must be set before done(), because done() reads it to decide whether txtPWD is
    // overwritten.
    closeMarker = kClosedByButton;
    done(ui::kModalOk);
}

// Esc and the window's close command end here; done() turns them into a cancel.
void PasswordForm::reject() { done(ui::kModalCancel); }

void PasswordForm::done(int result)
{
    // The marking happens before QDialog::done, so txtPWD already holds the cancel text when
    // runModal returns and the caller reads password().
    if (closeMarker != kClosedByButton)
        markCancelled();
    QDialog::done(result);
}

void PasswordForm::markCancelled()
{
    // The length is passed explicitly, so exactly the bytes of kCancelledPassword are taken, with
    // no need for a terminating NUL.
    txtPWD->setText(QString::fromUtf8(kCancelledPassword.data(), static_cast<qsizetype>(kCancelledPassword.size())));
}

} // namespace zarva
