// Late-bound calls: name to DISPID, argument packing, Invoke, and failures as ComError.
#include "platform/com/Dispatch.h"

#include "platform/com/ComError.h"
#include "platform/com/IErrorInfo.h"
#include "platform/com/Utf16.h"

#include <vector>

namespace com {
namespace {

// Arguments travel reversed; the variants are borrowed, not copied.
std::vector<VARIANT> reversed(std::initializer_list<Variant> args)
{
    // One spare slot lets put() insert its value at the front without reallocating. For example,
    // arguments {a, b, c} come out as [c, b, a].
    std::vector<VARIANT> out;
    out.reserve(args.size() + 1);
    for (auto it = args.end(); it != args.begin();)
        out.push_back(*--it);
    return out;
}

std::string failureMessage(HRESULT hr, std::string_view name, EXCEPINFO& info)
{
    // The deferred fill-in runs first so that bstrDescription is filled before it is read. The
    // message then comes from the EXCEPINFO description, then the thread's error info, then the
    // member name with the standard description.
    if (info.pfnDeferredFillIn != nullptr)
        info.pfnDeferredFillIn(&info);
    std::string message = utf8FromBstr(info.bstrDescription);
    if (message.empty())
        message = takeErrorDescription();
    if (message.empty())
        message = std::string(name) + ": " + describeHResult(hr);
    return message;
}

} // namespace

Dispatch::Dispatch(Variant value) : value_(std::move(value))
{
    // A non-null IUnknown is converted in place to VT_DISPATCH so that object() and isObject() can
    // see it. A null one stays as VT_UNKNOWN.
    if (value_.type() == VT_UNKNOWN && value_.punkVal != nullptr)
        VariantChangeType(&value_, &value_, 0, VT_DISPATCH);
}

IDispatch* Dispatch::object() const
{
    IDispatch* object = value_.dispatch();
    if (object == nullptr)
        throw ComError(DISP_E_TYPEMISMATCH, "The value is not an object.");
    return object;
}

DISPID Dispatch::idOf(std::string_view name) const
{
    std::u16string wide = toUtf16(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    // Only the member name is resolved, with no parameter names. The resulting DISPID feeds
    // invokeWith.
    const HRESULT hr = object()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) {
        std::string message = takeErrorDescription();
        throw ComError(hr, message.empty() ? describeHResult(hr) + " (" + std::string(name) + ")" : message);
    }
    return id;
}

Dispatch Dispatch::invokeWith(DISPID id, std::string_view label, WORD flags, DISPPARAMS& params) const
{
    IDispatch* target = object();
    EXCEPINFO info{};
    UINT argErr = 0;
    Variant result;
    // Clearing the thread's error info means takeErrorDescription in failureMessage can only
    // return what this Invoke left.
    SetErrorInfo(0, nullptr);
    const HRESULT hr = target->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result.out(), &info, &argErr);
    if (FAILED(hr)) {
        // When the server reports DISP_E_EXCEPTION with, say, scode E_NOTIMPL, the ComError
        // carries E_NOTIMPL rather than DISP_E_EXCEPTION.
        const HRESULT reported = hr == DISP_E_EXCEPTION && info.scode != 0 ? info.scode : hr;
        std::string message = failureMessage(hr, label, info);
        // The message has already been copied, so the EXCEPINFO strings can be freed before
        // throwing.
        clearExcepInfo(&info);
        throw ComError(reported, message);
    }
    // The result goes through the Variant constructor, so an IUnknown result becomes an IDispatch
    // that can be chained.
    return Dispatch(std::move(result));
}

Dispatch Dispatch::get(std::string_view name, std::initializer_list<Variant> args) const
{
    std::vector<VARIANT> packed = reversed(args);
    DISPPARAMS params{packed.data(), nullptr, static_cast<UINT>(packed.size()), 0};
    return invokeWith(idOf(name), name, DISPATCH_PROPERTYGET, params);
}

Dispatch Dispatch::call(std::string_view name, std::initializer_list<Variant> args) const
{
    std::vector<VARIANT> packed = reversed(args);
    DISPPARAMS params{packed.data(), nullptr, static_cast<UINT>(packed.size()), 0};
    // Method calls also carry PROPERTYGET, so a member that is only a property still answers.
    return invokeWith(idOf(name), name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, params);
}

const Dispatch& Dispatch::put(std::string_view name, const Variant& value) const
{
    return put(name, {}, value);
}

const Dispatch& Dispatch::put(std::string_view name, std::initializer_list<Variant> index, const Variant& value) const
{
    std::vector<VARIANT> packed = reversed(index);
    // The value becomes rgvarg[0] and the only named argument. For example, put("Item", {1, 2}, v)
    // sends [v, 2, 1] with cNamedArgs 1.
    packed.insert(packed.begin(), value);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{packed.data(), &named, static_cast<UINT>(packed.size()), 1};
    // The result of a put is discarded; only a failure matters.
    invokeWith(idOf(name), name, DISPATCH_PROPERTYPUT, params);
    return *this;
}

Dispatch Dispatch::invoke(DISPID id, WORD flags, std::initializer_list<Variant> args) const
{
    std::vector<VARIANT> packed = reversed(args);
    DISPPARAMS params{packed.data(), nullptr, static_cast<UINT>(packed.size()), 0};
    // The label "DISPID 7" takes the place of a member name in failure messages.
    return invokeWith(id, "DISPID " + std::to_string(id), flags, params);
}

} // namespace com
