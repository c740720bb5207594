// The text form of the registry file: a header line, then one "[key path]" section per key.
#pragma once

#include "platform/com/RegistryKey.h"

#include <string>
#include <string_view>

namespace com {

// Format (UTF-8, one item per line):
//   PROPOSAL-REGISTRY 1
//   ; comment lines and blank lines are ignored
//   [CLSID\{F6AE06A7-B2A1-4DF8-B849-407EF71E4693}\InprocServer32]
//   @="/opt/proposal/libZarva_Proposal.so"
//   "ThreadingModel"="Apartment"
// Every key has a section, empty ones included, so empty keys survive a round trip. In quoted
// text, \\ \" \n \r \t are the escapes. An empty file reads as an empty registry.
//
// Parsing throws RegistryError naming `fileName` and the line of the first fault; a key path of
// more than 512 names is such a fault.
RegistryKey parseRegistry(std::string_view text, const std::string& fileName);
std::string formatRegistry(const RegistryKey& root);

} // namespace com
