// The one controller that every TDocument of the process shares.
#pragma once

#include "controller/Protect.h"
#include "platform/com/Dispatch.h"

namespace zarva::SharedController {

// The controller, created with `document` when there is none yet and given the password dialogs.
// A controller keeps what it learnt at its creation (the data file beside that document) until it
// is destroyed.
Protect& obtain(const com::Dispatch& document);

bool exists();

// Destroys the controller, if any, so that the next call creates a new one.
void destroy();

} // namespace zarva::SharedController
