// Loading and saving packages: byte-exact round trips, pass-through, hostile input, atomic save.
#include "platform/word/Package.h"
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace word {
namespace {

using test::TempFolder;

// A package with a part no model reads, a binary part and indented XML that must survive as is.
Package foreignPackage() {
    Package package = test::sampleBuilder().package();
    package.setBytes("customXml/item1.xml", "<?xml version=\"1.0\"?>\n<root>\n  <a  x='1'/>\n</root>\n");
    package.setBytes("word/media/image1.bin", std::string("\x89PNG\0\x01\x02", 7));
    return package;
}

TEST(PackageTest, UnchangedRoundTripKeepsEveryPart) {
    TempFolder folder;
    foreignPackage().save(folder.file("in.docx"));
    WordDocument document = WordDocument::open(folder.file("in.docx"));
    document.content().text();  // reading builds every index but changes nothing
    document.saveAs(folder.file("out.docx"));
    // Part names are compared as whole ordered lists, and then every part byte for byte, so
    // reordering, adding or rewriting any part fails.
    Package before = Package::load(folder.file("in.docx")), after = Package::load(folder.file("out.docx"));
    ASSERT_EQ(before.partNames(), after.partNames());
    for (const std::string& name : before.partNames()) EXPECT_EQ(before.bytes(name), after.bytes(name)) << name;
    // The test also requires the content types part to be the first entry of the written archive.
    EXPECT_EQ(after.partNames().front(), "[Content_Types].xml");
}

TEST(PackageTest, ChangingOneBookmarkChangesOnlyItsText) {
    TempFolder folder;
    foreignPackage().save(folder.file("in.docx"));
    WordDocument document = WordDocument::open(folder.file("in.docx"));
    std::string before = document.content().text();
    Range range = document.bookmark("bmkA").range();
    range.setText("ALPHA-2");
    document.addBookmark("bmkA", range);
    document.save();

    WordDocument reread = WordDocument::open(folder.file("in.docx"));
    std::string expected = before;
    // The expected text is the old text with the first "alpha" replaced; 5 is the length of
    // "alpha".
    expected.replace(expected.find("alpha"), 5, "ALPHA-2");
    EXPECT_EQ(reread.content().text(), expected);
    EXPECT_EQ(reread.bookmark("bmkA").range().text(), "ALPHA-2");
    EXPECT_EQ(reread.bookmark("bmkB").range().text(), "beta");
    EXPECT_EQ(reread.bookmark("bmkFree").range().text(), "open");
    // The comparison is against a freshly built package, so it holds only while sampleBuilder
    // gives the same bytes each time.
    Package original = foreignPackage();
    for (const std::string& name : original.partNames()) {
        if (name == "word/document.xml") continue;
        EXPECT_EQ(reread.package().bytes(name), original.bytes(name)) << name;
    }
}

// A bad-input case: label names it in traces, make writes the file at the given path, and limits
// is passed to open.
struct BadInput {
    const char* label;
    std::function<void(const std::string&)> make;
    PackageLimits limits;
};

TEST(PackageTest, BadInputIsRefusedClearlyAndNothingIsWritten) {
    // zipWith turns a change to the sample package into a maker that applies the change and then
    // saves the package.
    auto zipWith = [](std::function<void(Package&)> change) {
        return [change](const std::string& path) {
            Package package = test::sampleBuilder().package();
            change(package);
            package.save(path);
        };
    };
    // An entry bound of 1000 bytes makes the otherwise valid sample package a case that must be
    // refused.
    PackageLimits tight;
    tight.maxEntrySize = 1000;
    // Each case must fail to open with BadPackage; the zip bomb entry is 40u << 20 = 41,943,040
    // zero bytes, which compress to very little.
    const BadInput cases[] = {
        {"not a zip", [](const std::string& path) { test::writeFile(path, "this is plain text, not a package"); }, {}},
        {"empty file", [](const std::string& path) { test::writeFile(path, ""); }, {}},
        {"no main part", zipWith([](Package& p) { p.setBytes("_rels/.rels", "<Relationships/>"); }), {}},
        {"main part missing",
         [](const std::string& path) {
             // Every sample part except the main document is copied into an empty package.
             Package source = test::sampleBuilder().package(), stripped;
             for (const std::string& name : source.partNames())
                 if (name != "word/document.xml") stripped.setBytes(name, source.bytes(name));
             stripped.save(path);
         },
         {}},
        {"malformed main part", zipWith([](Package& p) { p.setBytes("word/document.xml", "<w:document><w:body>"); }), {}},
        {"malformed settings", zipWith([](Package& p) { p.setBytes("word/settings.xml", "<w:settings"); }), {}},
        {"nesting past any real document",
         zipWith([](Package& p) {
             // 5000 levels of table, row and cell give 15,000 nested elements inside the body,
             // with a paragraph closing each cell.
             std::string open, close;
             for (int i = 0; i < 5000; ++i) {
                 open += "<w:tbl><w:tr><w:tc>";
                 close += "<w:p/></w:tc></w:tr></w:tbl>";
             }
             p.setBytes("word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/"
                                             "2006/main\"><w:body>" + open + close + "</w:body></w:document>");
         }),
         {}},
        {"zip bomb", zipWith([](Package& p) { p.setBytes("word/media/bomb.bin", std::string(40u << 20, '\0')); }), {}},
        {"entry past the size bound", zipWith([](Package&) {}), tight},
        {"unsafe name", zipWith([](Package& p) { p.setBytes("../evil.xml", "<x/>"); }), {}},
    };
    // Each case gets its own folder, so the entry count below sees only that case's file.
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        std::string path = folder.file("bad.docx");
        try {
            // A maker may already throw WordError while the package is built or saved; that case
            // then counts as refused.
            c.make(path);
        } catch (const WordError&) {
            continue;  // refused already while being made (the unsafe name)
        }
        // The bytes are read before opening so the check below can prove that a failed open left
        // the file as it was.
        std::string bytes = test::readFile(path);
        try {
            WordDocument::open(path, c.limits);
            // Reached only if open returned normally.
            ADD_FAILURE() << "opened";
        } catch (const WordError& error) {
            EXPECT_EQ(error.kind(), WordError::Kind::BadPackage) << error.what();
            EXPECT_NE(std::string(error.what()), "");
        }
        // The file must be unchanged, and the folder must still hold that file alone, so no
        // temporary file was left behind.
        EXPECT_EQ(test::readFile(path), bytes);
        EXPECT_EQ(folder.entryCount(), 1u);
    }
}

// A file that does not exist is an Io error, not BadPackage.
TEST(PackageTest, MissingFileIsAnIoError) {
    TempFolder folder;
    try {
        WordDocument::open(folder.file("absent.docx"));
        FAIL();
    } catch (const WordError& error) {
        EXPECT_EQ(error.kind(), WordError::Kind::Io);
    }
}

// The file is set to mode 0640 before opening; after save it must keep that mode, and the folder
// must hold only the document.
TEST(PackageTest, SaveKeepsPermissionsAndLeavesNoTemporaryFiles) {
    TempFolder folder;
    std::string path = folder.file("doc.docx");
    test::sampleBuilder().save(path);
    ::chmod(path.c_str(), 0640);
    WordDocument document = WordDocument::open(path);
    document.bookmark("bmkB").range().setText("changed");
    document.save();
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Masking with 0777 keeps the permission bits and drops the file type bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.entryCount(), 1u);
}

