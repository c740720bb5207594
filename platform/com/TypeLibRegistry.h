// Recording type libraries in the registry, removing them, and reading them back.
#pragma once

#include "platform/com/HResult.h"
#include "platform/com/RegistryKey.h"
#include "platform/com/TypeLibrary.h"

#include <string>

namespace com {

// Registry layout, as the platform keeps it plus the member records:
//   TypeLib\{LIBID}\1.0                    @=help string, "Name"=library name
//   TypeLib\{LIBID}\1.0\<lcid hex>\linux   @=path of the library file
//   TypeLib\{LIBID}\1.0\FLAGS              @="0"
//   TypeLib\{LIBID}\1.0\HELPDIR            @=folder of the library file
//   TypeLib\{LIBID}\1.0\Interface\{IID}    @=name, "Help", "Flags" (TYPEFLAG_* in hex)
//     …\<DISPID> <kind>                    @=member name, "Help", "Params"="[in, out] VARIANT* objDoc; …"
//   TypeLib\{LIBID}\1.0\CoClass\{CLSID}    @=name, "Help", "Default"={IID}, "Events"={IID}
//   Interface\{IID}                        @=name; \ProxyStubClsid32, \TypeLib @={LIBID} "Version"
// <kind> is "method", "propget" or "propput".

// Within one registry transaction.
void writeTypeLib(RegistryKey& root, const TypeLibrary& library, const std::string& path);
void eraseTypeLib(RegistryKey& root, const GUID& libid, WORD major, WORD minor);
// TYPE_E_LIBNOTREGISTERED (as ComError) when the version is not registered; TYPE_E_REGISTRYACCESS
// when its records are malformed.
TypeLibrary readTypeLib(const RegistryKey& root, const GUID& libid, WORD major, WORD minor);

// The platform's functions over the registry file, each its own transaction. Failures return
// the HRESULT with a description in the thread's error info.
HRESULT RegisterTypeLib(const TypeLibrary& library, const std::string& path);
HRESULT UnRegisterTypeLib(const GUID& libid, WORD major, WORD minor, LCID lcid);
// ComError as readTypeLib, or REGDB_E_READREGDB when the registry cannot be read.
TypeLibrary LoadRegTypeLib(const GUID& libid, WORD major, WORD minor);

} // namespace com
