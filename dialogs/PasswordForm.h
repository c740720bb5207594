// What the two password dialogs share: the password field, OK and Cancel, and the "NULL" rule.
#pragma once

#include <QDialog>

#include <initializer_list>
#include <string>

class QLayout;
class QPushButton;

namespace ui {
class Edit;
}

namespace zarva {

// Swallows the blank key (character 32) so that a typed password holds no blanks; passes the rest.
char32_t FilterBlankKey(char32_t key);

// Makes `edit` a password field: at most 8 bytes, "*" for every character, blanks not typed.
void makePasswordEdit(ui::Edit& edit);

// A fixed dialog without border icons whose result is the text of txtPWD. Every way it closes
// passes through done(): unless OK succeeded, txtPWD then holds "NULL", so Cancel, Esc and the
// window's close command all read as a cancel to the caller.
class PasswordForm : public QDialog {
    Q_OBJECT
public:
    // Runs the dialog modally; afterwards password() holds the result.
    int showModal();

    // The text of txtPWD: "NULL" when the user cancelled, otherwise the password untrimmed.
    std::string password() const;

    void done(int result) override;
    void reject() override;

protected:
    PasswordForm(const QString& caption, const char* objectName, QWidget* parent);

    // Lays `fields` out above the buttons, sets the tab order (`inputs`, then OK and Cancel) and
    // fixes the frame; call at the end of the constructor.
    void finishForm(QLayout* fields, std::initializer_list<QWidget*> inputs);

    // Trimmed text of a field.
    static std::string trimmedText(const ui::Edit& edit);

    virtual void CmdOKClick() = 0;
    void CmdCancelClick();
    void closeAfterValidOk();
    void clearCloseMarker() { closeMarker.clear(); }

    ui::Edit* const txtPWD;
    QPushButton* const CmdOK;
    QPushButton* const CmdCancel;

private:
    void markCancelled();

    std::string closeMarker;
};

} // namespace zarva
