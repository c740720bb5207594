// The error object and the per-thread slot that carries it from a failing call to its caller.
#include "platform/com/ErrorInfo.h"

#include "platform/com/ComPtr.h"

namespace com {
namespace {

// One slot per thread, as on the platform: the object set by the last failing call.
thread_local ComPtr<IErrorInfo> threadError;

} // namespace

// Hands out this same object for both IUnknown and IErrorInfo, adding one reference for the
// pointer written to *object. Any other IID writes null, so the caller never reads a stale
// pointer.
HRESULT ErrorInfo::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    if (riid == IUnknown::iid || riid == IErrorInfo::iid) {
        AddRef();
        *object = static_cast<IErrorInfo*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG ErrorInfo::AddRef()
{
    return ++refs_;
}

// The count starts at 1, so the creator's reference is the first one. The count left is kept in a
// local because members must not be read after delete this. The private destructor means this is
// the only place the object dies.
ULONG ErrorInfo::Release()
{
    const ULONG left = --refs_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT ErrorInfo::GetGUID(GUID* guid)
{
    if (guid == nullptr)
        return E_POINTER;
    *guid = guid_;
    return S_OK;
}

// Builds a new BSTR from the stored UTF-8 text on every call. GetDescription does the same with
// the description text.
HRESULT ErrorInfo::GetSource(BSTR* source)
{
    if (source == nullptr)
        return E_POINTER;
    *source = bstrFromUtf8(source_);
    return S_OK;
}

HRESULT ErrorInfo::GetDescription(BSTR* description)
{
    if (description == nullptr)
        return E_POINTER;
    *description = bstrFromUtf8(description_);
    return S_OK;
}

// No help file or help context is stored, so these give a null string and 0.
HRESULT ErrorInfo::GetHelpFile(BSTR* helpFile)
{
    if (helpFile == nullptr)
        return E_POINTER;
    *helpFile = nullptr;
    return S_OK;
}

HRESULT ErrorInfo::GetHelpContext(DWORD* helpContext)
{
    if (helpContext == nullptr)
        return E_POINTER;
    *helpContext = 0;
    return S_OK;
}

HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info)
{
    if (reserved != 0)
        return E_INVALIDARG;
    // There is one slot per thread. An object set here is seen only by GetErrorInfo on the same
    // thread, and a later call replaces it.
    threadError = ComPtr<IErrorInfo>(info);
    return S_OK;
}

HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info)
{
    if (reserved != 0)
        return E_INVALIDARG;
    if (info == nullptr)
        return E_POINTER;
    *info = threadError.detach();
    return *info == nullptr ? S_FALSE : S_OK;
}

IErrorInfo* createErrorInfo(std::string_view description, std::string_view source, const GUID& guid)
{
    return new ErrorInfo(std::string(description), std::string(source), guid);
}

HRESULT failWith(HRESULT hr, std::string_view description, std::string_view source)
{
    // Adopting matches the count of 1 that a new error object starts with, so no extra AddRef is
    // made here.
    auto info = ComPtr<IErrorInfo>::adopt(createErrorInfo(description, source));
    SetErrorInfo(0, info.get());
    return hr;
}

// Returns an empty string both when no object is set and when GetDescription fails. Because
// GetErrorInfo clears the slot, a description can be taken only once.
std::string takeErrorDescription()
{
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) != S_OK || !info)
        return {};
    Bstr description;
    if (FAILED(info->GetDescription(description.out())))
        return {};
    return description.utf8();
}

} // namespace com
