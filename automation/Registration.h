// What registering Zarva_Proposal writes under the class registry's root, and removing it again.
#pragma once

#include "platform/com/RegistryKey.h"

#include <string>

namespace zarva {

// The type library (with `libraryPath`), "CLSID\{…}" of TDocument with its InprocServer32,
// ProgID, Version and TypeLib subkeys, and the ProgID "Zarva_Proposal.TDocument" with its Clsid.
void registerZarvaProposal(com::RegistryKey& root, const std::string& libraryPath);
// Removes all of that; keys that are not there are passed over.
void unregisterZarvaProposal(com::RegistryKey& root);

} // namespace zarva
