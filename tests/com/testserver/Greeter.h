// The interface and identities of the test server's Greeter class, shared by server and tests.
#pragma once

#include "platform/com/IDispatch.h"

#include <string>

namespace testserver {

// The server is built twice (variants 1 and 2) with distinct identities, so that two different
// servers can be registered into one registry at the same time.
constexpr com::CLSID greeterClsid(int variant)
{
    return {0x5A1E0001, 0x1234, 0x4ABC, {0x9D, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, static_cast<com::BYTE>(variant)}};
}
constexpr com::IID greeterIid(int variant)
{
    return {0x5A1E0002, 0x1234, 0x4ABC, {0x9D, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, static_cast<com::BYTE>(variant)}};
}
constexpr com::GUID greeterLibid(int variant)
{
    return {0x5A1E0003, 0x1234, 0x4ABC, {0x9D, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, static_cast<com::BYTE>(variant)}};
}
inline std::string greeterProgId(int variant)
{
    return "ComTest" + std::to_string(variant) + ".Greeter";
}

// Dual interface: these slots follow the seven of IDispatch.
class IGreeter : public com::IDispatch {
public:
    // "Hello, " + prefix + name; E_INVALIDARG (with error info) for an empty name.
    virtual com::HRESULT Greet(com::BSTR name, com::BSTR* greeting) = 0;
    virtual com::HRESULT get_Count(com::LONG* count) = 0;
    virtual com::HRESULT put_Prefix(com::BSTR prefix) = 0;
    // A new Greeter sharing nothing with this one.
    virtual com::HRESULT Spawn(com::IDispatch** other) = 0;

protected:
    ~IGreeter() = default;
};

} // namespace testserver