// A child process saves in an endless loop and is killed at a different moment each round; the
// file must still open afterwards and keep bmkB's text.
TEST(PackageTest, KillingASaveLeavesTheOldOrTheNewDocument) {
    TempFolder folder;
    std::string path = folder.file("doc.docx");
    DocumentBuilder big = test::sampleBuilder();
    // 3000 extra paragraphs make each save slow enough that a kill is likely to land in the middle
    // of one.
    for (int i = 0; i < 3000; ++i) big.paragraph().text("A long body paragraph to make saving take a while " + std::to_string(i));
    big.save(path);
    const std::string original = test::readFile(path);
    for (int round = 0; round < 5; ++round) {
        // A negative pid means fork failed.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop by itself; only the parent's SIGKILL ends it.
        if (child == 0) {
            WordDocument document = WordDocument::open(path);
            for (int i = 0;; ++i) {
                document.bookmark("bmkA").range().setText("v" + std::to_string(i));
                document.save();
            }
        }
        ::usleep(static_cast<useconds_t>(50000 + round * 37000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // waitpid above ensures the child is gone before the file is read; a torn archive would
        // fail to open here.
        WordDocument survivor = WordDocument::open(path);
        std::string text = survivor.bookmark("bmkB").range().text();
        EXPECT_EQ(text, "beta");
    }
}

}  // namespace
}  // namespace word
