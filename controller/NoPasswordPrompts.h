// The password prompts of a controller that has been given no dialogs.
#pragma once

#include "controller/PasswordPrompts.h"

namespace zarva {

// Answers every prompt as a cancel, so that nothing is locked without a password the applicant
// chose and nothing is unlocked without one.
PasswordPrompts& noPasswordPrompts();

} // namespace zarva
