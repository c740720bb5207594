/*
 * Exercises the file-backed registry. Keys created inside update are written to the file and read
 * back with case-insensitive lookup, and subtrees can be listed and deleted. A damaged file is
 * reported with its path and line and left untouched. Forked processes writing through setValue
 * lose no key, and the default file location is chosen from environment variables. Each test
 * creates a TempRegistry first, so Registry finds its file in a fresh folder.
 */
#include "platform/com/Registry.h"
#include "platform/com/RegistryError.h"
#include "platform/com/RegistryFile.h"
#include "tests/com/TempRegistry.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace com;

TEST(RegistryTest, KeysAndValuesSurviveTheFile)
{
    test::TempRegistry temp;
    const Registry registry;
    EXPECT_EQ(registry.file(), temp.file());
    EXPECT_FALSE(registry.value("CLSID").has_value()); // no file yet: an empty registry

    // The callback edits the whole tree, and what it leaves is stored, as read shows afterwards;
    // create makes every missing key along a backslash path and returns the last one.
    registry.update([](RegistryKey& root) {
        RegistryKey& server = root.create("CLSID\\{A19F6964-7884-11D0-BEF3-00400538977D}\\InprocServer32");
        server.setValue("", "/opt/lib/libVelaEdit.so");
        server.setValue("ThreadingModel", "Apartment");
        root.create("CLSID\\{A19F6964-7884-11D0-BEF3-00400538977D}\\Programmable");
        // Quotes, backslashes, a newline and a tab must survive the text format; the second create
        // of Odd reuses the existing key, since both values are found there later.
        root.create("Odd").setValue("Quote \"and\" \\ slash", "line\nbreak\ttab=\"x\"");
        root.create("Odd").setValue("", "");
    });

    const RegistryKey root = registry.read();
    // Lookup ignores case: this path is lowercase although it was created in mixed case.
    const RegistryKey* server = root.find("clsid\\{a19f6964-7884-11d0-bef3-00400538977d}\\inprocserver32");
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->value(""), "/opt/lib/libVelaEdit.so");
    EXPECT_EQ(server->value("threadingmodel"), "Apartment");
    EXPECT_NE(root.find("CLSID\\{A19F6964-7884-11D0-BEF3-00400538977D}\\Programmable"), nullptr);
    EXPECT_EQ(root.find("Odd")->value("Quote \"and\" \\ slash"), "line\nbreak\ttab=\"x\"");
    EXPECT_EQ(root.find("Odd")->value(""), "");
    // The intermediate key exists only because create made it along the path; it has no default
    // value, which differs from the empty string set on Odd.
    EXPECT_EQ(root.find("CLSID\\{A19F6964-7884-11D0-BEF3-00400538977D}")->defaultValue(), std::nullopt);

    // Readable by a person: one section per key, names in their written case.
    EXPECT_NE(temp.content().find("[CLSID\\{A19F6964-7884-11D0-BEF3-00400538977D}\\InprocServer32]\n"
                                  "@=\"/opt/lib/libVelaEdit.so\"\n\"ThreadingModel\"=\"Apartment\"\n"),
              std::string::npos)
        << temp.content();
}

TEST(RegistryTest, EnumeratesAndDeletesTrees)
{
    test::TempRegistry temp;
    const Registry registry;
    registry.update([](RegistryKey& root) {
        root.create("A\\B\\C").setValue("x", "1");
        root.create("A\\D");
        root.create("E");
    });
    // Only direct children are listed: C sits under B, so A reports just B and D.
    EXPECT_EQ(registry.read().find("A")->subkeyNames(), (std::vector<std::string>{"B", "D"}));
    // deleteTree also matches case-insensitively and reports whether anything was removed, so
    // deleting the same tree again returns false.
    EXPECT_TRUE(registry.deleteTree("a\\b"));
    EXPECT_FALSE(registry.deleteTree("A\\B"));
    const RegistryKey root = registry.read();
    EXPECT_EQ(root.find("A\\B\\C"), nullptr);
    EXPECT_NE(root.find("A\\D"), nullptr);
    EXPECT_EQ(root.subkeyNames(), (std::vector<std::string>{"A", "E"}));
    // A key name containing a newline is refused with RegistryError, even on a key that belongs to
    // no registry.
    EXPECT_THROW(RegistryKey().create("bad\nname"), RegistryError);
}

