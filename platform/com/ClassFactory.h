// ClassFactory, the class factory a server hands out for one class of objects.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/LiveCount.h"

#include <atomic>
#include <new>

namespace com {

// Creates `T` with `new T()`; T starts with one reference (as DispatchObject does). The factory
// itself counts as a live object of the server while it has references, and LockServer adds to
// the same count, so DllCanUnloadNow answers S_FALSE while either is held.
template <class T>
class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(LiveCount& live) : live_(live) {}

    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (riid == IUnknown::iid || riid == IClassFactory::iid) {
            AddRef();
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG AddRef() override
    {
        if (refs_++ == 0)
            live_.add();
        return refs_;
    }

    ULONG Release() override
    {
        const ULONG left = --refs_;
        if (left == 0) {
            live_.remove();
            delete this;
        }
        return left;
    }

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        T* created = new (std::nothrow) T();
        if (created == nullptr)
            return E_OUTOFMEMORY;
        const HRESULT hr = created->QueryInterface(riid, object);
        created->Release();
        return hr;
    }

    HRESULT LockServer(BOOL lock) override
    {
        if (lock)
            live_.add();
        else
            live_.remove();
        return S_OK;
    }

    // A new factory with one reference, for DllGetClassObject to QueryInterface and release.
    static ComPtr<IClassFactory> create(LiveCount& live)
    {
        auto* factory = new ClassFactory(live);
        factory->AddRef();
        return ComPtr<IClassFactory>::adopt(factory);
    }

private:
    ~ClassFactory() = default;

    LiveCount& live_;
    std::atomic<ULONG> refs_{0};
};

} // namespace com
