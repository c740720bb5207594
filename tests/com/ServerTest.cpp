/*
 * Drives the in-process server machinery end to end. The regsvr tool runs as a separate process to
 * register and unregister the test server libraries in a temporary registry. Objects are then
 * activated by ProgID or class ID and called both late-bound and through their vtable. The tests
 * watch each library stay mapped while objects, factories or server locks hold it, and get
 * unmapped once CoFreeUnusedLibraries finds it idle. Other tests check that concurrent
 * registrations lose no key, and that activation and regsvr failures carry the expected HRESULT or
 * exit code and message.
 */
#include "platform/com/Activation.h"
#include "platform/com/ComError.h"
#include "platform/com/IClassFactory.h"
#include "platform/com/Registry.h"
#include "platform/com/RegistryError.h"
#include "platform/com/TypeLibRegistry.h"
#include "tests/com/TempRegistry.h"
#include "tests/com/testserver/Greeter.h"

#include "tests/com/FailureOf.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace com;
using com::test::failureOf;

namespace {

// Outcome of one regsvr run as seen through the shell.
struct ToolRun {
    // The child's exit status, or -1 when it did not exit normally.
    int exitCode;
    std::string output; // stdout and stderr together
};

// Runs REGSVR_PATH through the shell with both streams redirected into a file in the test's
// folder, then reads that file back. The child inherits kRegistryVariable from the TempRegistry,
// so it writes to the same registry the test reads.
ToolRun runRegsvr(const std::string& arguments, const test::TempRegistry& temp)
{
    const std::string outputFile = (temp.folder() / "regsvr.out").string();
    const int status = std::system((std::string(REGSVR_PATH) + " " + arguments + " >" + outputFile + " 2>&1").c_str());
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    // WEXITSTATUS only has meaning after a normal exit, so a run ended by a signal reports -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Live objects of a loaded test server; -1 when it is not loaded.
long liveObjectsIn(const char* path)
{
    // RTLD_NOLOAD returns a handle only when the library is already mapped, so this probe never
    // loads it; the dlclose below drops the reference this dlopen added.
    void* handle = ::dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr)
        return -1;
    auto count = reinterpret_cast<long (*)()>(::dlsym(handle, "TestServerLiveCount"));
    // -2 separates a mapped library that lacks the counting export from one that is not mapped at
    // all.
    const long live = count == nullptr ? -2 : count();
    ::dlclose(handle);
    return live;
}

} // namespace

TEST(ServerTest, RegisteredServerLivesAndUnloadsCleanly)
{
    test::TempRegistry temp;
    // A bare path registers, and the tool prints its success line.
    const ToolRun registration = runRegsvr(TEST_SERVER1_PATH, temp);
    ASSERT_EQ(registration.exitCode, 0) << registration.output;
    EXPECT_NE(registration.output.find("DllRegisterServer in "), std::string::npos);
    // The registered server path is the canonical form of the library path.
    EXPECT_EQ(Registry().value("CLSID\\" + guidToString(testserver::greeterClsid(1)) + "\\InprocServer32"),
              std::filesystem::canonical(TEST_SERVER1_PATH).string());

    {
        // By the version-independent ProgID, through CurVer.
        const Dispatch greeter = createObject("comtest1.greeter");
        greeter.put("Prefix", "Dr. ");
        // Member names resolve regardless of case, the prefix set through put applies, and the
        // non-ASCII name comes back unchanged.
        EXPECT_EQ(greeter.call("greet", {"王"}).toText(), "Hello, Dr. 王");
        // Spawn returns a second, independent greeter, so its greeting has no prefix.
        const Dispatch spawned = greeter.call("Spawn");
        EXPECT_EQ(spawned.call("Greet", {"Li"}).toText(), "Hello, Li");
        EXPECT_EQ(liveObjectsIn(TEST_SERVER1_PATH), 2); // the two greeters; the factory is gone
        std::string message;
        // An empty name fails with E_INVALIDARG, and failureOf captures the text of the error the
        // server supplies.
        EXPECT_EQ(failureOf([&] { greeter.call("Greet", {""}); }, &message), E_INVALIDARG);
        EXPECT_EQ(message, "A name is needed.");

        // The same object through its vtable.
        ComPtr<testserver::IGreeter> typed;
        // The object behind the late-bound wrapper also answers QueryInterface for the typed
        // interface of variant 1, and the vtable call sees the prefix set through put because both
        // reach the same object.
        ASSERT_EQ(greeter.object()->QueryInterface(testserver::greeterIid(1), typed.putVoid()), S_OK);
        Bstr greeting;
        EXPECT_EQ(typed->Greet(Bstr("Zhang").get(), greeting.out()), S_OK);
        EXPECT_EQ(greeting.utf8(), "Hello, Dr. Zhang");
        LONG count = 0;
        EXPECT_EQ(typed->get_Count(&count), S_OK);
        EXPECT_EQ(count, 2);
        // Count reads the same value late-bound as through the vtable.
        EXPECT_EQ(greeter.get("Count").toInt(), 2);

        CoFreeUnusedLibraries(); // objects alive: stays loaded
        // Two objects exist but only one server library is loaded.
        EXPECT_EQ(loadedServerLibraries().size(), 1u);
    }
    // Leaving the block released both greeters, so the count is 0 while the library stays mapped
    // until CoFreeUnusedLibraries unloads it.
    EXPECT_EQ(liveObjectsIn(TEST_SERVER1_PATH), 0);
    CoFreeUnusedLibraries();
    EXPECT_TRUE(loadedServerLibraries().empty());
    EXPECT_EQ(liveObjectsIn(TEST_SERVER1_PATH), -1) << "the library is still mapped";

    // /u unregisters and /s silences the tool, so the captured output must be empty.
    const ToolRun removal = runRegsvr("/u /s " + std::string(TEST_SERVER1_PATH), temp);
    ASSERT_EQ(removal.exitCode, 0) << removal.output;
    EXPECT_EQ(removal.output, "");
    const RegistryKey root = Registry().read();
    // Unregistration may remove every key or leave only an empty CLSID key.
    EXPECT_TRUE(root.subkeyNames().empty() || (root.find("CLSID") && root.find("CLSID")->subkeys().empty()))
        << temp.content();
    // With the ProgID gone, activation by name fails with CO_E_CLASSSTRING.
    EXPECT_EQ(failureOf([] { createObject("ComTest1.Greeter"); }), CO_E_CLASSSTRING);
}

