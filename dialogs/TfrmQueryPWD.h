// The dialog that asks for the document password before the check-protection is lifted.
#pragma once

#include "dialogs/PasswordForm.h"

class QLabel;

namespace zarva {

// Caption "解除文档保护". OK accepts any text that is not blank; besides Cancel, Esc and the
// window's close command, the focus leaving CmdCancel for another control cancels as well.
class TfrmQueryPWD : public PasswordForm {
    Q_OBJECT
public:
    explicit TfrmQueryPWD(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CmdOKClick() override;

    QLabel* Label1;
};

} // namespace zarva
