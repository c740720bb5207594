// ServerLibrary, one loaded in-process server library and its class-object entry points.
#pragma once

#include "platform/com/ServerExports.h"

#include <string>

namespace com {

// Loads the library at `path` (RTLD_NOW) and finds DllGetClassObject and DllCanUnloadNow;
// ComError CO_E_DLLNOTFOUND when it cannot be loaded, CO_E_ERRORINDLL when an export is missing.
// The destructor unloads it.
class ServerLibrary {
public:
    explicit ServerLibrary(std::string path);
    ~ServerLibrary();
    ServerLibrary(const ServerLibrary&) = delete;
    ServerLibrary& operator=(const ServerLibrary&) = delete;

    const std::string& path() const { return path_; }
    HRESULT getClassObject(REFCLSID clsid, REFIID riid, void** object) const { return getClassObject_(clsid, riid, object); }
    bool canUnloadNow() const { return canUnloadNow_() == S_OK; }

private:
    std::string path_;
    void* handle_ = nullptr;
    DllGetClassObjectFunction getClassObject_ = nullptr;
    DllCanUnloadNowFunction canUnloadNow_ = nullptr;
};

} // namespace com
