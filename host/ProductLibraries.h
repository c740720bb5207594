// The product's server libraries as the host finds them, and their registration.
#pragma once

#include <string>
#include <vector>

namespace host {

// The built server libraries, in registration order.
std::vector<std::string> productLibraries();

// Calls each library's DllRegisterServer (or DllUnregisterServer) into the registry of
// $PROPOSAL_REGISTRY or the user's default; throws std::runtime_error naming the library and the
// failure. Returns one line per library for the user.
std::vector<std::string> registerProductLibraries(bool unregister);

} // namespace host
