// Copy and paste between documents, and inserting another package's body, with what it needs.
#include "platform/word/Clipboard.h"
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace word {
namespace {

// An outline: a styled heading in a list, a bookmark the target also has, a picture part.
// Puts the addition just before the closing text of the part.
void patch(Package& package, const std::string& part, const std::string& before, const std::string& addition) {
    std::string bytes = package.bytes(part);
    // The before text must occur in the part: if find returns npos, std::string::insert throws
    // std::out_of_range. Only the first match gets the addition.
    bytes.insert(bytes.find(before), addition);
    package.setBytes(part, bytes);
}

Package outlinePackage() {
    DocumentBuilder builder;
    // bmkA is also a bookmark name in the sample document, so this body brings in a name the
    // target already has.
    builder.paragraph().text("Outline heading").bookmark("bmkA", "clash");
    builder.paragraph().text("Outline body", {.italic = true});
    Package package = builder.package();
    const std::string relationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // This goes in ahead of the first run of the first paragraph. It adds a paragraph style, a
    // list entry with numId 5, an empty hyperlink and an inline picture that points to rIdPic.
    patch(package, "word/document.xml", "<w:r>",
          "<w:pPr><w:pStyle w:val=\"OutlineHeading\"/><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"5\"/></w:numPr>"
          "</w:pPr><w:hyperlink r:id=\"rIdLink\"/><w:r><w:drawing><wp:inline><wp:extent cx=\"1\" cy=\"1\"/>"
          "<wp:docPr id=\"1\" name=\"pic\"/><a:graphic><a:graphicData><a:blip r:embed=\"rIdPic\"/></a:graphicData>"
          "</a:graphic></wp:inline></w:drawing></w:r>");
    // OutlineHeading is based on OutlineBase, so bringing the heading's style in also needs the
    // base style.
    patch(package, "word/styles.xml", "</w:styles>",
          "<w:style w:type=\"paragraph\" w:styleId=\"OutlineHeading\"><w:name w:val=\"Outline Heading\"/>"
          "<w:basedOn w:val=\"OutlineBase\"/><w:rPr><w:b/></w:rPr></w:style>"
          "<w:style w:type=\"paragraph\" w:styleId=\"OutlineBase\"><w:name w:val=\"Outline Base\"/></w:style>");
    package.setBytes("word/numbering.xml",
                     "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                     "<w:abstractNum w:abstractNumId=\"3\"><w:nsid w:val=\"11111111\"/><w:lvl w:ilvl=\"0\">"
                     "<w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl></w:abstractNum>"
                     "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"3\"/></w:num></w:numbering>");
    package.setBytes("word/media/image1.png", std::string("\x89PNG-bytes", 10));
    // Gives each relationship id used in the body a target: the numbering part, the image and an
    // external link.
    patch(package, "word/_rels/document.xml.rels", "</Relationships>",
          "<Relationship Id=\"rIdNum\" Type=\"" + relationship + "numbering\" Target=\"numbering.xml\"/>"
          "<Relationship Id=\"rIdPic\" Type=\"" + relationship + "image\" Target=\"media/image1.png\"/>"
          "<Relationship Id=\"rIdLink\" Type=\"" + relationship + "hyperlink\" Target=\"https://example.org/\" "
          "TargetMode=\"External\"/>");
    // Declares png files and the numbering part, so the package lists content types for both.
    patch(package, "[Content_Types].xml", "</Types>",
          "<Default Extension=\"png\" ContentType=\"image/png\"/><Override PartName=\"/word/numbering.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/>");
    return package;
}

TEST(FragmentTest, CopyCarriesFormattingToAnotherDocument) {
    WordDocument source = test::sampleBuilder().document();
    WordDocument target = test::sampleBuilder().document();
    // The copy goes to the shared Clipboard::instance(), which the paste into the other document
    // reads from.
    source.bookmark("bmkA").range().copy();
    Range free = target.bookmark("bmkFree").range();
    // Pasting over bmkFree's range replaces "open" with "alpha", and free then spans the pasted
    // text.
    free.paste();
    EXPECT_EQ(free.text(), "alpha");
    EXPECT_EQ(target.section(2).range().text(), "Free: alpha\r\r");
    std::string xml = target.package().bytes("word/document.xml");
    // The italic run property from the source run came along with the text.
    EXPECT_NE(xml.find("<w:i/></w:rPr><w:t xml:space=\"preserve\">alpha"), std::string::npos);
    Clipboard::instance().clear();
    // With the clipboard cleared, paste has nothing to put in and throws.
    EXPECT_THROW(free.paste(), WordError);
}

TEST(FragmentTest, WholeSectionMovesBetweenDocuments) {
    test::TempFolder folder;
    outlinePackage().save(folder.file("outline.docx"));
    WordDocument source = WordDocument::open(folder.file("outline.docx"));
    WordDocument target = test::sampleBuilder().document();
    // Copying all of section 1 and pasting it over section 2 replaces that section's content while
    // the section count stays at 2.
    source.section(1).range().copy();
    Range second = target.section(2).range();
    second.paste();
    EXPECT_EQ(target.sectionCount(), 2);
    // The leading \x01 is the picture, and "clash" is the text inside the outline's own bmkA.
    EXPECT_EQ(target.section(2).range().text(), "\x01Outline headingclash\rOutline body\r\r");
    EXPECT_NE(target.package().bytes("word/styles.xml").find("OutlineBase"), std::string::npos);
    // The incoming bmkA does not take over the target's bookmark of the same name.
    EXPECT_EQ(target.bookmark("bmkA").range().text(), "alpha");  // the target's bookmark stays
}

TEST(FragmentTest, InsertFileBringsStylesListsAndParts) {
    test::TempFolder folder;
    outlinePackage().save(folder.file("outline.docx"));
    // The document is created with a path so that target.save() below writes to target.docx.
    WordDocument target = test::sampleBuilder().document(folder.file("target.docx"));
    Range free = target.bookmark("bmkFree").range();
    free.insertFile(folder.file("outline.docx"));
    // The inserted paragraphs split the one they land in; its tail stays an empty paragraph.
    EXPECT_EQ(target.section(2).range().text(), "Free: \x01Outline headingclash\rOutline body\r\r\r");
    target.save();

    WordDocument reread = WordDocument::open(folder.file("target.docx"));
    Package& package = reread.package();
    EXPECT_NE(package.bytes("word/styles.xml").find("OutlineHeading"), std::string::npos);
    std::string numbering = package.bytes("word/numbering.xml");
    // The list is renumbered on the way in: abstract list 3 becomes 1 in the target.
    EXPECT_NE(numbering.find("w:abstractNumId=\"1\""), std::string::npos);
    EXPECT_EQ(numbering.find("11111111"), std::string::npos);  // a fresh list id
    // The image part is copied byte for byte, with its length of 10 given explicitly.
    EXPECT_EQ(package.bytes("word/media/image1.png"), std::string("\x89PNG-bytes", 10));
    std::string rels = package.bytes("word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("media/image1.png"), std::string::npos);
    EXPECT_NE(rels.find("https://example.org/"), std::string::npos);
    EXPECT_NE(package.bytes("[Content_Types].xml").find("Extension=\"png\""), std::string::npos);
    EXPECT_EQ(reread.bookmark("bmkA").range().text(), "alpha");
    // The sample's two controls plus the inserted picture make 3.
    EXPECT_EQ(reread.inlineShapeCount(), 3);
    // A file that does not exist is refused with WordError.
    EXPECT_THROW(free.insertFile(folder.file("missing.docx")), WordError);
}

// Random copies of text (tables and section breaks aside) pasted at random places outside
// tables: the target reads as its text with the copied text put in, or stays as it was.
TEST(FragmentTest, RandomPastesAreExactOrRefused) {
    std::mt19937 random(9);
    auto pick = [&](long low, long high) { return std::uniform_int_distribution<long>(low, high)(random); };
    WordDocument source = test::sampleBuilder().document();
    WordDocument target = test::sampleBuilder().document();
    int pasted = 0;
    for (int step = 0; step < 300; ++step) {
        long sourceLength = source.content().end();
        // from lies in [0, length-1], and to is from plus 1 to 30, capped at length, so every
        // copied range is non-empty. For example, with length 100 and from 95, to can be at most
        // 100.
        long from = pick(0, sourceLength - 1), to = std::min(sourceLength, from + pick(1, 30));
        std::string copied = source.range(from, to).text();
        // Copies that hold a cell mark or a section break are skipped before copying.
        if (copied.find_first_of("\a\f") != std::string::npos) continue;
        try {
            source.range(from, to).copy();
        } catch (const WordError&) {
            continue;
        }
        long length = target.content().end();
        // at never equals length, so nothing is pasted after the last position.
        long at = pick(0, length - 1);
        Range table = target.table(1).range();
        // Positions inside the target's table are skipped.
        if (at >= table.start() && at < table.end()) continue;
        std::string before = target.content().text();
        // The prefix and suffix are read before the paste, because the paste moves every later
        // position.
        std::string prefix = target.range(0, at).text(), suffix = target.range(at, length).text();
        try {
            Range range = target.range(at, at);
            range.paste();
            ++pasted;
        } catch (const WordError& error) {
            // A refused paste must leave the target's text exactly as it was.
            ASSERT_EQ(target.content().text(), before) << error.what();
            continue;
        }
        ASSERT_EQ(target.content().text(), prefix + copied + suffix) << "step " << step << " [" << from << ", " << to
                                                                     << ") at " << at;
    }
    // More than 40 of the 300 steps must actually paste, so the exact-text check cannot pass on
    // skips alone.
    EXPECT_GT(pasted, 40);
}

TEST(FragmentTest, TablePastedInsideAParagraphKeepsBothHalves) {
    WordDocument source = test::sampleBuilder().document();
    WordDocument target = test::sampleBuilder().document();
    Range table = source.table(1).range();
    // table.end() + 1 also takes in the \x01 that follows the table.
    source.range(table.start(), table.end() + 1).copy();  // the table and the control after it
    Range title = target.range(2, 2);                      // "Ti|tle"
    title.paste();
    // Pasting the table at 2 splits "Title": "Ti" ends in a paragraph break placed before the
    // table.
    EXPECT_EQ(target.range(0, 3).text(), "Ti\r");
    // The pasted table becomes the target's second table.
    EXPECT_EQ(target.tableCount(), 2);
    // After the pasted table come the copied control and then "tle", the rest of the split
    // paragraph.
    EXPECT_NE(target.content().text().find("r2c3\r\a\r\a\x01tle\r"), std::string::npos);
}

}  // namespace
}  // namespace word
