// IClassFactory, the object a server hands out to create instances of one class.
#pragma once

#include "platform/com/IUnknown.h"

namespace com {

class IClassFactory : public IUnknown {
public:
    static constexpr IID iid{0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    // A non-null `outer` asks for aggregation: CLASS_E_NOAGGREGATION where it is not supported.
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
    // Keeps the server loaded while `lock` is non-zero (counted).
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

} // namespace com
