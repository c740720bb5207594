// VARIANT lifetime and the conversions between the value types that late-bound calls carry.
#include "platform/com/Variant.h"

#include "platform/com/ComError.h"
#include "platform/com/IDispatch.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace com {
namespace {

// The value a VT_BYREF variant points to, as a plain variant that borrows (does not own) it.
bool dereference(const VARIANT* src, VARIANT& value)
{
    // A non-reference source is copied bitwise, so `value` shares its string or object rather than
    // owning a copy; callers must not clear it.
    if ((src->vt & VT_BYREF) == 0) {
        value = *src;
        return true;
    }
    // A null reference fails, and VariantCopyInd and VariantChangeType turn that failure into
    // DISP_E_BADVARTYPE.
    if (src->byref == nullptr)
        return false;
    VariantInit(&value);
    switch (src->vt & ~VT_BYREF) {
    case VT_I2: value.vt = VT_I2, value.iVal = *src->piVal; return true;
    case VT_I4: value.vt = VT_I4, value.lVal = *src->plVal; return true;
    case VT_R8: value.vt = VT_R8, value.dblVal = *src->pdblVal; return true;
    case VT_BOOL: value.vt = VT_BOOL, value.boolVal = *src->pboolVal; return true;
    case VT_ERROR: value.vt = VT_ERROR, value.scode = *src->pscode; return true;
    case VT_BSTR: value.vt = VT_BSTR, value.bstrVal = *src->pbstrVal; return true;
    case VT_DISPATCH: value.vt = VT_DISPATCH, value.pdispVal = *src->ppdispVal; return true;
    case VT_UNKNOWN: value.vt = VT_UNKNOWN, value.punkVal = *src->ppunkVal; return true;
    // A reference to a VARIANT is followed on, so a VT_BYREF|VT_VARIANT pointing at another
    // reference resolves through every level.
    case VT_VARIANT: return dereference(src->pvarVal, value);
    // Referenced types outside this list fail the same way as a null reference.
    default: return false;
    }
}

// Only these four ASCII blanks are trimmed; other Unicode spaces stay.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// ASCII-only case folding, enough for the "true" and "false" keywords.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

HRESULT numberFromText(BSTR text, double& out)
{
    const std::string utf8 = utf8FromBstr(text);
    std::string_view s = trimmed(utf8);
    // std::from_chars rejects a leading '+', so it is stripped after trimming: " +1.5 " parses as
    // 1.5.
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return DISP_E_TYPEMISMATCH;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A magnitude beyond double, such as "1e999", is reported as overflow rather than mismatch.
    if (ec == std::errc::result_out_of_range)
        return DISP_E_OVERFLOW;
    // The whole trimmed text must be consumed: "1.5x" stops at 'x' and is a mismatch.
    if (ec != std::errc() || end != s.data() + s.size())
        return DISP_E_TYPEMISMATCH;
    return S_OK;
}

HRESULT toDoubleValue(const VARIANT& v, double& out)
{
    switch (v.vt) {
    case VT_EMPTY: out = 0; return S_OK;
    case VT_I2: out = v.iVal; return S_OK;
    case VT_I4: out = v.lVal; return S_OK;
    case VT_R8: out = v.dblVal; return S_OK;
    // True maps to -1 because VARIANT_TRUE is -1, so True converted to VT_I4 gives -1.
    case VT_BOOL: out = v.boolVal ? -1 : 0; return S_OK;
    case VT_BSTR: return numberFromText(v.bstrVal, out);
    default: return DISP_E_TYPEMISMATCH;
    }
}

// Whole numbers are rounded half to even, as the platform's conversions do.
HRESULT toIntegerValue(const VARIANT& v, double low, double high, LONG& out)
{
    double d = 0;
    const HRESULT hr = toDoubleValue(v, d);
    if (FAILED(hr))
        return hr;
    // Every comparison with NaN is false, so NaN would slip past the range test below; it is
    // rejected here.
    if (std::isnan(d))
        return DISP_E_TYPEMISMATCH;
    // nearbyint rounds under the current rounding mode, to nearest even by default: 2.5 gives 2
    // and 3.5 gives 4. The range test comes after rounding, so 32767.4 fits VT_I2 while 32767.6
    // becomes 32768 and overflows.
    d = std::nearbyint(d);
    if (d < low || d > high)
        return DISP_E_OVERFLOW;
    out = static_cast<LONG>(d);
    return S_OK;
}

HRESULT toBoolValue(const VARIANT& v, bool& out)
{
    if (v.vt == VT_BSTR) {
        const std::string utf8 = utf8FromBstr(v.bstrVal);
        const std::string_view s = trimmed(utf8);
        // Text first tries the keywords, case-insensitively and trimmed; any other text, such as
        // "1" or "0", goes the numeric way, where "yes" fails as a mismatch.
        if (equalsIgnoringCase(s, "true") || equalsIgnoringCase(s, "false")) {
            out = equalsIgnoringCase(s, "true");
            return S_OK;
        }
    }
    double d = 0;
    const HRESULT hr = toDoubleValue(v, d);
    // Any nonzero number is true. `out` is written even on failure, where convert discards the
    // result.
    out = d != 0;
    return hr;
}

std::string textOfDouble(double d)
{
    char buffer[40];
    // %.15G keeps 15 significant digits and switches to an exponent for large or small magnitudes:
    // 0.1 gives "0.1" and 1e20 gives "1E+20".
    std::snprintf(buffer, sizeof buffer, "%.15G", d);
    return buffer;
}

HRESULT toTextValue(const VARIANT& v, WORD flags, BSTR& out)
{
    switch (v.vt) {
    // Empty converts to an allocated zero-length string, which is how textOf reads an empty
    // variant as "".
    case VT_EMPTY: out = SysAllocStringLen(nullptr, 0); return S_OK;
    // The copy is made by length, so characters after an embedded null survive.
    case VT_BSTR: out = SysAllocStringLen(v.bstrVal, SysStringLen(v.bstrVal)); return S_OK;
    case VT_I2: out = bstrFromUtf8(std::to_string(v.iVal)); return S_OK;
    case VT_I4: out = bstrFromUtf8(std::to_string(v.lVal)); return S_OK;
    case VT_R8: out = bstrFromUtf8(textOfDouble(v.dblVal)); return S_OK;
    case VT_BOOL:
        if (flags & VARIANT_ALPHABOOL)
            out = bstrFromUtf8(v.boolVal ? "True" : "False");
        else
            out = bstrFromUtf8(v.boolVal ? "-1" : "0");
        return S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
}

HRESULT toObjectValue(const VARIANT& v, VARTYPE vt, VARIANT& result)
{
    // The type is set before any early return, so on failure convert's VariantClear sees the
    // requested type holding null.
    result.vt = vt;
    result.punkVal = nullptr;
    if (v.vt == VT_EMPTY)
        return S_OK;
    if (v.vt != VT_DISPATCH && v.vt != VT_UNKNOWN)
        return DISP_E_TYPEMISMATCH;
    IUnknown* object = v.vt == VT_DISPATCH ? v.pdispVal : v.punkVal;
    // Empty, or a null object, converts to a null reference of the requested type and succeeds.
    if (object == nullptr)
        return S_OK;
    // Asking for VT_UNKNOWN, or starting from a dispatch pointer, reuses the same pointer with a
    // new reference. Only an IUnknown asked to become VT_DISPATCH needs QueryInterface, and a
    // refusal there is a mismatch.
    if (vt == VT_UNKNOWN || v.vt == VT_DISPATCH) {
        object->AddRef();
        result.punkVal = object;
        return S_OK;
    }
    return object->QueryInterface(IDispatch::iid, reinterpret_cast<void**>(&result.pdispVal)) == S_OK
               ? S_OK
               : DISP_E_TYPEMISMATCH;
}

HRESULT convert(const VARIANT& v, WORD flags, VARTYPE vt, VARIANT& result)
{
    // `result` starts empty so every early return leaves a valid variant; a VT_EMPTY target yields
    // empty from any source.
    VariantInit(&result);
    LONG whole = 0;
    bool flag = false;
    HRESULT hr = S_OK;
    switch (vt) {
    case VT_EMPTY: return S_OK;
    // VT_NULL and VT_ERROR convert only from themselves. From anything else the result takes the
    // requested type, but the call reports a mismatch.
    case VT_NULL:
        result.vt = VT_NULL;
        return v.vt == VT_NULL ? S_OK : DISP_E_TYPEMISMATCH;
    case VT_I2:
        hr = toIntegerValue(v, -32768.0, 32767.0, whole);
        // The range was already checked, so narrowing to SHORT cannot wrap.
        result.vt = VT_I2, result.iVal = static_cast<SHORT>(whole);
        break;
    case VT_I4:
        hr = toIntegerValue(v, -2147483648.0, 2147483647.0, whole);
        result.vt = VT_I4, result.lVal = whole;
        break;
    case VT_R8:
        result.vt = VT_R8;
        hr = toDoubleValue(v, result.dblVal);
        break;
    case VT_BOOL:
        hr = toBoolValue(v, flag);
        result.vt = VT_BOOL, result.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case VT_BSTR:
        // bstrVal is nulled first, so when toTextValue fails without writing it, VariantClear
        // below is not handed a stray pointer.
        result.vt = VT_BSTR, result.bstrVal = nullptr;
        hr = toTextValue(v, flags, result.bstrVal);
        break;
    case VT_ERROR:
        result.vt = VT_ERROR, result.scode = v.scode;
        return v.vt == VT_ERROR ? S_OK : DISP_E_TYPEMISMATCH;
    case VT_DISPATCH:
    case VT_UNKNOWN: hr = toObjectValue(v, vt, result); break;
    // Target types outside this switch are reported as DISP_E_BADVARTYPE rather than as a
    // mismatch.
    default: return DISP_E_BADVARTYPE;
    }
    // A failed conversion is cleared here, so VariantChangeType can return its code without
    // freeing anything.
    if (FAILED(hr))
        VariantClear(&result);
    return hr;
}

[[noreturn]] void throwConversion(HRESULT hr)
{
    throw ComError(hr, describeHResult(hr));
}

// The value converted to `vt`, or ComError.
Variant changedType(const VARIANT& v, VARTYPE vt, WORD flags = 0)
{
    // The result starts empty, so the VariantClear inside VariantChangeType has nothing to
    // release.
    Variant result;
    const HRESULT hr = VariantChangeType(&result, &v, flags, vt);
    if (FAILED(hr))
        throwConversion(hr);
    return result;
}

} // namespace

void VariantInit(VARIANT* v)
{
    v->vt = VT_EMPTY;
    v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
    // brecVal spans the whole union, as the static_assert on VARIANT's size implies, so zeroing it
    // leaves no stale pointer behind.
    v->brecVal = {nullptr, nullptr};
}

HRESULT VariantClear(VARIANT* v)
{
    if (v == nullptr)
        return E_INVALIDARG;
    // Only strings and objects are owned; VT_BYREF types fall to the default case, so referenced
    // storage is left alone.
    switch (v->vt) {
    case VT_BSTR: SysFreeString(v->bstrVal); break;
    case VT_DISPATCH:
        if (v->pdispVal != nullptr)
            v->pdispVal->Release();
        break;
    case VT_UNKNOWN:
        if (v->punkVal != nullptr)
            v->punkVal->Release();
        break;
    default: break;
    }
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src)
{
    if (dest == nullptr || src == nullptr)
        return E_INVALIDARG;
    if (dest == src)
        return S_OK;
    // The copy is built before dest is cleared, so when the string allocation fails dest is
    // returned untouched.
    VARIANT copy = *src;
    switch (src->vt) {
    case VT_BSTR:
        copy.bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
        // A null source string copies as null; only a failed allocation for a real string is out
        // of memory.
        if (src->bstrVal != nullptr && copy.bstrVal == nullptr)
            return E_OUTOFMEMORY;
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        if (src->punkVal != nullptr)
            src->punkVal->AddRef();
        break;
    default: break;
    }
    VariantClear(dest);
    *dest = copy;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src)
{
    if (dest == nullptr || src == nullptr)
        return E_INVALIDARG;
    VARIANT value;
    if (!dereference(src, value))
        return DISP_E_BADVARTYPE;
    // When dest is src, `value` still borrows from it, so the copy is finished before dest is
    // cleared. Clearing first would free the string or object being copied.
    if (dest == src) {
        VARIANT copy;
        VariantInit(&copy);
        const HRESULT hr = VariantCopy(&copy, &value);
        if (SUCCEEDED(hr)) {
            VariantClear(dest);
            *dest = copy;
        }
        return hr;
    }
    return VariantCopy(dest, &value);
}

HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, WORD flags, VARTYPE vt)
{
    if (dest == nullptr || src == nullptr)
        return E_INVALIDARG;
    VARIANT value;
    if (!dereference(src, value))
        return DISP_E_BADVARTYPE;
    VARIANT result;
    // The conversion writes into a local first because `value` may borrow the string of src, which
    // can be dest: a BSTR "12" converted in place to VT_I4 is parsed before VariantClear frees
    // that string.
    const HRESULT hr = convert(value, flags, vt, result);
    // On failure dest keeps its old content.
    if (FAILED(hr))
        return hr;
    VariantClear(dest);
    *dest = result;
    return S_OK;
}