TEST(ServerTest, ClassFactoryAndLocksKeepTheServerLoaded)
{
    test::TempRegistry temp;
    // -s is accepted in the same way as /s.
    ASSERT_EQ(runRegsvr(std::string("-s ") + TEST_SERVER2_PATH, temp).exitCode, 0);
    ComPtr<IClassFactory> factory;
    // The class object is fetched directly, without creating any instance.
    ASSERT_EQ(CoGetClassObject(testserver::greeterClsid(2), CLSCTX_ALL, nullptr, IClassFactory::iid, factory.putVoid()), S_OK);
    void* object = nullptr;
    // An outer unknown asks for aggregation, which the factory refuses; the variant 2 factory
    // gives E_NOINTERFACE for the variant 1 interface, and object stays null after both failures.
    EXPECT_EQ(factory->CreateInstance(factory.get(), IUnknown::iid, &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(factory->CreateInstance(nullptr, testserver::greeterIid(1), &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    // The lock keeps the library loaded after the last factory reference is dropped, so
    // liveObjectsIn counts only the lock.
    factory->LockServer(1);
    factory.reset();
    CoFreeUnusedLibraries();
    EXPECT_EQ(liveObjectsIn(TEST_SERVER2_PATH), 1); // the lock
    // A new factory reference is needed to call LockServer(0); once that reference is released
    // too, nothing holds the library and it gets unmapped.
    ASSERT_EQ(CoGetClassObject(testserver::greeterClsid(2), CLSCTX_ALL, nullptr, IClassFactory::iid, factory.putVoid()), S_OK);
    factory->LockServer(0);
    factory.reset();
    CoFreeUnusedLibraries();
    EXPECT_EQ(liveObjectsIn(TEST_SERVER2_PATH), -1);
}

TEST(ServerTest, TwoRegistrationsAtOnceLoseNoKey)
{
    test::TempRegistry temp;
    // Five rounds of two concurrent regsvr processes, one for each server variant, both writing
    // the same registry file.
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> children;
        for (const char* server : {TEST_SERVER1_PATH, TEST_SERVER2_PATH}) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            // The child replaces itself with regsvr; _exit(127) runs only when execl fails.
            if (pid == 0) {
                ::execl(REGSVR_PATH, REGSVR_PATH, "/s", server, static_cast<char*>(nullptr));
                ::_exit(127);
            }
            children.push_back(pid);
        }
        for (const pid_t pid : children) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // Both ProgIDs must map to their own class IDs and both type libraries must load, so
        // neither registration overwrote the other.
        for (int variant : {1, 2}) {
            EXPECT_EQ(clsidOf(testserver::greeterProgId(variant)), testserver::greeterClsid(variant));
            EXPECT_NO_THROW(LoadRegTypeLib(testserver::greeterLibid(variant), 1, 0));
        }
        // A single /u run unregisters both libraries before the next round.
        ASSERT_EQ(runRegsvr(std::string("/u ") + TEST_SERVER1_PATH + " " + TEST_SERVER2_PATH, temp).exitCode, 0);
    }
}

TEST(ServerTest, ActivationFailuresSayWhatIsWrong)
{
    test::TempRegistry temp;
    // One class ID is never registered, one points at a server path that does not exist, and one
    // at a library without DllGetClassObject.
    const CLSID missing = *guidFromString("{11111111-2222-3333-4444-555555555555}");
    const CLSID noFile = *guidFromString("{11111111-2222-3333-4444-666666666666}");
    const CLSID noExports = *guidFromString("{11111111-2222-3333-4444-777777777777}");
    Registry().update([&](RegistryKey& root) {
        root.create("CLSID\\" + guidToString(noFile) + "\\InprocServer32").setValue("", "/nonexistent/libgone.so");
        root.create("CLSID\\" + guidToString(noExports) + "\\InprocServer32").setValue("", NO_EXPORTS_PATH);
        // Two ProgIDs whose CurVer entries point at each other; activation must end with
        // CO_E_CLASSSTRING instead of following them.
        root.create("Loop.A\\CurVer").setValue("", "Loop.B");
        root.create("Loop.B\\CurVer").setValue("", "Loop.A");
    });
    struct Case {
        std::function<void()> call;
        HRESULT hr;
        std::string mentions;
    };
    const Case cases[] = {
        {[&] { createInstance(missing); }, REGDB_E_CLASSNOTREG, "{11111111-2222-3333-4444-555555555555} is not registered"},
        {[&] { createInstance(noFile); }, CO_E_DLLNOTFOUND, "/nonexistent/libgone.so"},
        {[&] { createInstance(noExports); }, CO_E_ERRORINDLL, "does not export DllGetClassObject"},
        {[&] { createObject("No.Such.Thing"); }, CO_E_CLASSSTRING, "No.Such.Thing is not registered"},
        {[&] { createObject("Loop.A"); }, CO_E_CLASSSTRING, "Loop.A"},
    };
    // Each failure must carry its HRESULT and a message that names what is missing.
    for (const Case& c : cases) {
        std::string message;
        EXPECT_EQ(failureOf(c.call, &message), c.hr) << message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    }
    // None of the failed activations leaves a server library in the loaded list.
    EXPECT_TRUE(loadedServerLibraries().empty());
}

TEST(ServerTest, RegsvrFollowsThePlatformConventions)
{
    test::TempRegistry temp;
    struct Case {
        std::string arguments;
        int exitCode;
        std::string mentions;
    };
    // Traced by the cases: usage errors exit with 1, libraries that cannot be loaded with 3, and a
    // missing export with 4; /x ends in a load failure, not a usage error, and -U is accepted for
    // unregistration.
    const Case cases[] = {
        {"", 1, "Usage: regsvr"},
        {"/x " + std::string(TEST_SERVER1_PATH), 3, "cannot load"},
        {"--bogus", 1, "unknown option --bogus"},
        {"/s /nonexistent/lib.so", 3, "cannot load /nonexistent/lib.so"},
        {NO_EXPORTS_PATH, 4, "does not export DllRegisterServer"},
        {"-U " + std::string(NO_EXPORTS_PATH), 4, "does not export DllUnregisterServer"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runRegsvr(c.arguments, temp);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST(ServerTest, DamagedRegistryStopsRegistrationAndActivation)
{
    test::TempRegistry temp;
    const std::string damaged = "PROPOSAL-REGISTRY 1\n[CLSID]\nnot a value line\n";
    temp.write(damaged);
    const ToolRun run = runRegsvr(TEST_SERVER1_PATH, temp);
    // regsvr exits with 5 for a damaged registry and names both the file and the line.
    EXPECT_EQ(run.exitCode, 5) << run.output;
    EXPECT_NE(run.output.find(temp.file().string() + " is damaged at line 3"), std::string::npos) << run.output;
    std::string message;
    // Activation reports REGDB_E_READREGDB with the same line, and neither attempt rewrites the
    // file.
    EXPECT_EQ(failureOf([] { createObject("ComTest1.Greeter"); }, &message), REGDB_E_READREGDB);
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;
    EXPECT_EQ(temp.content(), damaged);
}
