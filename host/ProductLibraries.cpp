// The product's server libraries as the host finds them, and their registration.
#include "host/ProductLibraries.h"

#include "platform/com/IErrorInfo.h"
#include "platform/com/ServerExports.h"

#include <dlfcn.h>
#include <stdexcept>

namespace host {

namespace {

// Loads with RTLD_NOW, so unresolved symbols fail here and not mid-call. The library is closed
// before the result is judged, so a failing entry does not leave it loaded.
void callEntry(const std::string& path, const char* entry)
{
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw std::runtime_error("cannot load " + path + ": " + ::dlerror());
    auto function = reinterpret_cast<com::DllRegisterServerFunction>(::dlsym(handle, entry));
    if (function == nullptr) {
        ::dlclose(handle);
        throw std::runtime_error(path + " does not export " + entry);
    }
    const com::HRESULT hr = function();
    ::dlclose(handle);
    if (com::FAILED(hr)) {
        std::string text = com::takeErrorDescription();
        // The message names the entry, the library, the HRESULT in hex and, when one was left, the
        // error description.
        throw std::runtime_error(std::string(entry) + " of " + path + " failed with " + com::hresultHex(hr) +
                                 (text.empty() ? "" : ": " + text));
    }
}

} // namespace

// One library, whose path is fixed at build time.
std::vector<std::string> productLibraries() { return {ZARVA_PROPOSAL_PATH}; }

// The first failure throws, so libraries already handled stay registered and no lines are
// returned.
std::vector<std::string> registerProductLibraries(bool unregister)
{
    std::vector<std::string> done;
    for (const std::string& path : productLibraries()) {
        callEntry(path, unregister ? "DllUnregisterServer" : "DllRegisterServer");
        done.push_back((unregister ? "unregistered " : "registered ") + path);
    }
    return done;
}

} // namespace host
