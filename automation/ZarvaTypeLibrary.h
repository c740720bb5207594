// The type library that Zarva_Proposal carries as data and registers with its own path.
#pragma once

#include "platform/com/TypeLibrary.h"

namespace zarva {

// Library Zarva_Proposal 1.0 (locale 0x0409): the dual interface ITDocument and the class TDocument.
const com::TypeLibrary& zarvaTypeLibrary();

} // namespace zarva
