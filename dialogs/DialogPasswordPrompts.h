// The password prompts of the controller answered by the real password dialogs.
#pragma once

#include "controller/PasswordPrompts.h"

namespace zarva {

// Each prompt creates its dialog, runs it modally and hands back what txtPWD holds then.
class DialogPasswordPrompts final : public PasswordPrompts {
public:
    std::string askNewPassword() override;
    std::string askPassword() override;
};

} // namespace zarva
