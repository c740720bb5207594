// The password prompts of a controller that has been given no dialogs.
#include "controller/NoPasswordPrompts.h"

#include "data/EncodePassword.h"

namespace zarva {

namespace {

class NoPasswordPrompts final : public PasswordPrompts {
public:
    std::string askNewPassword() override { return std::string(kCancelledPassword); }
    std::string askPassword() override { return std::string(kCancelledPassword); }
};

} // namespace

PasswordPrompts& noPasswordPrompts()
{
    static NoPasswordPrompts none;
    return none;
}

} // namespace zarva
