// Argument access for dispatch handlers: order, absence, conversion and write-back.
#include "platform/com/DispatchArgs.h"

namespace com {

// count_ leaves out the named put value. With null params it is 0, so has() rejects every index
// before params_ is read.
DispatchArgs::DispatchArgs(DISPPARAMS* params, bool isPut)
    : params_(params), count_(params == nullptr ? 0 : params->cArgs - params->cNamedArgs), isPut_(isPut)
{
}

// With cArgs 3 (a put with two index arguments), i=0 maps to slot 2 and i=1 to slot 1, while slot
// 0 holds the value.
UINT DispatchArgs::slotOf(std::size_t i) const
{
    // Named arguments (the put value) occupy the first slots; positional ones follow, reversed.
    return static_cast<UINT>(params_->cArgs - 1 - i);
}

bool DispatchArgs::has(std::size_t i) const
{
    if (i >= count_)
        return false;
    const VARIANT& v = params_->rgvarg[slotOf(i)];
    // An argument counts as missing if it is the DISP_E_PARAMNOTFOUND error marker, either
    // directly or behind a by-reference VARIANT.
    const bool missing = (v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND)
        || (v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal != nullptr && v.pvarVal->vt == VT_ERROR
            && v.pvarVal->scode == DISP_E_PARAMNOTFOUND);
    return !missing;
}

VARIANT& DispatchArgs::at(std::size_t i) const
{
    if (!has(i)) {
        // The position is the rgvarg slot when the index is in range; an index past the end
        // reports 0.
        throw ArgumentError(DISP_E_PARAMNOTFOUND, "Argument " + std::to_string(i + 1) + " is missing.",
                            i < count_ ? slotOf(i) : 0);
    }
    return params_->rgvarg[slotOf(i)];
}

Variant DispatchArgs::variant(std::size_t i) const
{
    Variant copy;
    // VariantCopyInd follows a reference, so the copy owns its own data. A failed copy throws
    // ComError through check.
    check(VariantCopyInd(&copy, &at(i)));
    return copy;
}

// A converter's ComError is rethrown as ArgumentError with the 1-based argument number and its
// slot. DispatchTable then returns that code through argErr instead of EXCEPINFO.
template <class Convert>
auto DispatchArgs::converted(std::size_t i, Convert convert) const
{
    const VARIANT& v = at(i);
    try {
        return convert(v);
    } catch (const ComError& error) {
        throw ArgumentError(error.hr(), "Argument " + std::to_string(i + 1) + ": " + error.what(), slotOf(i));
    }
}

std::string DispatchArgs::text(std::size_t i) const
{
    return converted(i, textOf);
}

std::string DispatchArgs::text(std::size_t i, const std::string& absent) const
{
    // The default applies only when the argument is absent; a present value that does not convert
    // still throws.
    return has(i) ? text(i) : absent;
}

LONG DispatchArgs::integer(std::size_t i) const
{
    return converted(i, integerOf);
}

LONG DispatchArgs::integer(std::size_t i, LONG absent) const
{
    return has(i) ? integer(i) : absent;
}

double DispatchArgs::number(std::size_t i) const
{
    return converted(i, numberOf);
}

bool DispatchArgs::boolean(std::size_t i) const
{
    return converted(i, booleanOf);
}

bool DispatchArgs::boolean(std::size_t i, bool absent) const
{
    return has(i) ? boolean(i) : absent;
}

IDispatch* DispatchArgs::object(std::size_t i) const
{
    // Unlike the converters, this never raises a type mismatch: a non-object simply yields null.
    return dispatchOf(at(i));
}

void DispatchArgs::assign(std::size_t i, const VARIANT& value) const
{
    VARIANT& slot = at(i);
    // A by-reference VARIANT takes a copy of the value of any type.
    if (slot.vt == (VT_BYREF | VT_VARIANT) && slot.pvarVal != nullptr) {
        check(VariantCopyInd(slot.pvarVal, &value));
        return;
    }
    if ((slot.vt & VT_BYREF) != 0 && slot.byref != nullptr) {
        VARIANT typed;
        VariantInit(&typed);
        // A typed reference takes the value converted to its own type. A failed conversion falls
        // through to the throw below.
        const HRESULT hr = VariantChangeType(&typed, &value, 0, slot.vt & ~VT_BYREF);
        if (SUCCEEDED(hr)) {
            // Move the converted value into the caller's storage, freeing what was there.
            VARIANT old;
            VariantInit(&old);
            old.vt = slot.vt & ~VT_BYREF;
            // For BSTR, IDispatch and IUnknown the previous contents move into `old` and are freed
            // at the VariantClear below. Scalars are simply overwritten. Any other referenced type
            // leaves the caller's storage unchanged and only frees the converted value.
            switch (old.vt) {
            case VT_BSTR: old.bstrVal = *slot.pbstrVal, *slot.pbstrVal = typed.bstrVal; break;
            case VT_DISPATCH: old.pdispVal = *slot.ppdispVal, *slot.ppdispVal = typed.pdispVal; break;
            case VT_UNKNOWN: old.punkVal = *slot.ppunkVal, *slot.ppunkVal = typed.punkVal; break;
            case VT_I2: *slot.piVal = typed.iVal; break;
            case VT_I4: *slot.plVal = typed.lVal; break;
            case VT_R8: *slot.pdblVal = typed.dblVal; break;
            case VT_BOOL: *slot.pboolVal = typed.boolVal; break;
            default: VariantClear(&typed); break;
            }
            VariantClear(&old);
            return;
        }
    }
    // This is reached for a by-value argument, a null reference pointer, or a failed conversion.
    throw ArgumentError(DISP_E_TYPEMISMATCH, "Argument " + std::to_string(i + 1) + " is not passed by reference.",
                        slotOf(i));
}

template <class Convert>
auto DispatchArgs::convertedValue(Convert convert) const
{
    const VARIANT& v = value();
    try {
        return convert(v);
    } catch (const ComError& error) {
        // The put value always lives in rgvarg[0], so its position is 0.
        throw ArgumentError(error.hr(), std::string("Property value: ") + error.what(), 0);
    }
}

const VARIANT& DispatchArgs::value() const
{
    // DispatchTable::invoke already requires exactly one DISPID_PROPERTYPUT named argument for
    // puts, so this check catches only a get handler that asks for a value.
    if (!isPut_ || params_->cNamedArgs == 0)
        throw ArgumentError(DISP_E_PARAMNOTFOUND, "A property put needs a value.", 0);
    return params_->rgvarg[0];
}

std::string DispatchArgs::valueText() const
{
    return convertedValue(textOf);
}

LONG DispatchArgs::valueInteger() const
{
    return convertedValue(integerOf);
}

bool DispatchArgs::valueBoolean() const
{
    return convertedValue(booleanOf);
}

} // namespace com
