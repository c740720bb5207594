// The fault-injecting proxy: forwards, records, fails on plan, and wraps what calls return.
#include "platform/word/dispatch/FaultInjectingDispatch.h"

#include "platform/com/IErrorInfo.h"
#include "platform/com/Utf16.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

namespace {

// Property gets and methods both count as Call. Any flag carrying a put or putref bit counts as
// Put, even when a get bit is also set.
FaultPlan::Kind kindOf(com::WORD flags)
{
    return (flags & (com::DISPATCH_PROPERTYPUT | com::DISPATCH_PROPERTYPUTREF)) != 0 ? FaultPlan::Kind::Put
                                                                                      : FaultPlan::Kind::Call;
}

// The failure takes the shape of a failing server: it goes into EXCEPINFO when the caller supplied
// one, and into the thread's error info otherwise.
com::HRESULT fail(const FaultPlan::Rule& rule, const std::string& member, com::EXCEPINFO* excepInfo)
{
    if (excepInfo == nullptr)
        return com::failWith(rule.hr, rule.message, member);
    com::clearExcepInfo(excepInfo);
    excepInfo->bstrSource = com::bstrFromUtf8(member);
    excepInfo->bstrDescription = com::bstrFromUtf8(rule.message);
    excepInfo->scode = rule.hr;
    return com::DISP_E_EXCEPTION;
}

}  // namespace

// The proxy holds its own reference to inner through inner_. The plan is shared with every proxy
// made from this one.
FaultInjectingDispatch::FaultInjectingDispatch(com::IDispatch* inner, std::shared_ptr<FaultPlan> plan)
    : inner_(inner), plan_(std::move(plan)), token_(liveObjects())
{
}

com::ComPtr<com::IDispatch> FaultInjectingDispatch::wrap(com::IDispatch* inner, std::shared_ptr<FaultPlan> plan)
{
    return com::ComPtr<com::IDispatch>::adopt(new FaultInjectingDispatch(inner, std::move(plan)));
}

com::HRESULT FaultInjectingDispatch::QueryInterface(const com::IID& riid, void** object)
{
    if (object == nullptr)
        return com::E_POINTER;
    // IUnknown and IDispatch are answered with the proxy itself, so callers keep calling through
    // it. Other interfaces are asked of the wrapped object.
    if (riid == com::IUnknown::iid || riid == com::IDispatch::iid) {
        AddRef();
        *object = static_cast<com::IDispatch*>(this);
        return com::S_OK;
    }
    return inner_->QueryInterface(riid, object);
}

com::ULONG FaultInjectingDispatch::Release()
{
    // When the count reaches zero, the proxy deletes itself, and inner_ releases the wrapped
    // object.
    const com::ULONG left = --refs_;
    if (left == 0)
        delete this;
    return left;
}

com::HRESULT FaultInjectingDispatch::GetTypeInfoCount(com::UINT* count) { return inner_->GetTypeInfoCount(count); }

com::HRESULT FaultInjectingDispatch::GetTypeInfo(com::UINT index, com::LCID lcid, com::ITypeInfo** info)
{
    return inner_->GetTypeInfo(index, lcid, info);
}

com::HRESULT FaultInjectingDispatch::GetIDsOfNames(const com::IID& riid, com::LPOLESTR* names, com::UINT count,
                                              com::LCID lcid, com::DISPID* ids)
{
    // Only names[0], the member, is recorded; any further names are argument names. try_emplace
    // keeps the first spelling seen for a DISPID, so after "save" and then "Save", rules and
    // records still read "save".
    const com::HRESULT hr = inner_->GetIDsOfNames(riid, names, count, lcid, ids);
    if (hr == com::S_OK && count > 0)
        names_.try_emplace(ids[0], com::toUtf8(names[0]));
    return hr;
}

std::string FaultInjectingDispatch::nameOf(com::DISPID id) const
{
    const auto known = names_.find(id);
    // A DISPID never looked up through this proxy shows as "#" followed by its number, such as
    // "#7", and a rule must use that form to hit it.
    return known != names_.end() ? known->second : "#" + std::to_string(id);
}

com::HRESULT FaultInjectingDispatch::Invoke(com::DISPID id, const com::IID& riid, com::LCID lcid, com::WORD flags,
                                       com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excepInfo,
                                       com::UINT* argErr)
{
    const std::string member = nameOf(id);
    // The plan records every call, and it is asked before forwarding. A failed call therefore
    // never reaches the wrapped object and changes nothing.
    if (const auto rule = plan_->onCall(member, kindOf(flags)))
        return fail(*rule, member, excepInfo);
    const com::HRESULT hr = inner_->Invoke(id, riid, lcid, flags, params, result, excepInfo, argErr);
    // Only a successful call's result is wrapped; results of failures are left untouched.
    if (hr == com::S_OK)
        wrapResult(result);
    return hr;
}

// An object result, held as IDispatch or as an IUnknown that has one, goes back inside a proxy.
void FaultInjectingDispatch::wrapResult(com::VARIANT* result) const
{
    // Only object results are wrapped; numbers, strings and other values pass through unchanged.
    if (result == nullptr || (result->vt != com::VT_DISPATCH && result->vt != com::VT_UNKNOWN))
        return;
    com::IDispatch* object = com::dispatchOf(*result);
    com::ComPtr<com::IDispatch> inner;
    if (object != nullptr)
        inner = com::ComPtr<com::IDispatch>(object);
    else if (result->vt == com::VT_UNKNOWN && result->punkVal != nullptr)
        result->punkVal->QueryInterface(com::IDispatch::iid, inner.putVoid());
    // A VT_UNKNOWN that offers no IDispatch is left as it is.
    if (!inner)
        return;
    // The proxy is built before the result is cleared, since clearing releases the result's
    // reference, and inner still keeps the object alive.
    com::Variant wrapped(wrap(inner.get(), plan_).get());
    com::VariantClear(result);
    wrapped.detachTo(result);
}

}  // namespace word::dispatch
