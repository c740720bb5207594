// Activation: registry lookups, the cache of loaded server libraries, and class-factory creation.
#include "platform/com/Activation.h"

#include "platform/com/ComError.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/IErrorInfo.h"
#include "platform/com/RegistryError.h"
#include "platform/com/ServerLibrary.h"
#include "platform/com/Utf16.h"

#include <map>
#include <memory>
#include <mutex>

namespace com {
namespace {

// Library paths of loaded servers; a library is loaded once and shared by all its classes.
class LoadedServers {
public:
    // The first request for a path loads the library, and later requests get the same instance. If
    // loading throws, the empty slot is erased so that a later call tries again.
    const ServerLibrary& load(const std::string& path)
    {
        const std::lock_guard<std::recursive_mutex> lock(mutex_);
        auto& slot = libraries_[path];
        if (!slot) {
            try {
                slot = std::make_unique<ServerLibrary>(path);
            } catch (...) {
                libraries_.erase(path);
                throw;
            }
        }
        return *slot;
    }

    // Every library that reports it can be unloaded now is destroyed, and the rest stay loaded.
    void freeUnused()
    {
        const std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::erase_if(libraries_, [](const auto& entry) { return entry.second->canUnloadNow(); });
    }

    // The paths come out sorted, as std::map keeps its keys.
    std::vector<std::string> paths() const
    {
        const std::lock_guard<std::recursive_mutex> lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [path, library] : libraries_)
            out.push_back(path);
        return out;
    }

private:
    // Recursive: a library's initialisation may itself activate a class of another library.
    mutable std::recursive_mutex mutex_;
    std::map<std::string, std::unique_ptr<ServerLibrary>> libraries_;
};

LoadedServers& loadedServers()
{
    // Never destroyed: objects may outlive static destruction, and unloading then would pull
    // their code out from under them.
    static auto* servers = new LoadedServers;
    return *servers;
}

std::string registryReadFailure(const RegistryError& error)
{
    return std::string("The class registry cannot be read. ") + error.what();
}

// CurVer links are followed at most eight times, so a cycle of CurVer entries ends as "not
// registered" instead of looping. For example, a version-independent name whose CurVer names a
// versioned ProgID resolves on the second hop.
CLSID resolveProgId(const RegistryKey& root, std::string_view progId)
{
    std::string name(progId);
    // A ProgID names its class directly or, when version-independent, its current version.
    for (int hop = 0; hop < 8; ++hop) {
        const RegistryKey* key = root.find(name);
        if (key == nullptr)
            break;
        // A CLSID entry is used before CurVer. A malformed CLSID fails at once, without trying
        // CurVer.
        if (const RegistryKey* clsidKey = key->find("CLSID"); clsidKey && clsidKey->defaultValue()) {
            if (const auto clsid = guidFromString(*clsidKey->defaultValue()))
                return *clsid;
            throw ComError(CO_E_CLASSSTRING, "The ProgID " + name + " names the malformed class identifier \""
                                                 + *clsidKey->defaultValue() + "\".");
        }
        const RegistryKey* curVer = key->find("CurVer");
        if (curVer == nullptr || !curVer->defaultValue())
            break;
        name = *curVer->defaultValue();
    }
    throw ComError(CO_E_CLASSSTRING, "The ProgID " + std::string(progId) + " is not registered in "
                                         + Registry().file().string() + ".");
}

std::string serverPathOf(const CLSID& clsid)
{
    // A missing value and an empty one both mean the class is not registered. A registry that
    // cannot be read gives a different error code.
    const Registry registry;
    const std::string key = "CLSID\\" + guidToString(clsid) + "\\InprocServer32";
    std::optional<std::string> path;
    try {
        path = registry.value(key);
    } catch (const RegistryError& error) {
        throw ComError(REGDB_E_READREGDB, registryReadFailure(error));
    }
    if (!path || path->empty())
        throw ComError(REGDB_E_CLASSNOTREG, "The class " + guidToString(clsid) + " is not registered in "
                                                + registry.file().string() + ".");
    return *path;
}

// Runs `body`, turning a ComError into its HRESULT with the message left as error info.
template <class Body>
HRESULT reported(Body body)
{
    // Keeps C++ exceptions from crossing an HRESULT boundary. A ComError keeps its own code,
    // out-of-memory becomes E_OUTOFMEMORY with no message, and any other exception becomes E_FAIL.
    try {
        return body();
    } catch (const ComError& error) {
        return failWith(error.hr(), error.what());
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
        return failWith(E_FAIL, error.what());
    }
}

} // namespace

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid)
{
    if (text == nullptr || clsid == nullptr)
        return E_POINTER;
    // Even on a malformed string the output is written, as GUID_NULL.
    const auto parsed = guidFromString(toUtf8(text));
    *clsid = parsed.value_or(GUID_NULL);
    return parsed ? S_OK : CO_E_CLASSSTRING;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid)
{
    if (progId == nullptr || clsid == nullptr)
        return E_POINTER;
    return reported([&] {
        *clsid = clsidOf(toUtf8(progId));
        return S_OK;
    });
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    // Only in-process activation exists, so a context without that flag fails before the registry
    // is read.
    if ((context & CLSCTX_INPROC_SERVER) == 0)
        return failWith(REGDB_E_CLASSNOTREG, "Only in-process servers are available.");
    return reported([&] {
        // The server's path comes from the registry, and the library is loaded or reused by that
        // path before it is asked for the class.
        const ServerLibrary& library = loadedServers().load(serverPathOf(clsid));
        const HRESULT hr = library.getClassObject(clsid, riid, object);
        // Only the class-not-available result gets a message naming the library and the class. Any
        // other result passes through unchanged.
        if (hr == CLASS_E_CLASSNOTAVAILABLE)
            return failWith(hr, "The server library " + library.path() + " does not serve the class "
                                    + guidToString(clsid) + ".");
        return hr;
    });
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    ComPtr<IClassFactory> factory;
    const HRESULT hr = CoGetClassObject(clsid, context, nullptr, IClassFactory::iid, factory.putVoid());
    if (FAILED(hr))
        return hr;
    // The factory is released when it goes out of scope, after CreateInstance has returned.
    return factory->CreateInstance(outer, riid, object);
}

void CoFreeUnusedLibraries()
{
    loadedServers().freeUnused();
}

CLSID clsidOf(std::string_view progIdOrClsid)
{
    // A string that parses as a GUID is used directly, without reading the registry.
    if (const auto clsid = guidFromString(progIdOrClsid))
        return *clsid;
    try {
        return resolveProgId(Registry().read(), progIdOrClsid);
    } catch (const RegistryError& error) {
        throw ComError(REGDB_E_READREGDB, registryReadFailure(error));
    }
}

ComPtr<IUnknown> createInstance(const CLSID& clsid)
{
    ComPtr<IUnknown> object;
    SetErrorInfo(0, nullptr); // a message left by an earlier failure must not be taken for this one
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IUnknown::iid, object.putVoid()));
    return object;
}

Dispatch createObject(std::string_view progIdOrClsid)
{
    ComPtr<IDispatch> object;
    const CLSID clsid = clsidOf(progIdOrClsid);
    // Cleared for the same reason as in createInstance. The ProgID or CLSID text passed to check
    // goes into its message.
    SetErrorInfo(0, nullptr);
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid, object.putVoid()),
          std::string(progIdOrClsid));
    return Dispatch(object);
}

std::vector<std::string> loadedServerLibraries()
{
    return loadedServers().paths();
}

} // namespace com
