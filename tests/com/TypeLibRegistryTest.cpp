/*
 * Checks that a type library description is written into the registry under TypeLib and Interface
 * keys. The test then loads it back with every member, parameter and flag intact, and removes it
 * again without taking interface keys that now name another library. A second test builds a
 * DispatchObject whose table is declared from the same description. Its late-bound calls are
 * resolved by the declared names and ids and checked against the declared parameters before any
 * handler runs.
 */
#include "platform/com/ComError.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Registry.h"
#include "platform/com/TypeLibRegistry.h"
#include "tests/com/TempRegistry.h"

#include "tests/com/FailureOf.h"

#include <gtest/gtest.h>

using namespace com;
using com::test::failureOf;

namespace {

// Fixed identities of the sample library, its dispatch interface, its event interface and its
// class.
const GUID kLibid = *guidFromString("{164BC1C7-7874-4037-B489-632DF5B4665E}");
const IID kIid = *guidFromString("{47CB1F07-B7F0-4718-B03D-A503B9C13518}");
const IID kEvents = *guidFromString("{C31D4C71-7AD7-11D0-BEF6-00400538977D}");
const CLSID kClsid = *guidFromString("{F6AE06A7-B2A1-4DF8-B849-407EF71E4693}");

// Returns a new description on each call, so every comparison uses an unmodified copy; it has two
// interfaces, one dual with four members and one for events, and one class naming both.
TypeLibrary sampleLibrary()
{
    return TypeLibrary{
        "SampleLib", kLibid, 1, 0, 0x409, "Sample Library",
        {{"ISample", kIid, "Dispatch interface for Sample", TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE,
          {{201, "ClickButton", INVOKE_FUNC, {{"objDoc", "VARIANT*", PARAMFLAG_FIN | PARAMFLAG_FOUT}}, "click"},
           {202, "ForPrint", INVOKE_FUNC,
            {{"objDoc", "VARIANT*", PARAMFLAG_FIN | PARAMFLAG_FOUT}, {"blnWhow", "VARIANT_BOOL", PARAMFLAG_FIN}}, ""},
           {212, "GetVersion", INVOKE_FUNC, {{"value", "BSTR*", PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}}, ""},
           {3, "showKeyWords", INVOKE_PROPERTYPUT, {{"value", "VARIANT_BOOL", PARAMFLAG_FIN}}, "property"}}},
         {"_DSampleEvents", kEvents, "events", 0, {{-609, "ReadyStateChange", INVOKE_FUNC, {}, ""}}}},
        {{"Sample", kClsid, "Sample Object", kIid, kEvents}},
    };
}

// Dispatch object whose table takes names and ids from the declared ISample and binds handlers to
// its members by name.
class Sample : public DispatchObject<Sample> {
public:
    static const DispatchTable& dispatchTable()
    {
        // Built once on first use. Handler names match case-insensitively: getversion binds to
        // GetVersion, and showKeyWords binds to the declared property put. ForPrint stores its
        // argument at index 1, the VARIANT_BOOL, while ClickButton is declared but has no handler.
        static const auto table = DispatchTableOf<Sample>()
            .declared(sampleLibrary().interfaces[0])
            .on("getversion", [](Sample&, DispatchArgs&) { return "2013"; })
            .on("ForPrint", [](Sample& self, DispatchArgs& args) { self.printing = args.boolean(1); })
            .onPut("showKeyWords", [](Sample& self, DispatchArgs& args) { self.showKeyWords = args.valueBoolean(); });
        return table;
    }
    bool printing = false;
    bool showKeyWords = false;
};

} // namespace

