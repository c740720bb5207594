// The password dialogs as the controller sees them: shown modally, then read.
#pragma once

#include <string>

namespace zarva {

// Each prompt shows its dialog and returns the text of its txtPWD untrimmed: "NULL" when the
// applicant cancelled, otherwise the password.
class PasswordPrompts {
public:
    virtual ~PasswordPrompts() = default;
    // The set-password dialog (new password, typed twice) before the document is check-protected.
    virtual std::string askNewPassword() = 0;
    // The ask-password dialog before the check-protection is lifted.
    virtual std::string askPassword() = 0;
};

} // namespace zarva
