// BSTR, the length-prefixed UTF-16 string of the component boundary, and an owning wrapper.
#pragma once

#include "platform/com/Types.h"

#include <string>
#include <string_view>

namespace com {

// Points at the first character; the 32-bit byte length sits just before it and a zero
// character just after the last one. A null BSTR reads everywhere as the empty string.
using BSTR = OLECHAR*;

// Copies a zero-terminated string; a null input gives a null BSTR.
BSTR SysAllocString(const OLECHAR* text);
// Copies `length` characters (embedded zeros allowed); a null `text` gives `length` zero characters.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// Frees a BSTR from any of the allocators above; a null BSTR is ignored.
void SysFreeString(BSTR text);
// Length in characters (0 for null).
UINT SysStringLen(BSTR text);
// Length in bytes (0 for null).
UINT SysStringByteLen(BSTR text);

// Convenience conversions for C++ callers.
BSTR bstrFromUtf8(std::string_view utf8);
std::string utf8FromBstr(BSTR text);
std::u16string_view viewOf(BSTR text);

// Owns one BSTR and frees it when it goes; `out()` hands the slot to a call that returns one.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view utf8) : text_(bstrFromUtf8(utf8)) {}
    explicit Bstr(std::u16string_view utf16)
        : text_(SysAllocStringLen(utf16.data(), static_cast<UINT>(utf16.size())))
    {
    }
    ~Bstr() { SysFreeString(text_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
    Bstr& operator=(Bstr&& other) noexcept
    {
        if (this != &other)
            attach(other.detach());
        return *this;
    }

    // Takes ownership of an existing BSTR.
    static Bstr adopt(BSTR text)
    {
        Bstr b;
        b.text_ = text;
        return b;
    }

    BSTR get() const { return text_; }
    BSTR detach()
    {
        BSTR t = text_;
        text_ = nullptr;
        return t;
    }
    void attach(BSTR text)
    {
        SysFreeString(text_);
        text_ = text;
    }
    BSTR* out()
    {
        attach(nullptr);
        return &text_;
    }
    UINT length() const { return SysStringLen(text_); }
    std::string utf8() const { return utf8FromBstr(text_); }
    std::u16string_view view() const { return viewOf(text_); }

private:
    BSTR text_ = nullptr;
};

} // namespace com
