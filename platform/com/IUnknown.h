// IUnknown, the root of every interface: identity, interface navigation and reference counting.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Types.h"

namespace com {

// Interfaces are abstract classes whose virtual functions sit in the platform's order, so that a
// pointer handed out by a loaded library is called through its table exactly as the platform
// would. They have no virtual destructor (it would take a table slot): objects free themselves
// in Release. Each interface names its identifier as the static member `iid`.
class IUnknown {
public:
    static constexpr IID iid{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    // S_OK and an AddRef'ed pointer in *object, or E_NOINTERFACE and null; E_POINTER for a null slot.
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    // Both return the new count, for diagnostics only.
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

} // namespace com
