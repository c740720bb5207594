// FaultInjectingDispatch, a proxy around any dispatch object that fails the calls a FaultPlan names
// and records every call, so that each failure path of a caller can be driven in turn.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/IDispatch.h"
#include "platform/com/LiveCount.h"
#include "platform/word/dispatch/FaultPlan.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace word::dispatch {

// Calls pass to the wrapped object unless the plan fails them; a failed call returns
// DISP_E_EXCEPTION with the rule's com::HRESULT and message in EXCEPINFO (or in the thread's error
// info when the caller passed none), as a failing server would. Every object a call returns is
// wrapped with the same plan, so rules reach objects taken through the first one. Interfaces
// other than IUnknown and IDispatch are asked of the wrapped object, so an object passed as an
// argument is still recognised by the server it came from.
class FaultInjectingDispatch final : public com::IDispatch {
public:
    static com::ComPtr<com::IDispatch> wrap(com::IDispatch* inner, std::shared_ptr<FaultPlan> plan);

    com::HRESULT QueryInterface(const com::IID& riid, void** object) override;
    com::ULONG AddRef() override { return ++refs_; }
    com::ULONG Release() override;

    com::HRESULT GetTypeInfoCount(com::UINT* count) override;
    com::HRESULT GetTypeInfo(com::UINT index, com::LCID lcid, com::ITypeInfo** info) override;
    com::HRESULT GetIDsOfNames(const com::IID& riid, com::LPOLESTR* names, com::UINT count, com::LCID lcid,
                          com::DISPID* ids) override;
    com::HRESULT Invoke(com::DISPID id, const com::IID& riid, com::LCID lcid, com::WORD flags, com::DISPPARAMS* params,
                   com::VARIANT* result, com::EXCEPINFO* excepInfo, com::UINT* argErr) override;

private:
    FaultInjectingDispatch(com::IDispatch* inner, std::shared_ptr<FaultPlan> plan);
    ~FaultInjectingDispatch() = default;
    std::string nameOf(com::DISPID id) const;
    void wrapResult(com::VARIANT* result) const;

    std::atomic<com::ULONG> refs_{1};
    com::ComPtr<com::IDispatch> inner_;
    std::shared_ptr<FaultPlan> plan_;
    std::map<com::DISPID, std::string> names_;  // as the caller spelt them when asking for the DISPID
    com::LiveToken token_;
};

}  // namespace word::dispatch
