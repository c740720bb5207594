// The automation object as the host creates it: by its ProgID, through the registry.
#pragma once

#include "platform/com/Dispatch.h"

namespace host {

// A new TDocument; std::runtime_error saying how to register the library when it is not registered.
com::Dispatch createTDocument();

} // namespace host
