// GUID, the 128-bit identifier of classes, interfaces and type libraries, and its "{…}" text form.
#pragma once

#include "platform/com/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace com {

// Same field layout as the platform's: little-endian Data1..Data3, then 8 bytes in order.
struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    friend constexpr bool operator==(const GUID& a, const GUID& b)
    {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
            return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i])
                return false;
        return true;
    }
};
static_assert(sizeof(GUID) == 16);

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using REFGUID = const GUID&;

constexpr GUID GUID_NULL{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// Upper-case registry form "{01234567-89AB-CDEF-0123-456789ABCDEF}".
std::string guidToString(const GUID& guid);

// Parses the braced form (hex digits of either case); nothing for any other text.
std::optional<GUID> guidFromString(std::string_view text);

// Orders GUIDs so they can key maps.
struct GuidLess {
    bool operator()(const GUID& a, const GUID& b) const;
};

} // namespace com
