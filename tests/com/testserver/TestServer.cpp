// A small in-process server for the runtime's tests: one dual class, its type library and exports.
#include "tests/com/testserver/Greeter.h"

#include "platform/com/ClassFactory.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/IErrorInfo.h"
#include "platform/com/Registry.h"
#include "platform/com/ServerExports.h"
#include "platform/com/TypeLibRegistry.h"

using namespace com;

#ifndef TEST_SERVER_VARIANT
// Defaults to 1 when the build does not define it; every library, interface and class identifier
// and the ProgID below are looked up from the testserver helpers with this value.
#define TEST_SERVER_VARIANT 1
#endif

namespace {

constexpr int kVariant = TEST_SERVER_VARIANT;

// Every Greeter holds a LiveToken on this counter, and the class factory is created on it too;
// DllCanUnloadNow and TestServerLiveCount both read it.
LiveCount live;

// Built anew on each call. dispatchTable reads only the IGreeter description from it, and only
// once, while DllRegisterServer writes the whole library. The dispids 1 to 4 are the members'
// dispatch identifiers.
TypeLibrary typeLibrary()
{
    // A parameter flagged as retval is an output that late-bound callers receive as the call's
    // result rather than as an argument.
    const WORD in = PARAMFLAG_FIN;
    const WORD retval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    return TypeLibrary{
        "ComTestLib",
        testserver::greeterLibid(kVariant),
        1,
        0,
        0x409,
        "Test server type library",
        {{"IGreeter",
          testserver::greeterIid(kVariant),
          "Greeter interface",
          TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
          {{1, "Greet", INVOKE_FUNC, {{"name", "BSTR", in}, {"greeting", "BSTR*", retval}}, "method Greet"},
           {2, "Count", INVOKE_PROPERTYGET, {{"count", "long*", retval}}, "property Count"},
           {3, "Prefix", INVOKE_PROPERTYPUT, {{"prefix", "BSTR", in}}, "property Prefix"},
           {4, "Spawn", INVOKE_FUNC, {{"other", "IDispatch**", retval}}, "method Spawn"}}}},
        {{"Greeter", testserver::greeterClsid(kVariant), "Greeter Class", testserver::greeterIid(kVariant), GUID_NULL}},
    };
}

class Greeter : public DispatchObject<Greeter, testserver::IGreeter> {
public:
    static const DispatchTable& dispatchTable();

    // The variant's IGreeter IID is answered here, with AddRef before the pointer is handed out;
    // any other IID, and a null out pointer, go to the base class.
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (object != nullptr && riid == testserver::greeterIid(kVariant)) {
            AddRef();
            *object = static_cast<testserver::IGreeter*>(this);
            return S_OK;
        }
        return DispatchObject::QueryInterface(riid, object);
    }

    // The out value is cleared before anything can fail, so a caller never reads a stale string. A
    // null or empty name fails with error info and leaves the count unchanged. With prefix "Dr. "
    // and name "Ann", the result is "Hello, Dr. Ann" and the count goes from 0 to 1.
    HRESULT Greet(BSTR name, BSTR* greeting) override
    {
        if (greeting == nullptr)
            return E_POINTER;
        *greeting = nullptr;
        if (SysStringLen(name) == 0)
            return failWith(E_INVALIDARG, "A name is needed.", "Greeter");
        ++count_;
        *greeting = bstrFromUtf8("Hello, " + prefix_ + utf8FromBstr(name));
        return S_OK;
    }

    HRESULT get_Count(LONG* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = count_;
        return S_OK;
    }

    // The prefix is kept as UTF-8 and placed between "Hello, " and the name on every later Greet.
    HRESULT put_Prefix(BSTR prefix) override
    {
        prefix_ = utf8FromBstr(prefix);
        return S_OK;
    }

    // Each spawned Greeter has its own count, its own prefix and its own token on live.
    HRESULT Spawn(IDispatch** other) override
    {
        if (other == nullptr)
            return E_POINTER;
        *other = new Greeter;
        return S_OK;
    }

private:
    LiveToken token_{live};
    LONG count_ = 0;
    std::string prefix_;
};