TEST(TypeLibRegistryTest, RegistersReadsBackAndUnregisters)
{
    test::TempRegistry temp;
    // Traced from the checks below: the version key holds the help string, the 409\linux subkey
    // holds the path, and HELPDIR holds the path's folder, so /opt/lib/libSample.so gives
    // /opt/lib.
    ASSERT_EQ(RegisterTypeLib(sampleLibrary(), "/opt/lib/libSample.so"), S_OK);
    const Registry registry;
    EXPECT_EQ(registry.value("TypeLib\\{164BC1C7-7874-4037-B489-632DF5B4665E}\\1.0"), "Sample Library");
    EXPECT_EQ(registry.value("TypeLib\\{164BC1C7-7874-4037-B489-632DF5B4665E}\\1.0\\409\\linux"), "/opt/lib/libSample.so");
    EXPECT_EQ(registry.value("TypeLib\\{164BC1C7-7874-4037-B489-632DF5B4665E}\\1.0\\HELPDIR"), "/opt/lib");
    EXPECT_EQ(registry.value("Interface\\{47CB1F07-B7F0-4718-B03D-A503B9C13518}"), "ISample");
    // Each interface key holds the interface name, and its TypeLib subkey records the library
    // version.
    EXPECT_EQ(registry.value("Interface\\{47CB1F07-B7F0-4718-B03D-A503B9C13518}\\TypeLib", "Version"), "1.0");

    // Members are matched by id rather than by position, so the loaded order may differ from the
    // declared one.
    const TypeLibrary loaded = LoadRegTypeLib(kLibid, 1, 0);
    const TypeLibrary original = sampleLibrary();
    EXPECT_EQ(loaded.name, "SampleLib");
    EXPECT_EQ(loaded.lcid, 0x409u);
    ASSERT_EQ(loaded.interfaces.size(), 2u);
    const TypeLibInterface* sample = loaded.findInterface(kIid);
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->flags, original.interfaces[0].flags);
    ASSERT_EQ(sample->members.size(), 4u);
    for (const TypeLibMember& expected : original.interfaces[0].members) {
        const auto found = std::find_if(sample->members.begin(), sample->members.end(),
                                        [&](const TypeLibMember& m) { return m.id == expected.id; });
        ASSERT_NE(found, sample->members.end()) << expected.name;
        EXPECT_EQ(found->name, expected.name);
        EXPECT_EQ(found->kind, expected.kind);
        EXPECT_EQ(found->help, expected.help);
        ASSERT_EQ(found->params.size(), expected.params.size());
        for (std::size_t i = 0; i < expected.params.size(); ++i) {
            EXPECT_EQ(found->params[i].name, expected.params[i].name);
            EXPECT_EQ(found->params[i].type, expected.params[i].type);
            EXPECT_EQ(found->params[i].flags, expected.params[i].flags);
        }
    }
    ASSERT_EQ(loaded.classes.size(), 1u);
    EXPECT_EQ(loaded.classes[0].eventInterface, kEvents);

    // The event interface's TypeLib default value is changed to another libid before
    // unregistering.
    Registry().setValue("Interface\\{C31D4C71-7AD7-11D0-BEF6-00400538977D}\\TypeLib", "", "{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(UnRegisterTypeLib(kLibid, 1, 0, 0x409), S_OK);
    const RegistryKey root = registry.read();
    EXPECT_EQ(root.find("TypeLib\\{164BC1C7-7874-4037-B489-632DF5B4665E}"), nullptr);
    EXPECT_EQ(root.find("Interface\\{47CB1F07-B7F0-4718-B03D-A503B9C13518}"), nullptr);
    // An interface key that another library has taken over stays.
    EXPECT_NE(root.find("Interface\\{C31D4C71-7AD7-11D0-BEF6-00400538977D}"), nullptr);
    // A second unregistration and any later load both report TYPE_E_LIBNOTREGISTERED.
    EXPECT_EQ(UnRegisterTypeLib(kLibid, 1, 0, 0x409), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(failureOf([] { LoadRegTypeLib(kLibid, 1, 0); }), TYPE_E_LIBNOTREGISTERED);
}

TEST(TypeLibRegistryTest, DeclaredMembersServeLateBoundCalls)
{
    // The Dispatch adopts the only reference, while object stays available as a raw pointer for
    // reading the fields the handlers set.
    auto* object = new Sample;
    const Dispatch sample(ComPtr<IDispatch>::adopt(object));
    // idOf ignores case and returns the declared id.
    EXPECT_EQ(sample.idOf("CLICKBUTTON"), 201);
    EXPECT_EQ(sample.call("GetVersion").toText(), "2013");
    Variant document(7);
    // A by-reference VARIANT and a boolean, matching the two declared parameters.
    sample.call("ForPrint", {Variant::reference(&document), true});
    EXPECT_TRUE(object->printing);
    sample.put("showkeywords", true);
    EXPECT_TRUE(object->showKeyWords);

    struct Case {
        std::function<void()> call;
        HRESULT hr;
    };
    // Too few or too many arguments fail the declared count before any handler runs, and the
    // retval parameter counts for no argument, so GetVersion takes none. A declared member without
    // a handler gives E_NOTIMPL, and reading a property declared only as a put gives
    // DISP_E_MEMBERNOTFOUND.
    const Case cases[] = {
        {[&] { sample.call("ForPrint", {Variant::reference(&document)}); }, DISP_E_BADPARAMCOUNT},
        {[&] { sample.call("GetVersion", {1}); }, DISP_E_BADPARAMCOUNT},
        {[&] { sample.call("ClickButton", {Variant::reference(&document)}); }, E_NOTIMPL},
        {[&] { sample.get("showKeyWords"); }, DISP_E_MEMBERNOTFOUND},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_EQ(failureOf(c.call, &message), c.hr) << message;
    }
    // Binding a handler to a name the declared interface lacks throws while the table is being
    // built.
    EXPECT_THROW(DispatchTableOf<Sample>().declared(sampleLibrary().interfaces[0]).on("Misspelt", [](Sample&, DispatchArgs&) {}),
                 std::invalid_argument);
}
