// The one controller that every TDocument of the process shares.
#include "automation/SharedController.h"

#include "dialogs/DialogPasswordPrompts.h"

#include <memory>

namespace zarva::SharedController {

namespace {

// Outlives every TDocument; destroyed at the latest when the library is unloaded.
std::unique_ptr<Protect> controller;

DialogPasswordPrompts& passwordDialogs()
{
    static DialogPasswordPrompts prompts;
    return prompts;
}

} // namespace

Protect& obtain(const com::Dispatch& document)
{
    if (!controller) {
        controller = std::make_unique<Protect>(document);
        controller->setPasswordPrompts(passwordDialogs());
    }
    return *controller;
}

bool exists() { return controller != nullptr; }

void destroy()
{
    // Cleared before the destructor runs, so that nothing it triggers can reach a half-destroyed one.
    const std::unique_ptr<Protect> doomed = std::move(controller);
}

} // namespace zarva::SharedController
