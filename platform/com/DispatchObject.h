// DispatchObject, the base of objects whose IDispatch is served from a DispatchTable.
#pragma once

#include "platform/com/DispatchTable.h"
#include "platform/com/IDispatch.h"

#include <atomic>

namespace com {

// Derived provides `static const DispatchTable& dispatchTable();` (usually a function-local
// static DispatchTableOf<Derived>). Interface is IDispatch or a dual interface derived from it,
// whose own methods Derived implements. The object starts with one reference, owned by its
// creator (wrap it with ComPtr<...>::adopt), and deletes itself on the last Release.
// In a server library, define dispatchTable() in a .cpp file rather than in the class body: the
// static table of an inline function becomes a process-unique symbol, and the dynamic loader
// then never unloads the library.
template <class Derived, class Interface = IDispatch>
class DispatchObject : public Interface {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (riid == IUnknown::iid || riid == IDispatch::iid || riid == Interface::iid) {
            this->AddRef();
            *object = static_cast<Interface*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG AddRef() override { return ++refs_; }

    ULONG Release() override
    {
        const ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT GetTypeInfoCount(UINT* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }

    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override
    {
        if (info != nullptr)
            *info = nullptr;
        return E_NOTIMPL;
    }

    HRESULT GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return Derived::dispatchTable().getIDsOfNames(names, count, ids);
    }

    HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excepInfo, UINT* argErr) override
    {
        Derived* self = static_cast<Derived*>(this);
        this->AddRef(); // a handler may drop the caller's last reference
        const HRESULT hr = Derived::dispatchTable().invoke(self, id, flags, params, result, excepInfo, argErr);
        this->Release();
        return hr;
    }

protected:
    DispatchObject() = default;
    virtual ~DispatchObject() = default;
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

private:
    std::atomic<ULONG> refs_{1};
};

} // namespace com