// Late-bound calls are served from the type library and forwarded to the vtable methods.
const DispatchTable& Greeter::dispatchTable()
{
    // Built once, on the first call. The names and invoke kinds come from the IGreeter
    // description. Each handler calls the same vtable method an early-bound caller would, so both
    // paths share the count, the prefix and Greet's error for an empty name.
    static const auto table = DispatchTableOf<Greeter>()
        .declared(*typeLibrary().findInterface("IGreeter"))
        .on("Greet", [](Greeter& self, DispatchArgs& args) {
            Bstr name(args.text(0));
            Bstr greeting;
            check(self.Greet(name.get(), greeting.out()));
            return greeting.utf8();
        })
        .on("Count", [](Greeter& self, DispatchArgs&) {
            LONG count = 0;
            check(self.get_Count(&count));
            return count;
        })
        .onPut("Prefix", [](Greeter& self, DispatchArgs& args) { check(self.put_Prefix(Bstr(args.valueText()).get())); })
        .on("Spawn", [](Greeter& self, DispatchArgs&) {
            IDispatch* other = nullptr;
            check(self.Spawn(&other));
            Variant result(other);
            other->Release();
            return result;
        });
    return table;
}

// Register and unregister both use this, so they name the same CLSID key.
std::string clsidKey()
{
    return "CLSID\\" + guidToString(testserver::greeterClsid(kVariant));
}

} // namespace

extern "C" {

// The out pointer is cleared before the CLSID test, so it is null on CLASS_E_CLASSNOTAVAILABLE.
// The result is whatever the new factory's QueryInterface returns for riid.
HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (!(clsid == testserver::greeterClsid(kVariant)))
        return CLASS_E_CLASSNOTAVAILABLE;
    return ClassFactory<Greeter>::create(live)->QueryInterface(riid, object);
}

HRESULT DllCanUnloadNow()
{
    return live.idle() ? S_OK : S_FALSE;
}

HRESULT DllRegisterServer()
{
    try {
        // The module's path is found from the address of one of its own functions, so
        // InprocServer32 names the file that was actually loaded.
        const std::string path = modulePathOf(reinterpret_cast<const void*>(&DllRegisterServer));
        const std::string progId = testserver::greeterProgId(kVariant);
        const std::string clsid = guidToString(testserver::greeterClsid(kVariant));
        // All keys are written inside one update call; an exception from any of them becomes
        // SELFREG_E_CLASS carrying its message.
        Registry().update([&](RegistryKey& root) {
            writeTypeLib(root, typeLibrary(), path);
            RegistryKey& cls = root.create(clsidKey());
            cls.setValue("", "Greeter Class");
            cls.create("InprocServer32").setValue("", path);
            cls.create("InprocServer32").setValue("ThreadingModel", "Apartment");
            // For a ProgID P, the keys are P.1 with its CLSID and P with CurVer set to P.1, so
            // both names resolve to this class.
            cls.create("ProgID").setValue("", progId + ".1");
            cls.create("VersionIndependentProgID").setValue("", progId);
            cls.create("TypeLib").setValue("", guidToString(testserver::greeterLibid(kVariant)));
            root.create(progId + ".1").setValue("", "Greeter Class");
            root.create(progId + ".1\\CLSID").setValue("", clsid);
            root.create(progId).setValue("", "Greeter Class");
            root.create(progId + "\\CurVer").setValue("", progId + ".1");
        });
        return S_OK;
    } catch (const std::exception& error) {
        return failWith(SELFREG_E_CLASS, error.what());
    }
}

HRESULT DllUnregisterServer()
{
    try {
        const std::string progId = testserver::greeterProgId(kVariant);
        Registry().update([&](RegistryKey& root) {
            root.erase(clsidKey());
            root.erase(progId + ".1");
            root.erase(progId);
            // The version 1.0 given here matches the major and minor numbers declared in
            // typeLibrary.
            eraseTypeLib(root, testserver::greeterLibid(kVariant), 1, 0);
        });
        return S_OK;
    } catch (const std::exception& error) {
        return failWith(SELFREG_E_CLASS, error.what());
    }
}

// For the tests: objects and locks alive in this library.
long TestServerLiveCount()
{
    return live.count();
}

} // extern "C"