TEST(RegistryTest, DamagedFileIsReportedAndLeftAlone)
{
    // Each case pairs damaged file content with the line number that the error message must name.
    struct Case {
        std::string content;
        std::string where;
    };
    // 200000 levels of k, all in one section header.
    std::string deepPath;
    for (int i = 0; i < 200000; ++i)
        deepPath += "k\\";
    const Case cases[] = {
        {"garbage\n", "line 1"},
        {"PROPOSAL-REGISTRY 1\n@=\"x\"\n", "line 2"},
        {"PROPOSAL-REGISTRY 1\n[A]\n@=\"unclosed\n", "line 3"},
        {"PROPOSAL-REGISTRY 1\n\n[A]\n\"n\"=\"v\" tail\n", "line 4"},
        {"PROPOSAL-REGISTRY 1\n[A\n", "line 2"},
        {"PROPOSAL-REGISTRY 1\n[A]\n\"n\"=\"bad \\q escape\"\n", "line 3"},
        {"PROPOSAL-REGISTRY 1\n[\\]\n", "line 2"},
        // Deep enough to overflow the stack when the tree is written or destroyed.
        {"PROPOSAL-REGISTRY 1\n[A]\n[" + deepPath + "]\n", "line 3"},
    };
    // Each case writes its content before Registry is constructed; update and read must both
    // throw, and the file must stay byte for byte as written.
    for (const Case& c : cases) {
        test::TempRegistry temp;
        temp.write(c.content);
        const Registry registry;
        try {
            registry.update([](RegistryKey& root) { root.create("New"); });
            // Reached only if update accepted the damaged file.
            ADD_FAILURE() << "accepted: " << c.content;
        } catch (const RegistryError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(temp.file().string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
        }
        EXPECT_THROW(registry.read(), RegistryError);
        EXPECT_EQ(temp.content(), c.content);
    }
}

// Four forked processes each set 25 values under their own W prefix in the same file; a lost
// update from one process would leave keys missing at the end.
TEST(RegistryTest, ConcurrentWritersLoseNothing)
{
    test::TempRegistry temp;
    constexpr int kWriters = 4;
    constexpr int kKeysEach = 25;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child turns any exception into exit status 1 and leaves through _exit, which skips
        // the atexit handlers and static destructors it inherited from the parent.
        if (pid == 0) {
            int status = 0;
            try {
                const Registry registry;
                for (int k = 0; k < kKeysEach; ++k)
                    registry.setValue("W" + std::to_string(w) + "\\K" + std::to_string(k), "", std::to_string(k));
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    // Every child must exit normally with status 0 before the parent checks that all 100 keys hold
    // their index as the default value.
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const RegistryKey root = Registry().read();
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kKeysEach; ++k)
            EXPECT_EQ(root.find("W" + std::to_string(w) + "\\K" + std::to_string(k))->value(""), std::to_string(k));
}

// The precedence traced below: kRegistryVariable wins over XDG_DATA_HOME, which wins over HOME,
// and both data paths get the same folder and file name appended.
TEST(RegistryTest, DefaultLocationFollowsTheEnvironment)
{
    // HOME and XDG_DATA_HOME are saved first; XDG_DATA_HOME is set back only if it existed before.
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* data = std::getenv("XDG_DATA_HOME");
    const std::string savedData = data ? data : "";
    ::unsetenv(kRegistryVariable);
    ::setenv("XDG_DATA_HOME", "/data/x", 1);
    EXPECT_EQ(Registry::defaultPath(), "/data/x/proposal/registry.txt");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(Registry::defaultPath(), "/home/u/.local/share/proposal/registry.txt");
    ::setenv(kRegistryVariable, "/tmp/r.txt", 1);
    EXPECT_EQ(Registry::defaultPath(), "/tmp/r.txt");
    ::unsetenv(kRegistryVariable);
    ::setenv("HOME", savedHome.c_str(), 1);
    if (data != nullptr)
        ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
}
