// The exports of the in-process server Zarva_Proposal: its class factory and self-registration.
#include "platform/com/ServerExports.h"

#include "automation/ITDocument.h"
#include "automation/Registration.h"
#include "automation/TTDocument.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/IErrorInfo.h"
#include "platform/com/Registry.h"

using namespace com;

namespace {

// The path is found from the address of DllRegisterServer, so it is the file of this library; it
// becomes both InprocServer32 and the type library's path.
std::string ownPath() { return modulePathOf(reinterpret_cast<const void*>(&DllRegisterServer)); }

} // namespace

extern "C" {

HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    // The out pointer is cleared before the class is checked, so a caller never keeps a stale
    // pointer after CLASS_E_CLASSNOTAVAILABLE.
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (!(clsid == zarva::kTDocumentClsid))
        return CLASS_E_CLASSNOTAVAILABLE;
    // The factory is given the library-wide live count, and QueryInterface decides which interface
    // the caller receives.
    return ClassFactory<zarva::TTDocument>::create(zarva::TTDocument::live())->QueryInterface(riid, object);
}

// S_OK only when the live count reports idle, that is, no TDocument objects or server locks
// remain.
HRESULT DllCanUnloadNow() { return zarva::TTDocument::live().idle() ? S_OK : S_FALSE; }

HRESULT DllRegisterServer()
{
    try {
        const std::string path = ownPath();
        // The path is read first, then all writes go through one update call; any std::exception
        // from either step becomes SELFREG_E_CLASS, with its text as error info.
        Registry().update([&](RegistryKey& root) { zarva::registerZarvaProposal(root, path); });
        return S_OK;
    } catch (const std::exception& error) {
        return failWith(SELFREG_E_CLASS, error.what());
    }
}

HRESULT DllUnregisterServer()
{
    try {
        Registry().update([](RegistryKey& root) { zarva::unregisterZarvaProposal(root); });
        return S_OK;
    } catch (const std::exception& error) {
        return failWith(SELFREG_E_CLASS, error.what());
    }
}

} // extern "C"
