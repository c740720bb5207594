// proposal-host from the command line: registration, the batch commands, their errors, and results
// that another word processor opens.
#include "tests/support/ShellCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zarva {
namespace {

using test::installed;
using test::runCommand;

// exitCode is the host's own exit status, or -1 when the process did not exit normally.
struct HostRun {
    int exitCode;
    std::string output; // standard output and error together
};

// Reads a whole file as bytes. A file that cannot be opened yields an empty string, so later find
// checks fail instead of throwing.
std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets its own scratch folder holding copies of the sample template, data file, old
// proposal and proposal XML, so commands never touch the originals.
class ProposalHostTest : public ::testing::Test {
protected:
    // The process id and test name keep folders apart between concurrent runs. Removing the folder
    // first clears what an interrupted run left behind, which copy_file would otherwise refuse to
    // overwrite.
    ProposalHostTest()
        : folder(fs::temp_directory_path() / ("host-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(SAMPLE_TEMPLATE, folder / "Template.docx");
        fs::copy_file(SAMPLE_DATA_FILE, folder / "Const2013.dat");
        fs::copy_file(SAMPLE_OLD_PROPOSAL, folder / "Old.docx");
        fs::copy_file(SAMPLE_PROPOSAL_FILE, folder / "proposal.xml");
    }
    ~ProposalHostTest() override { fs::remove_all(folder); }

    // Runs the host from the scratch folder with PROPOSAL_REGISTRY pointed at a file inside it, so
    // registration stays within the test. Arguments are pasted unquoted, so the shell splits them
    // on blanks. Both streams go to host.out, and each call overwrites it.
    HostRun host(const std::string& arguments) const
    {
        const fs::path output = folder / "host.out";
        const std::string command = "cd '" + folder.string() + "' && PROPOSAL_REGISTRY='" + (folder / "registry.txt").string() +
                                    "' '" + PROPOSAL_HOST + "' " + arguments + " >'" + output.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // A host killed by a signal reports -1, which no expected exit code matches.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(output)};
    }

    // The plain text another word processor reads from a document.
    std::string textOf(const std::string& name) const
    {
        // A separate soffice profile inside the folder keeps the conversion apart from any user
        // profile, and timeout stops a hung conversion after 300 seconds.
        const std::string profile = "file://" + (folder / "profile").string();
        runCommand("cd '" + folder.string() + "' && timeout 300 soffice -env:UserInstallation=" + profile +
                   " --headless --convert-to txt:Text --outdir text '" + name + "' >/dev/null 2>&1");
        // soffice names its output after the input's stem, so Filled.docx becomes text/Filled.txt.
        // A failed conversion leaves no file and therefore an empty string.
        return readAll(folder / "text" / (fs::path(name).stem().string() + ".txt"));
    }

    // This concatenates the bytes of all four inputs. Comparing the result before and after a
    // command shows that the command wrote none of them.
    std::string inputsDigest() const
    {
        return readAll(folder / "Template.docx") + readAll(folder / "Old.docx") + readAll(folder / "proposal.xml") +
               readAll(folder / "Const2013.dat");
    }

    fs::path folder;
};

TEST_F(ProposalHostTest, RegistersAndUnregistersTheProductLibraries)
{
    const std::string key = "{F6AE06A7-B2A1-4DF8-B849-407EF71E4693}";
    // Registration writes the key into the private registry file. Once the key is removed, version
    // fails with exit 1 and points at the register command.
    const HostRun registered = host("register");
    ASSERT_EQ(registered.exitCode, 0) << registered.output;
    EXPECT_NE(readAll(folder / "registry.txt").find(key), std::string::npos);
    EXPECT_EQ(host("version").output, "2013\n");

    const HostRun unregistered = host("unregister");
    ASSERT_EQ(unregistered.exitCode, 0) << unregistered.output;
    EXPECT_EQ(readAll(folder / "registry.txt").find(key), std::string::npos);
    const HostRun version = host("version");
    EXPECT_EQ(version.exitCode, 1);
    EXPECT_NE(version.output.find("proposal-host register"), std::string::npos) << version.output;
}

TEST_F(ProposalHostTest, FillAndRepairWriteDocumentsAnotherWordProcessorOpensWithTheValues)
{
    ASSERT_EQ(host("register").exitCode, 0);
    const std::string before = inputsDigest();

    const HostRun fill = host("fill Template.docx --xml proposal.xml -o Filled.docx");
    ASSERT_EQ(fill.exitCode, 0) << fill.output;
    const HostRun repair = host("repair Old.docx Template.docx -o Repaired.docx");
    ASSERT_EQ(repair.exitCode, 0) << repair.output;
    EXPECT_EQ(inputsDigest(), before);

    // store prints the document's stored data, and the project title must appear there as its
    // ctitle attribute.
    const HostRun store = host("store Filled.docx");
    EXPECT_EQ(store.exitCode, 0);
    EXPECT_NE(store.output.find("ctitle=\"青藏高原东缘冰川消融对流域水文过程的影响机制\""), std::string::npos);

    // The skip comes after the host checks, so those checks still run where soffice is missing.
    if (!installed("soffice"))
        GTEST_SKIP() << "soffice is not installed";
    const std::string filled = textOf("Filled.docx");
    for (const char* value : {"青藏高原东缘冰川消融对流域水文过程的影响机制", "北京启明理工大学"})
        EXPECT_NE(filled.find(value), std::string::npos) << value;
    const std::string repaired = textOf("Repaired.docx");
    for (const char* value : {"李文华", "红壤丘陵区"})
        EXPECT_NE(repaired.find(value), std::string::npos) << value;
}

TEST_F(ProposalHostTest, BadRequestsFailClearlyAndWriteNothing)
{
    ASSERT_EQ(host("register").exitCode, 0);
    std::ofstream(folder / "not-xml.xml") << "no proposal here";
    std::ofstream(folder / "broken.docx") << "not a package";
    struct Case {
        const char* arguments;
        int exitCode;
        const char* says;
    };
    // Problems with files or their contents end with 1, and malformed command lines end with 2.
    // For the broken package, only the proposal-host: prefix of the message is fixed.
    const Case cases[] = {
        {"fill Missing.docx --xml proposal.xml -o Out.docx", 1, "Missing.docx is not a file"},
        {"fill Template.docx --xml proposal.xml -o Template.docx", 1, "is one of the inputs"},
        {"fill Template.docx --xml proposal.xml -o nowhere/Out.docx", 1, "does not exist"},
        {"fill Template.docx --xml not-xml.xml -o Out.docx", 1, "无法加载xml串no proposal here"},
        {"fill broken.docx --xml proposal.xml -o Out.docx", 1, "proposal-host: "},
        {"repair Old.docx Template.docx -o Old.docx", 1, "is one of the inputs"},
        {"store broken.docx", 1, "proposal-host: "},
        {"store Missing.docx", 1, "Missing.docx is not a file"},
        {"fill Template.docx -o Out.docx", 2, "fill needs --xml FILE"},
        {"fill Template.docx --xml", 2, "--xml needs a value"},
        {"frobnicate", 2, "unknown command frobnicate"},
        {"version --gui", 2, "--gui is for fill and repair"},
    };
    const std::string before = inputsDigest();
    for (const Case& c : cases) {
        const HostRun run = host(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
        // Out.docx stays absent after every case. The digest taken after the loop shows that no
        // input was overwritten.
        EXPECT_FALSE(fs::exists(folder / "Out.docx")) << c.arguments;
    }
    EXPECT_EQ(inputsDigest(), before);
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST_F(ProposalHostTest, MalformedScenariosEndWithTwo)
{
    const char* scenarios[] = {
        "{\"steps\": [",
        "[]",
        "{\"steps\": [{\"jump\": 1}]}",
        "{\"steps\": [{\"expect\": {\"colour\": {}}}]}",
        "{\"steps\": [{\"call\": \"ClickButton\", \"ui\": [{\"message\": \"x\", \"answer\": \"Maybe\"}]}]}",
        "{\"steps\": [{\"call\": \"ClickButton\", \"ui\": [{\"dialog\": \"TfrmPassword\", \"do\": [[\"wave\", \"x\"]]}]}]}",
        "{\"setup\": {\"template\": \"missing.docx\"}, \"steps\": []}",
        "{\"steps\": [{\"call\": \"initDoc\", \"args\": [{\"result_of\": 1}]}]}",
        "{\"steps\": [{\"save_as\": \"x.docx\", \"doc\": \"other\"}]}",
    };
    // Each scenario overwrites bad.json. Anything that cannot be read as a scenario, from
    // truncated JSON to unknown step kinds, answers or actions, ends with 2 and says malformed.
    for (const char* scenario : scenarios) {
        writeFile(folder / "bad.json", scenario);
        const HostRun run = host("run bad.json");
        EXPECT_EQ(run.exitCode, 2) << scenario << "\n" << run.output;
        EXPECT_NE(run.output.find("malformed"), std::string::npos) << scenario << "\n" << run.output;
    }
}

TEST_F(ProposalHostTest, EveryFailedExpectationIsPrintedWithItsStep)
{
    writeFile(folder / "failing.json", R"({"steps": [
        {"call": "GetVersion", "result": "2012"},
        {"call": "initDoc", "args": ["not xml"]},
        {"expect": {"bookmark": {"bmkPrj_ctitle": "x"}, "protected": false, "store": {"data@checked": "1"}}},
        {"call": "GetPjType", "result": ""}
    ]})");
    // A run goes on past failed steps and reports each failed expectation of a step on its own
    // line, in the order bookmark, protected, store. The passing fourth step prints nothing, and
    // any failure makes the exit code 1.
    const HostRun run = host("run failing.json");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.output, "step 1: GetVersion returned \"2013\", expected \"2012\"\n"
                          "step 2: unexpected message \"无法加载xml串not xml\" (caption \"\")\n"
                          "step 3: bookmark bmkPrj_ctitle: expected \"x\", found \"\"\n"
                          "step 3: protected: expected false, found true\n"
                          "step 3: store data@checked: the store is not XML\n");
}

TEST_F(ProposalHostTest, AFolderRunsEachScenarioAndCountsThem)
{
    fs::create_directories(folder / "scenarios");
    writeFile(folder / "scenarios" / "a.json", R"({"steps": [{"call": "GetVersion", "result": "2013"}]})");
    writeFile(folder / "scenarios" / "b.json", R"({"steps": [{"call": "GetVersion", "result": "1999"}]})");
    writeFile(folder / "scenarios" / "notes.txt", "not a scenario");
    // Only the two .json files count as scenarios, and notes.txt is passed over. One failure makes
    // the exit code 1, and the summary line comes last.
    const HostRun run = host("run scenarios");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(run.output.ends_with("1 passed, 1 failed\n")) << run.output;
    EXPECT_NE(run.output.find("step 1: GetVersion returned \"2013\", expected \"1999\""), std::string::npos);
}

TEST_F(ProposalHostTest, SaveAsWritesACopyAndTheDocumentKeepsItsOwnFile)
{
    writeFile(folder / "copy.json", R"({"steps": [
        {"call": "initDoc", "args": [{"file": "proposal.xml"}]},
        {"save_as": "copy.docx"},
        {"expect": {"bookmark": {"bmkPrj_ctitle": ""}}, "on_disk": true},
        {"expect": {"bookmark": {"bmkPrj_ctitle": "青藏高原东缘冰川消融对流域水文过程的影响机制"}}}
    ]})");
    // After save_as, the expectation marked on_disk still finds an empty title, so the document's
    // own file is unchanged. The in-memory document and copy.docx both hold the title.
    const HostRun run = host("run copy.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(host("store copy.docx").output.find("青藏高原东缘冰川消融对流域水文过程的影响机制"), std::string::npos);
}

} // namespace
} // namespace zarva
