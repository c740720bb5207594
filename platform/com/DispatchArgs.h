// DispatchArgs, typed access to the arguments of one Invoke for a dispatch handler.
#pragma once

#include "platform/com/ComError.h"
#include "platform/com/IDispatch.h"

#include <cstddef>
#include <string>

namespace com {

// A bad argument: its HRESULT (DISP_E_PARAMNOTFOUND, DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW) and
// its rgvarg position, which Invoke reports through `argErr`.
class ArgumentError : public ComError {
public:
    ArgumentError(HRESULT hr, const std::string& message, UINT position)
        : ComError(hr, message), position_(position)
    {
    }
    UINT position() const { return position_; }

private:
    UINT position_;
};

// Arguments are numbered in call order from 0 (DISPPARAMS keeps them reversed). A required
// argument that is absent or missing, or one that does not convert, raises ArgumentError.
// References (VT_BYREF) are followed.
class DispatchArgs {
public:
    DispatchArgs(DISPPARAMS* params, bool isPut);

    // Positional arguments, not counting the value of a property put.
    std::size_t count() const { return count_; }
    // True when argument i was passed and is not the "missing" marker.
    bool has(std::size_t i) const;

    VARIANT& at(std::size_t i) const;
    // A copy of the value of argument i, reference followed.
    Variant variant(std::size_t i) const;
    std::string text(std::size_t i) const;
    std::string text(std::size_t i, const std::string& absent) const;
    LONG integer(std::size_t i) const;
    LONG integer(std::size_t i, LONG absent) const;
    double number(std::size_t i) const;
    bool boolean(std::size_t i) const;
    bool boolean(std::size_t i, bool absent) const;
    // The object passed (not AddRef'ed); null when argument i is not an object.
    IDispatch* object(std::size_t i) const;
    // Writes through an [in, out] argument passed by reference; DISP_E_TYPEMISMATCH otherwise.
    void assign(std::size_t i, const VARIANT& value) const;

    // The value of a property put.
    const VARIANT& value() const;
    std::string valueText() const;
    LONG valueInteger() const;
    bool valueBoolean() const;

private:
    template <class Convert>
    auto converted(std::size_t i, Convert convert) const;
    template <class Convert>
    auto convertedValue(Convert convert) const;
    UINT slotOf(std::size_t i) const;

    DISPPARAMS* params_;
    std::size_t count_;
    bool isPut_;
};

} // namespace com
