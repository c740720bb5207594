// The one way every dialog of the system runs modally, and the hook that lets a driver run it instead.
#pragma once

class QDialog;

namespace ui {

// Modal results the forms end with.
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;

// Runs a shown dialog to its end in place of the event loop of QDialog::exec.
class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Returns the modal result the dialog ended with; the dialog is hidden on return.
    virtual int run(QDialog& dialog) = 0;
};

// Shows `dialog` modally and returns its modal result: through the installed runner, or with
// QDialog::exec while none is installed.
int runModal(QDialog& dialog);

// Installs `runner` (nullptr restores QDialog::exec) and returns the one it replaces.
ModalRunner* installModalRunner(ModalRunner* runner);

} // namespace ui
