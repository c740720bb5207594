// Damaged packages and damaged XML: every one opens or is refused with WordError, never worse.
#include "platform/word/Package.h"
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>

namespace word {
namespace {

// Whatever opens must also read, index and save.
void exercise(WordDocument document, const std::string& savePath) {
    // These calls are made only for their effects. Anything they throw other than WordError
    // escapes the caller's catch and fails the test.
    document.content().text();
    // Form fields, sections and inline shapes are numbered from 1, so each loop runs from 1
    // through the count.
    for (long i = 1; i <= document.formFieldCount(); ++i) document.formField(i).result();
    for (long i = 1; i <= document.sectionCount(); ++i) document.section(i).range().text();
    for (long i = 1; i <= document.inlineShapeCount(); ++i) document.inlineShape(i).range();
    document.saveAs(savePath);
}

TEST(DamagedInputTest, FlippedBytesInThePackage) {
    test::TempFolder folder;
    const std::string original = test::sampleBuilder().package().serialize();
    // The fixed seed makes the same 300 damaged copies on every run.
    std::mt19937 random(11);
    int opened = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = original;
        // Makes one to four flips. Each XORs a single bit, chosen as 1 << 0..7, into one random
        // byte; for example, byte 0x41 with bit 2 flipped becomes 0x45.
        for (int flips = std::uniform_int_distribution<int>(1, 4)(random); flips > 0; --flips)
            bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] ^=
                static_cast<char>(1 << std::uniform_int_distribution<int>(0, 7)(random));
        // The same file is overwritten each round, so no damaged copy outlives its round.
        test::writeFile(folder.file("damaged.docx"), bytes);
        try {
            exercise(WordDocument::open(folder.file("damaged.docx")), folder.file("saved.docx"));
            ++opened;
        } catch (const WordError&) {
        }
    }
    // At least one of the 300 copies must be refused, so the test fails if every damaged copy
    // opened.
    EXPECT_LT(opened, 300);
}

TEST(DamagedInputTest, CutAndShuffledXmlInTheMainPart) {
    test::TempFolder folder;
    Package package = test::sampleBuilder().package();
    const std::string main = package.bytes("word/document.xml");
    std::mt19937 random(5);
    for (int round = 0; round < 300; ++round) {
        std::string xml = main;
        // Move a random slice elsewhere: tags end up unbalanced, nested wrongly or cut.
        std::size_t from = std::uniform_int_distribution<std::size_t>(0, xml.size() - 1)(random);
        std::size_t length = std::uniform_int_distribution<std::size_t>(1, 200)(random);
        std::string slice = xml.substr(from, length);
        xml.erase(from, length);
        // The insert point is drawn after the erase, from 0 up to the shortened size, so the slice
        // may land back where it came from.
        xml.insert(std::uniform_int_distribution<std::size_t>(0, xml.size())(random), slice);
        package.setBytes("word/document.xml", xml);
        try {
            // Serializing and reading the package again sends the altered part through the same
            // package reading that bytes from a file go through.
            exercise(WordDocument::fromPackage(package.fromBytes(package.serialize())), folder.file("saved.docx"));
        } catch (const WordError&) {
        }
    }
}

// Well-formed but absurd: elements moved under parents that never hold them. Reading, editing
// and saving such a body fails cleanly or works.
TEST(DamagedInputTest, ElementsMovedToStrangePlaces) {
    test::TempFolder folder;
    Package package = test::sampleBuilder().package();
    const std::string main = package.bytes("word/document.xml");
    std::mt19937 random(3);
    // pick(high) returns a value from 0 to high inclusive, drawn from the one seeded generator.
    auto pick = [&](std::size_t high) { return std::uniform_int_distribution<std::size_t>(0, high)(random); };
    for (int round = 0; round < 200; ++round) {
        pugi::xml_document dom;
        // Each round reloads the untouched body, so moves never pile up from one round to the
        // next.
        dom.load_string(main.c_str());
        std::vector<pugi::xml_node> elements;
        for (pugi::xpath_node hit : dom.select_nodes("//w:body//*")) elements.push_back(hit.node());
        for (int moves = 0; moves < 3; ++moves) {
            pugi::xml_node moving = elements[pick(elements.size() - 1)];
            pugi::xml_node into = elements[pick(elements.size() - 1)];
            bool inside = false;
            // Walks from into up to the root. The move is skipped when into is moving itself or
            // lies inside it, since a node cannot be put under its own descendant.
            for (pugi::xml_node up = into; up; up = up.parent()) inside = inside || up == moving;
            if (!inside) into.append_move(moving);
        }
        std::ostringstream out;
        // format_raw writes no indentation, so the saved body gains no whitespace text between
        // elements.
        dom.save(out, "", pugi::format_raw);
        package.setBytes("word/document.xml", out.str());
        // The document is built inside the try, so the optional holds a value only when the
        // altered body opened.
        std::optional<WordDocument> opened;
        try {
            opened.emplace(WordDocument::fromPackage(Package::fromBytes(package.serialize())));
        } catch (const WordError&) {
            continue;
        }
        WordDocument& document = *opened;
        for (int edit = 0; edit < 5; ++edit) {
            long length = document.content().end();
            // start may equal length, and end is start plus 0 to 6, capped at length. Some edits
            // are therefore empty ranges, including ones at the very end.
            long start = static_cast<long>(pick(static_cast<std::size_t>(length)));
            long end = std::min(length, start + static_cast<long>(pick(6)));
            try {
                // Odd edits put in text containing a paragraph break and even edits delete. A
                // bookmark named b0 to b4 is then set at start, and any refusal only skips that
                // edit.
                document.range(start, end).setText(edit % 2 ? "x\ry" : "");
                document.addBookmark("b" + std::to_string(edit), document.range(start, start));
            } catch (const WordError&) {
            }
        }
        // What opened and was edited saves, and reads back the same.
        std::string text = document.content().text();
        exercise(document, folder.file("saved.docx"));
        // The text was captured before exercise, so the saved file must reopen to exactly the
        // edited document's text.
        EXPECT_EQ(WordDocument::open(folder.file("saved.docx")).content().text(), text) << "round " << round;
    }
}

}  // namespace
}  // namespace word
