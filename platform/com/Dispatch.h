// Dispatch, the late-bound call helper: property get, property put and method calls by name.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/IDispatch.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace com {

// Holds one value returned by a late-bound call, or the object a caller starts from, so calls
// chain: doc.get("Bookmarks").call("Item", {name}).get("Range").put("Text", text). Calls on a
// value that is not an object, and every failed call, throw ComError with the HRESULT and the
// server's message (EXCEPINFO or error info) or, failing that, the member name and the standard
// description of the code. Names are resolved by the server, case-insensitively.
class Dispatch {
public:
    Dispatch() = default;
    Dispatch(IDispatch* object) : value_(object) {}
    Dispatch(const ComPtr<IDispatch>& object) : value_(object.get()) {}
    // An object held as IUnknown is taken as its IDispatch where it has one.
    explicit Dispatch(Variant value);

    // Property get (DISPATCH_PROPERTYGET), with index arguments if any.
    Dispatch get(std::string_view name, std::initializer_list<Variant> args = {}) const;
    // Method call (DISPATCH_METHOD, also accepted as a property get, as late-bound callers do).
    Dispatch call(std::string_view name, std::initializer_list<Variant> args = {}) const;
    // Property put of `value`; returns *this for chaining puts on one object.
    const Dispatch& put(std::string_view name, const Variant& value) const;
    const Dispatch& put(std::string_view name, std::initializer_list<Variant> index, const Variant& value) const;
    // Call by DISPID, for servers known by their type library.
    Dispatch invoke(DISPID id, WORD flags, std::initializer_list<Variant> args = {}) const;
    // The DISPID of a member name.
    DISPID idOf(std::string_view name) const;

    std::string toText() const { return value_.toText(); }
    LONG toInt() const { return value_.toInt(); }
    double toDouble() const { return value_.toDouble(); }
    bool toBool() const { return value_.toBool(); }

    bool isObject() const { return value_.dispatch() != nullptr; }
    bool isEmpty() const { return value_.isEmpty(); }
    // The object (not AddRef'ed); ComError when the value is not one.
    IDispatch* object() const;
    ComPtr<IDispatch> toObject() const { return ComPtr<IDispatch>(object()); }
    const Variant& variant() const { return value_; }
    // Lets a Dispatch be passed as an argument of another call.
    operator const Variant&() const { return value_; }

private:
    Dispatch invokeWith(DISPID id, std::string_view label, WORD flags, DISPPARAMS& params) const;

    Variant value_;
};

} // namespace com