Variant::Variant(short value)
{
    VariantInit(this);
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(double value)
{
    VariantInit(this);
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(bool value)
{
    VariantInit(this);
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(std::string_view utf8)
{
    VariantInit(this);
    bstrVal = bstrFromUtf8(utf8);
    vt = VT_BSTR;
}

Variant::Variant(std::u16string_view utf16)
{
    VariantInit(this);
    bstrVal = SysAllocStringLen(utf16.data(), static_cast<UINT>(utf16.size()));
    // A null result here means the allocation failed, and it is thrown as std::bad_alloc before vt
    // claims a string.
    if (bstrVal == nullptr)
        throw std::bad_alloc();
    vt = VT_BSTR;
}

Variant::Variant(IDispatch* object)
{
    VariantInit(this);
    vt = VT_DISPATCH;
    pdispVal = object;
    // A null object is stored without AddRef, and VariantClear skips the Release for it as well.
    if (object != nullptr)
        object->AddRef();
}

Variant::Variant(IUnknown* object)
{
    VariantInit(this);
    vt = VT_UNKNOWN;
    punkVal = object;
    if (object != nullptr)
        object->AddRef();
}

Variant::Variant(const VARIANT& other)
{
    VariantInit(this);
    // VariantInit first gives VariantCopy a valid empty destination to clear.
    const HRESULT hr = VariantCopy(this, &other);
    if (FAILED(hr))
        throwConversion(hr);
}

Variant::Variant(Variant&& other) noexcept
{
    *static_cast<VARIANT*>(this) = other;
    // The source is emptied so that both destructors do not release the same string or object.
    VariantInit(&other);
}

Variant& Variant::operator=(const Variant& other)
{
    // Self-assignment reaches VariantCopy with dest == src, which returns at once.
    const HRESULT hr = VariantCopy(this, &other);
    if (FAILED(hr))
        throwConversion(hr);
    return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept
{
    // Without this check, clearing `this` would free the content about to be taken from `other`.
    if (this != &other) {
        VariantClear(this);
        *static_cast<VARIANT*>(this) = other;
        VariantInit(&other);
    }
    return *this;
}

Variant Variant::missing()
{
    Variant v;
    v.vt = VT_ERROR;
    // isMissing tests for exactly this pair of type and code.
    v.scode = DISP_E_PARAMNOTFOUND;
    return v;
}

Variant Variant::null()
{
    Variant v;
    v.vt = VT_NULL;
    return v;
}

Variant Variant::reference(VARIANT* target)
{
    Variant v;
    // The target is borrowed: VariantClear frees nothing for VT_BYREF, so destroying this variant
    // leaves `target` as it was.
    v.vt = VT_BYREF | VT_VARIANT;
    v.pvarVal = target;
    return v;
}

Variant Variant::adopt(VARIANT& raw)
{
    Variant v;
    *static_cast<VARIANT*>(&v) = raw;
    // Emptying `raw` keeps its owner from releasing the content a second time when it later clears
    // it.
    VariantInit(&raw);
    return v;
}

void Variant::detachTo(VARIANT* dest)
{
    // dest must already hold a valid VARIANT, since its old content is released here; afterwards
    // this variant is empty and frees nothing.
    VariantClear(dest);
    *dest = *this;
    VariantInit(this);
}

VARIANT* Variant::out()
{
    // The old content is released first, so a call that writes a fresh value into the slot does
    // not leak it.
    VariantClear(this);
    return this;
}

std::string textOf(const VARIANT& v)
{
    // The temporary Variant lives to the end of this full expression, so its string is read before
    // it is freed.
    return utf8FromBstr(changedType(v, VT_BSTR, VARIANT_ALPHABOOL).bstrVal);
}

LONG integerOf(const VARIANT& v)
{
    // This goes through VT_I4, so fractions round half to even and values outside the 32-bit range
    // throw overflow.
    return changedType(v, VT_I4).lVal;
}

double numberOf(const VARIANT& v)
{
    return changedType(v, VT_R8).dblVal;
}

bool booleanOf(const VARIANT& v)
{
    // Text "True" or "false" and any nonzero number both reach this test through toBoolValue.
    return changedType(v, VT_BOOL).boolVal != VARIANT_FALSE;
}

IDispatch* dispatchOf(const VARIANT& v)
{
    VARIANT value;
    // Unlike the other accessors this never throws: a failed dereference or any non-dispatch type
    // gives null.
    if (!dereference(&v, value) || value.vt != VT_DISPATCH)
        return nullptr;
    return value.pdispVal;
}

} // namespace com
