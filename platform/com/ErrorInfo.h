// ErrorInfo, the runtime's own error object behind createErrorInfo.
#pragma once

#include "platform/com/IErrorInfo.h"

#include <atomic>
#include <string>

namespace com {

// The reference count is atomic, so AddRef and Release may run on different threads.
class ErrorInfo final : public IErrorInfo {
public:
    ErrorInfo(std::string description, std::string source, const GUID& guid)
        : description_(std::move(description)), source_(std::move(source)), guid_(guid)
    {
    }

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetGUID(GUID* guid) override;
    HRESULT GetSource(BSTR* source) override;
    HRESULT GetDescription(BSTR* description) override;
    HRESULT GetHelpFile(BSTR* helpFile) override;
    HRESULT GetHelpContext(DWORD* helpContext) override;

private:
    // The destructor is private, so a stack instance or an outside delete does not compile; only
    // Release can free the object.
    ~ErrorInfo() = default;

    // Starts at 1: a new object already belongs to its creator without an AddRef.
    std::atomic<ULONG> refs_{1};
    std::string description_;
    std::string source_;
    GUID guid_;
};

} // namespace com
