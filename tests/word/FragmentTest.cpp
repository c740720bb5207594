// Copy and paste between documents, and inserting another package's body, with what it needs.
#include "platform/word/Clipboard.h"
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

namespace word {
namespace {

// An outline: a styled heading in a list, a bookmark the target also has, a picture part.
Package outlinePackage() {
    DocumentBuilder builder;
    builder.paragraph().text("Outline heading").bookmark("bmkA", "clash");
    builder.paragraph().text("Outline body", {.italic = true});
    Package package = builder.package();
    std::string main = package.bytes("word/document.xml");
    auto heading = main.find("<w:p>");
    main.replace(heading, 5,
                 "<w:p><w:pPr><w:pStyle w:val=\"OutlineHeading\"/><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"5\"/>"
                 "</w:numPr></w:pPr><w:hyperlink r:id=\"rIdLink\"/><w:r><w:drawing><wp:inline><wp:extent cx=\"1\" cy=\"1\"/>"
                 "<wp:docPr id=\"1\" name=\"pic\"/><a:graphic><a:graphicData><a:blip r:embed=\"rIdPic\"/></a:graphicData>"
                 "</a:graphic></wp:inline></w:drawing></w:r>");
    package.setBytes("word/document.xml", main);
    std::string styles = package.bytes("word/styles.xml");
    styles.replace(styles.find("</w:styles>"), 11,
                   "<w:style w:type=\"paragraph\" w:styleId=\"OutlineHeading\"><w:name w:val=\"Outline Heading\"/>"
                   "<w:basedOn w:val=\"OutlineBase\"/><w:rPr><w:b/></w:rPr></w:style>"
                   "<w:style w:type=\"paragraph\" w:styleId=\"OutlineBase\"><w:name w:val=\"Outline Base\"/></w:style>"
                   "</w:styles>");
    package.setBytes("word/styles.xml", styles);
    package.setBytes("word/numbering.xml",
                     "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                     "<w:abstractNum w:abstractNumId=\"3\"><w:nsid w:val=\"11111111\"/><w:lvl w:ilvl=\"0\">"
                     "<w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/></w:lvl></w:abstractNum>"
                     "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"3\"/></w:num></w:numbering>");
    package.setBytes("word/media/image1.png", std::string("\x89PNG-bytes", 10));
    std::string rels = package.bytes("word/_rels/document.xml.rels");
    rels.replace(rels.find("</Relationships>"), 16,
                 "<Relationship Id=\"rIdNum\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering\" Target=\"numbering.xml\"/>"
                 "<Relationship Id=\"rIdPic\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/image1.png\"/>"
                 "<Relationship Id=\"rIdLink\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" Target=\"https://example.org/\" TargetMode=\"External\"/>"
                 "</Relationships>");
    package.setBytes("word/_rels/document.xml.rels", rels);
    std::string types = package.bytes("[Content_Types].xml");
    types.replace(types.find("</Types>"), 8,
                  "<Default Extension=\"png\" ContentType=\"image/png\"/><Override PartName=\"/word/numbering.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/></Types>");
    package.setBytes("[Content_Types].xml", types);
    return package;
}

TEST(FragmentTest, CopyCarriesFormattingToAnotherDocument) {
    WordDocument source = test::sampleBuilder().document();
    WordDocument target = test::sampleBuilder().document();
    source.bookmark("bmkA").range().copy();
    Range free = target.bookmark("bmkFree").range();
    free.paste();
    EXPECT_EQ(free.text(), "alpha");
    EXPECT_EQ(target.section(2).range().text(), "Free: alpha\r\r");
    std::string xml = target.package().bytes("word/document.xml");
    EXPECT_NE(xml.find("<w:i/></w:rPr><w:t xml:space=\"preserve\">alpha"), std::string::npos);
    Clipboard::instance().clear();
    EXPECT_THROW(free.paste(), WordError);
}

TEST(FragmentTest, WholeSectionMovesBetweenDocuments) {
    test::TempFolder folder;
    outlinePackage().save(folder.file("outline.docx"));
    WordDocument source = WordDocument::open(folder.file("outline.docx"));
    WordDocument target = test::sampleBuilder().document();
    source.section(1).range().copy();
    Range second = target.section(2).range();
    second.paste();
    EXPECT_EQ(target.sectionCount(), 2);
    EXPECT_EQ(target.section(2).range().text(), "\x01Outline headingclash\rOutline body\r\r");
    EXPECT_NE(target.package().bytes("word/styles.xml").find("OutlineBase"), std::string::npos);
    EXPECT_EQ(target.bookmark("bmkA").range().text(), "alpha");  // the target's bookmark stays
}

TEST(FragmentTest, InsertFileBringsStylesListsAndParts) {
    test::TempFolder folder;
    outlinePackage().save(folder.file("outline.docx"));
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
    EXPECT_NE(numbering.find("w:abstractNumId=\"1\""), std::string::npos);
    EXPECT_EQ(numbering.find("11111111"), std::string::npos);  // a fresh list id
    EXPECT_EQ(package.bytes("word/media/image1.png"), std::string("\x89PNG-bytes", 10));
    std::string rels = package.bytes("word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("media/image1.png"), std::string::npos);
    EXPECT_NE(rels.find("https://example.org/"), std::string::npos);
    EXPECT_NE(package.bytes("[Content_Types].xml").find("Extension=\"png\""), std::string::npos);
    EXPECT_EQ(reread.bookmark("bmkA").range().text(), "alpha");
    EXPECT_EQ(reread.inlineShapeCount(), 3);
    EXPECT_THROW(free.insertFile(folder.file("missing.docx")), WordError);
}

}  // namespace
}  // namespace word
