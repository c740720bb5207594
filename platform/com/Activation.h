// Creating objects by class identifier or ProgID through the registry, and unloading idle servers.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace com {

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_ALL = 0x17;

// The platform's functions. Only in-process servers exist here. Failures return the HRESULT and
// leave a description in the thread's error info:
//   REGDB_E_CLASSNOTREG  the class has no "CLSID\{…}\InprocServer32" entry;
//   CO_E_CLASSSTRING     the ProgID is not registered (or its CurVer chain is broken);
//   CO_E_DLLNOTFOUND     the registered library is missing or cannot be loaded;
//   CO_E_ERRORINDLL      the library lacks DllGetClassObject or DllCanUnloadNow;
//   REGDB_E_READREGDB    the registry file cannot be read (damaged, unreadable).
// The registry is the file of Registry::defaultPath(), read afresh at every activation.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID riid, void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object);
// Unloads every loaded server library whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();

// C++ forms: ComError on failure, with the description above.
CLSID clsidOf(std::string_view progIdOrClsid);
ComPtr<IUnknown> createInstance(const CLSID& clsid);
// Late-bound object by ProgID or "{CLSID}" text, as a script host's CreateObject.
Dispatch createObject(std::string_view progIdOrClsid);
// Paths of the server libraries currently loaded.
std::vector<std::string> loadedServerLibraries();

} // namespace com
