// VARIANT, the tagged value of late-bound calls, its C functions, and the owning wrapper `Variant`.
#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/HResult.h"
#include "platform/com/Types.h"

#include <string>
#include <string_view>

namespace com {

class IUnknown;
class IDispatch;

using VARTYPE = WORD;
using VARIANT_BOOL = SHORT;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

// Flags of VariantChangeType.
constexpr WORD VARIANT_ALPHABOOL = 0x02; // Boolean to text gives "True"/"False" instead of "-1"/"0"

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONG lVal;
        SHORT iVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SHORT* piVal;
        LONG* plVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        SCODE* pscode;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        VARIANT* pvarVal;
        void* byref;
        struct {
            void* pvRecord;
            void* pRecInfo;
        } brecVal;
    };
};
static_assert(sizeof(VARIANT) == 8 + 2 * sizeof(void*));
using VARIANTARG = VARIANT;

// Sets the type to VT_EMPTY without looking at the old content.
void VariantInit(VARIANT* v);
// Frees what the variant owns (string, object reference; nothing for VT_BYREF) and empties it.
HRESULT VariantClear(VARIANT* v);
// Clears `dest`, then copies `src`: strings duplicated, objects AddRef'ed, references copied as references.
HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);
// Like VariantCopy, but a VT_BYREF source is copied as the value it points to.
HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src);
// Converts `src` (references followed) to type `vt` into `dest` (which may be `src`).
// DISP_E_TYPEMISMATCH when there is no conversion, DISP_E_OVERFLOW when the value does not fit.
HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, WORD flags, VARTYPE vt);

// Conversions for C++ callers, following references; ComError on a value that does not convert.
std::string textOf(const VARIANT& v); // Booleans read "True"/"False", empty reads ""
LONG integerOf(const VARIANT& v);
double numberOf(const VARIANT& v);
bool booleanOf(const VARIANT& v);
// The object held (not AddRef'ed), following references; null for a non-object.
IDispatch* dispatchOf(const VARIANT& v);

// Owns one VARIANT. Converts implicitly from the C++ values a late-bound call passes.
class Variant : public VARIANT {
public:
    Variant() { VariantInit(this); }
    Variant(int value) { setI4(value); }
    Variant(long value) { setI4(static_cast<LONG>(value)); }
    Variant(short value);
    Variant(double value);
    Variant(bool value);
    Variant(const char* utf8) : Variant(std::string_view(utf8)) {}
    Variant(const std::string& utf8) : Variant(std::string_view(utf8)) {}
    Variant(std::string_view utf8);
    Variant(std::u16string_view utf16);
    Variant(const std::u16string& utf16) : Variant(std::u16string_view(utf16)) {}
    Variant(IDispatch* object); // AddRef'ed; a null pointer gives a VT_DISPATCH holding null
    Variant(IUnknown* object);
    Variant(const VARIANT& other);
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant() { VariantClear(this); }

    // A variant standing for a missing optional argument (VT_ERROR, DISP_E_PARAMNOTFOUND).
    static Variant missing();
    static Variant null();
    // A VT_BYREF|VT_VARIANT pointing at `target`, for [in, out] VARIANT* parameters; `target`
    // must outlive the call.
    static Variant reference(VARIANT* target);
    // Takes over the content of `raw`, leaving it empty.
    static Variant adopt(VARIANT& raw);

    VARTYPE type() const { return vt; }
    std::string toText() const { return textOf(*this); }
    LONG toInt() const { return integerOf(*this); }
    double toDouble() const { return numberOf(*this); }
    bool toBool() const { return booleanOf(*this); }
    IDispatch* dispatch() const { return dispatchOf(*this); }

    bool isEmpty() const { return vt == VT_EMPTY; }
    bool isMissing() const { return vt == VT_ERROR && scode == DISP_E_PARAMNOTFOUND; }
    // Hands the content to a VARIANT the caller owns, leaving this one empty.
    void detachTo(VARIANT* dest);
    // Clears and returns the raw slot for a call that fills it.
    VARIANT* out();

private:
    void setI4(LONG value)
    {
        VariantInit(this);
        vt = VT_I4;
        lVal = value;
    }
};

} // namespace com
