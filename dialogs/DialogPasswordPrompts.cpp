// The password prompts of the controller answered by the real password dialogs.
#include "dialogs/DialogPasswordPrompts.h"

#include "dialogs/TfrmPassword.h"
#include "dialogs/TfrmQueryPWD.h"

namespace zarva {

namespace {

template <typename Form>
std::string ask()
{
    Form form;
    form.showModal();
    return form.password();
}

} // namespace

std::string DialogPasswordPrompts::askNewPassword() { return ask<TfrmPassword>(); }

std::string DialogPasswordPrompts::askPassword() { return ask<TfrmQueryPWD>(); }

} // namespace zarva
