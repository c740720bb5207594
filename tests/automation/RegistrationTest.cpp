// Registering Zarva_Proposal writes exactly its class, ProgID and type-library keys; unregistering removes them.
#include "automation/ITDocument.h"
#include "platform/com/Registry.h"
#include "platform/com/TypeLibRegistry.h"
#include "tests/automation/ZarvaFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace zarva {
namespace {

using Lines = std::set<std::string>;

// Every key and value under `key` as "path|name=value" ("@" for the default value, "path|" for a
// key that holds nothing itself).
void flatten(const com::RegistryKey& key, const std::string& path, Lines& lines)
{
    // The default value, each named value and the empty marker all go into one set, so the
    // comparison ignores order.
    if (key.defaultValue())
        lines.insert(path + "|@=" + *key.defaultValue());
    for (const auto& [name, value] : key.values())
        lines.insert(path + "|" + name + "=" + value);
    // A key with neither a default nor named values still yields a "path|" line, so an empty key
    // shows up in the comparison, e.g. an empty TypeLib key gives "TypeLib|".
    if (!key.defaultValue() && key.values().empty())
        lines.insert(path + "|");
    // Child paths join with a backslash, except under the empty root path, where the child name
    // alone starts the path: "CLSID", not "\CLSID".
    for (const auto& [name, child] : key.subkeys())
        flatten(*child, path.empty() ? name : path + "\\" + name, lines);
}

// A path that does not exist yields an empty set, so a missing key compares equal to expecting
// nothing at all.
Lines subtree(const com::RegistryKey& root, const std::string& path)
{
    Lines lines;
    if (const com::RegistryKey* key = root.find(path))
        flatten(*key, path, lines);
    return lines;
}

TEST(RegistrationTest, WritesExactlyTheClassAndProgIdKeysAndTheTypeLibrary)
{
    com::test::TempRegistry registry;
    // An assertion stops the test here, because reading a registry after a failed registration
    // would only produce a list of misleading mismatches.
    ASSERT_EQ(test::callRegistrationExport("DllRegisterServer"), com::S_OK);
    const com::RegistryKey root = com::Registry().read();

    const std::string clsid = "{F6AE06A7-B2A1-4DF8-B849-407EF71E4693}";
    const std::string libid = "{164BC1C7-7874-4037-B489-632DF5B4665E}";
    const std::string path = std::filesystem::canonical(ZARVA_PROPOSAL_PATH).string();
    const std::string key = "CLSID\\" + clsid;
    EXPECT_EQ(subtree(root, key), (Lines{key + "|@=TDocument Object",
                                         key + "\\InprocServer32|@=" + path,
                                         key + "\\InprocServer32|ThreadingModel=Apartment",
                                         key + "\\ProgID|@=Zarva_Proposal.TDocument",
                                         key + "\\Version|@=1.0",
                                         key + "\\TypeLib|@=" + libid}));
    EXPECT_EQ(subtree(root, "Zarva_Proposal.TDocument"),
              (Lines{"Zarva_Proposal.TDocument|@=TDocument Object", "Zarva_Proposal.TDocument\\Clsid|@=" + clsid}));
    // The top level must hold exactly these four keys, so any extra root key written by
    // registration fails here.
    EXPECT_EQ(root.subkeyNames(), (std::vector<std::string>{"CLSID", "Interface", "TypeLib", "Zarva_Proposal.TDocument"}));
    // Only the one class may appear under CLSID.
    EXPECT_EQ(root.find("CLSID")->subkeyNames(), std::vector<std::string>{clsid});

    const com::TypeLibrary library = com::readTypeLib(root, kZarvaProposalLibid, 1, 0);
    EXPECT_EQ(library.name, "Zarva_Proposal");
    EXPECT_EQ(library.help, "Zarva_Proposal Library");
    EXPECT_EQ(library.lcid, 0x0409u);
    ASSERT_EQ(library.interfaces.size(), 1u);
    EXPECT_EQ(library.interfaces[0].name, "ITDocument");
    EXPECT_EQ(library.interfaces[0].help, "Dispatch interface for TDocument Object");
    ASSERT_EQ(library.classes.size(), 1u);
    EXPECT_EQ(library.classes[0].help, "TDocument Object");
    // The type library's entry must name the same canonical library path that InprocServer32
    // holds.
    EXPECT_EQ(root.find("TypeLib\\" + libid + "\\1.0\\409\\linux")->defaultValue(), path);
}

TEST(RegistrationTest, UnregisteringRemovesEverythingItWroteAndLeavesOthersAlone)
{
    com::test::TempRegistry registry;
    // A foreign class is planted before registering, so the comparison below can show that
    // unregistration leaves it in place.
    com::Registry().setValue("CLSID\\{00000000-0000-0000-0000-000000000001}", "", "another class");
    // The empty path snapshots the whole tree from the root, including the foreign class under
    // CLSID.
    const Lines before = subtree(com::Registry().read(), "");

    ASSERT_EQ(test::callRegistrationExport("DllRegisterServer"), com::S_OK);
    ASSERT_EQ(test::callRegistrationExport("DllUnregisterServer"), com::S_OK);
    Lines after = subtree(com::Registry().read(), "");
    // The parents every class registry has may stay, empty.
    for (const std::string parent : {"|", "Interface|", "TypeLib|"})
        after.erase(parent);
    Lines expected = before;
    // The root holds no values, so it always yields a "|" line; dropping it from both sides keeps
    // the comparison about what registration wrote.
    expected.erase("|");
    EXPECT_EQ(after, expected);

    // A second unregistration finds nothing to remove and still succeeds.
    EXPECT_EQ(test::callRegistrationExport("DllUnregisterServer"), com::S_OK);
}

} // namespace
} // namespace zarva
