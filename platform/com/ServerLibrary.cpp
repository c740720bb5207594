// Loading and unloading server libraries with the dynamic loader.
#include "platform/com/ServerLibrary.h"

#include "platform/com/ComError.h"

#include <dlfcn.h>
#include <filesystem>

namespace com {
namespace {

// dlerror returns the latest loader message and clears it, so a second call yields null.
std::string loaderError()
{
    const char* text = ::dlerror();
    return text == nullptr ? "unknown reason" : text;
}

// Closes the handle itself before throwing, since the destructor never runs for a constructor that
// throws.
template <class Function>
Function exportOf(void* handle, const char* name, const std::string& path)
{
    void* symbol = ::dlsym(handle, name);
    if (symbol == nullptr) {
        ::dlclose(handle);
        throw ComError(CO_E_ERRORINDLL, "The server library " + path + " does not export " + name + ".");
    }
    return reinterpret_cast<Function>(symbol);
}

} // namespace

// dlerror is called first to clear any stale message, so loaderError reports this dlopen's
// failure.
ServerLibrary::ServerLibrary(std::string path) : path_(std::move(path))
{
    if (!std::filesystem::exists(path_))
        throw ComError(CO_E_DLLNOTFOUND, "The server library " + path_ + " does not exist.");
    ::dlerror();
    // RTLD_NOW resolves every symbol at load, so an unresolved dependency fails here rather than
    // at a later call.
    handle_ = ::dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr)
        throw ComError(CO_E_DLLNOTFOUND, "The server library " + path_ + " cannot be loaded: " + loaderError());
    getClassObject_ = exportOf<DllGetClassObjectFunction>(handle_, "DllGetClassObject", path_);
    canUnloadNow_ = exportOf<DllCanUnloadNowFunction>(handle_, "DllCanUnloadNow", path_);
}

ServerLibrary::~ServerLibrary()
{
    ::dlclose(handle_);
}

// Resolves links and relative parts with weakly_canonical, and falls back to the loader's own name
// when that fails.
std::string modulePathOf(const void* address)
{
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        throw ComError(E_FAIL, "The library containing the given address is unknown.");
    std::error_code error;
    const std::filesystem::path path = std::filesystem::weakly_canonical(info.dli_fname, error);
    return error ? std::string(info.dli_fname) : path.string();
}

} // namespace com
