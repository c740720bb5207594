// The dialog that asks for a new document password, twice, before the document is check-protected.
#pragma once

#include "dialogs/PasswordForm.h"

class QGroupBox;
class QLabel;

namespace zarva {

// Caption "检查保护文档". OK accepts a password of at least 6 bytes that txtSecPWD repeats;
// otherwise it says why and stays open.
class TfrmPassword : public PasswordForm {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);

private:
    void CmdOKClick() override;

    QLabel* lblTitle;
    QGroupBox* GroupBox1;
    ui::Edit* txtSecPWD;
};

} // namespace zarva
