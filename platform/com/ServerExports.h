// The entry points an in-process server library exports, by the platform's names.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

// A server defines these with C linkage and default visibility; the runtime finds them by name.
extern "C" {
// Hands out the class factory (or another interface `riid`) of class `clsid`;
// CLASS_E_CLASSNOTAVAILABLE for a class the library does not serve.
com::HRESULT DllGetClassObject(com::REFCLSID clsid, com::REFIID riid, void** object);
// S_OK when no object and no server lock is alive, so the library may be unloaded; else S_FALSE.
com::HRESULT DllCanUnloadNow();
// Write and remove the library's registry entries (classes, ProgIDs, type library).
com::HRESULT DllRegisterServer();
com::HRESULT DllUnregisterServer();
}

namespace com {

using DllGetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void**);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();

// The absolute path of the loaded library (or program) that contains `address`; a server
// passes the address of one of its own functions to register its own path.
std::string modulePathOf(const void* address);

} // namespace com
