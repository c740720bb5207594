// IErrorInfo and the per-thread error slot: the text that a failure HRESULT carries.
#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/IUnknown.h"

#include <string>
#include <string_view>

namespace com {

class IErrorInfo : public IUnknown {
public:
    static constexpr IID iid{0x1CF2B120, 0x547D, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

    virtual HRESULT GetGUID(GUID* guid) = 0;
    virtual HRESULT GetSource(BSTR* source) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;
    virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
    virtual HRESULT GetHelpContext(DWORD* helpContext) = 0;

protected:
    ~IErrorInfo() = default;
};

// Replaces the calling thread's error object (null clears it). `reserved` must be 0.
HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);
// Moves the thread's error object to *info (AddRef'ed) and clears the slot; S_FALSE and null
// when there is none.
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);

// A new error object with the given texts (count 1, owned by the caller).
IErrorInfo* createErrorInfo(std::string_view description, std::string_view source = {},
                            const GUID& guid = GUID_NULL);

// Sets the thread's error object to a new one with this description and returns `hr`, so a
// server can write `return failWith(E_FAIL, "text");`.
HRESULT failWith(HRESULT hr, std::string_view description, std::string_view source = {});

// The description of the thread's error object, taking it out of the slot; empty when none.
std::string takeErrorDescription();

} // namespace com
