// Random edits against a plain-string model: positions, splits and merges never lose or add text.
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace word {
namespace {

TEST(TextEditTest, RandomReplacementsMatchAStringModel) {
    // A fixed seed makes every failing round and step reproducible.
    std::mt19937 random(20260101);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The pieces cover pure deletion (the empty piece), paragraph splits, multibyte text, and a
    // mark inside a piece.
    const char* const pieces[] = {"ab", "c d", "\r", "Z", "", "中文", "\t", "xyz\rq"};
    for (int round = 0; round < 20; ++round) {
        DocumentBuilder builder;
        std::string model;
        for (int p = 0; p < 4; ++p) {
            builder.paragraph();
            for (int r = 0; r < 3; ++r) {
                std::string piece = "p" + std::to_string(p) + "r" + std::to_string(r);
                // Runs alternate bold and italic so that edits cross format boundaries.
                builder.text(piece, {.bold = r == 1, .italic = r == 2});
                model += piece;
            }
            model += '\r';
        }
        test::TempFolder folder;
        WordDocument document = builder.document(folder.file("edit.docx"));
        for (int step = 0; step < 25; ++step) {
            // Everything but the final paragraph mark may go.
            long length = static_cast<long>(document.content().end()) - 1;
            // start is at most end, which is at most length; start equal to end is a pure
            // insertion.
            long start = pick(0, static_cast<int>(length)), end = pick(static_cast<int>(start), static_cast<int>(length));
            std::string replacement = pieces[pick(0, 7)];
            Range range = document.range(start, end);
            range.setText(replacement);
            // The edited range still starts where it did.
            ASSERT_EQ(range.start(), start);
            std::string expected = document.content().text();
            std::string before = model;
            // Positions count characters; the Chinese piece is two characters of three bytes each.
            auto byteOf = [&](const std::string& text, long unit) {
                std::size_t b = 0;
                // A lead byte of 0xE0 or more counts as three bytes, which holds because only
                // ASCII and the three-byte Chinese characters appear; for "中文x", position 2 is
                // byte 6.
                for (long u = 0; u < unit && b < text.size(); ++u) b += (static_cast<unsigned char>(text[b]) >= 0xE0) ? 3 : 1;
                return b;
            };
            std::size_t from = byteOf(model, start), to = byteOf(model, end);
            model.replace(from, to - from, replacement);
            ASSERT_EQ(expected, model) << "round " << round << " step " << step << " [" << start << ", " << end
                                              << ") <- \"" << replacement << "\" on \"" << before << "\"";
            // After setText, the range covers exactly the replacement.
            ASSERT_EQ(range.text(), replacement);
        }
        document.save();
        // Saving and reopening must give the same text as the model.
        EXPECT_EQ(WordDocument::open(folder.file("edit.docx")).content().text(), model);
    }
}

// Anywhere in a document with fields, tables, shapes and sections: a replacement either
// happens exactly or is refused with the text untouched.
TEST(TextEditTest, RandomReplacementsAnywhereAreExactOrRefused) {
    // Twelve seeds, each with its own document and 200 random edits.
    for (unsigned stream = 1; stream <= 12; ++stream) {
        SCOPED_TRACE(stream);
        std::mt19937 random(stream);
        auto pick = [&](long low, long high) { return std::uniform_int_distribution<long>(low, high)(random); };
        const char* const pieces[] = {"ab", "\r", "", "x\ry"};
        test::TempFolder folder;
        WordDocument document = test::sampleBuilder().document(folder.file("edit.docx"));
        int done = 0, refused = 0;
        for (int step = 0; step < 200; ++step) {
            long length = document.content().end();
            // A replacement starts anywhere before the end and spans at most 12 characters, capped
            // at the end of the document.
            long start = pick(0, length - 1), end = std::min(length, start + pick(0, 12));
            std::string replacement = pieces[pick(0, 3)];
            std::string before = document.content().text();
            std::string prefix = document.range(0, start).text();
            std::string suffix = document.range(end, length).text();
            // When a non-empty range ends on a mark the document keeps, the last character of the
            // range may survive, so that result is accepted too.
            std::string suffixKeepingMark = end > start ? document.range(end - 1, length).text() : suffix;
            try {
                document.range(start, end).setText(replacement);
                ++done;
            } catch (const WordError& error) {
                ++refused;
                // A refused edit must leave the whole text exactly as before.
                ASSERT_EQ(document.content().text(), before) << error.what();
                continue;
            }
            std::string after = document.content().text();
            // Otherwise the text must be the prefix, then the replacement, then one of the two
            // suffixes.
            ASSERT_TRUE(after == prefix + replacement + suffix || after == prefix + replacement + suffixKeepingMark)
                << "step " << step << " [" << start << ", " << end << ")";
        }
        // Both outcomes must occur often enough across 200 steps, so the test exercises both
        // accepting and refusing.
        EXPECT_GT(done, 30);
        EXPECT_GT(refused, 5);
        std::string text = document.content().text();
        document.save();
        // The edited text must survive a save and a reopen.
        EXPECT_EQ(WordDocument::open(folder.file("edit.docx")).content().text(), text);
    }
}

}  // namespace
}  // namespace word
