// Copy, Paste and InsertFile: text and whole paragraphs carried within and between documents.
#include "tests/word/dispatch/DispatchFixture.h"

#include "platform/word/dispatch/Clipboard.h"
#include "tests/com/FailureOf.h"

namespace word::dispatch::test {
namespace {

using com::Dispatch;
using com::test::failureOf;

class TransferTest : public DispatchTest {
protected:
    // The clipboard is one instance shared by all tests, so it is emptied after each test.
    // PasteWithNothingCopiedFails relies on it being empty.
    ~TransferTest() override { Clipboard::instance().clear(); }

    // A package of two paragraphs, one of them bookmarked, and a table.
    std::string outlineFile()
    {
        // The file is given a .dat name, and InsertFile still reads it as a package.
        DocumentBuilder b;
        b.paragraph().text("一、立项依据", {.bold = true});
        b.paragraph().bookmark("bmkOutline", "研究内容");
        b.beginTable(1, 2).cell(1, 2).text("t12").endTable();
        b.paragraph().text("end");
        const std::string path = file("outline.dat");
        b.save(path);
        return path;
    }

    Dispatch section(int number) const { return doc.get("Sections").call("Item", {number}).get("Range"); }
};

TEST_F(TransferTest, CopyAndPasteTextWithItsFormatting)
{
    // bmkA holds the italic "alpha". Pasting it over the other document's bookmark replaces
    // "plain" and carries the italic run property <w:i/> into the saved XML.
    bookmarkRange("bmkA").call("Copy");
    DocumentBuilder b;
    b.paragraph().text("Name: ").bookmark("bmkName", "plain");
    b.save(file("other.docx"));
    Dispatch other(openDocumentDispatch(file("other.docx")));
    Dispatch target = other.get("Bookmarks").call("Item", {"bmkName"}).get("Range");
    target.call("Paste");
    EXPECT_EQ(target.get("Text").toText(), "alpha");
    other.call("Save");
    const std::string saved = Package::load(file("other.docx")).bytes("word/document.xml");
    EXPECT_NE(saved.find("<w:i/>"), std::string::npos) << saved;

    bookmarkRange("bmkB").call("Copy");
    // Pasting into the enabled field's range inside the protected section 1 sets the field's
    // result.
    doc.get("FormFields").call("Item", {"ffdName"}).get("Range").call("Paste");
    EXPECT_EQ(doc.get("FormFields").call("Item", {"ffdName"}).get("Result").toText(), "beta");
}

TEST_F(TransferTest, PasteWithNothingCopiedFails)
{
    std::string message;
    // With the clipboard emptied, Paste fails with E_INVALIDARG and a message that mentions the
    // clipboard.
    EXPECT_EQ(failureOf([&] { bookmarkRange("bmkFree").call("Paste"); }, &message), com::E_INVALIDARG);
    EXPECT_NE(message.find("clipboard"), std::string::npos) << message;
}

TEST_F(TransferTest, InsertFilePutsThePackageBodyAtTheRange)
{
    const std::string path = outlineFile();
    Dispatch target = bookmarkRange("bmkFree");
    // InsertFile takes the path, followed by optional arguments given here as missing or false.
    target.call("InsertFile", {path, com::Variant::missing(), false, com::Variant::missing(), false});

    const std::string text = section(2).get("Text").toText();
    // The outline takes the place of "open" after "Free: " and starts after a paragraph mark. Its
    // table and its bookmark come with it, and no section is added.
    EXPECT_NE(text.find("Free: \r一、立项依据\r研究内容\r"), std::string::npos) << text;
    EXPECT_EQ(section(2).get("Tables").get("Count").toInt(), 1);
    EXPECT_TRUE(doc.get("Bookmarks").call("Exists", {"bmkOutline"}).toBool());
    EXPECT_EQ(doc.get("Sections").get("Count").toInt(), 2);
    doc.call("Save");
    Dispatch reopened(openDocumentDispatch(file("proposal.docx")));
    // The inserted bookmark survives a save and a reopen.
    EXPECT_EQ(reopened.get("Bookmarks").call("Item", {"bmkOutline"}).get("Range").get("Text").toText(), "研究内容");
}

TEST_F(TransferTest, InsertFileIntoProtectedTextFailsAndChangesNothing)
{
    const std::string before = section(1).get("Text").toText();
    doc.call("Protect", {2, true, "pw"});
    // Protection refuses the insert with E_ACCESSDENIED and leaves section 1's text unchanged. A
    // path with no file behind it also fails.
    EXPECT_EQ(failureOf([&] { bookmarkRange("bmkA").call("InsertFile", {outlineFile()}); }), com::E_ACCESSDENIED);
    EXPECT_EQ(section(1).get("Text").toText(), before);
    EXPECT_NE(failureOf([&] { bookmarkRange("bmkA").call("InsertFile", {file("missing.dat")}); }), com::S_OK);
}

TEST_F(TransferTest, ParagraphsPastedIntoAnotherDocument)
{
    markTable();
    bookmarkRange("bmkTbl").call("Copy");

    DocumentBuilder b;
    b.paragraph().text("Head");
    b.paragraph().text("Body");
    Dispatch other(documentDispatch(b.document(file("other.docx"))));
    Dispatch body = other.get("Content");
    // In "Head\rBody\r", positions 5 to 9 cover exactly "Body", and the pasted table replaces it.
    body.put("Start", 5);
    body.put("End", 9);
    body.call("Paste");

    const std::string text = other.get("Content").get("Text").toText();
    // The text of the table's first cell follows "Head\r", the table keeps its cell (2, 3), and
    // "Body" is gone.
    EXPECT_EQ(text.substr(0, 10), "Head\rr1c1\r") << text;
    EXPECT_EQ(other.get("Tables").get("Count").toInt(), 1);
    EXPECT_EQ(other.get("Tables").call("Item", {1}).call("Cell", {2, 3}).get("Range").get("Text").toText(), "r2c3\r\a");
    EXPECT_EQ(text.find("Body"), std::string::npos) << text;
}

// A file from another word processor uses namespaces the document has not declared, a footnote and
// a picture of its own package: the namespaces come along, the references to parts do not.
TEST_F(TransferTest, InsertFileKeepsTheSavedPartWellFormed)
{
    DocumentBuilder b;
    b.paragraph().text("Outline");
    Package package = b.package();
    pugi::xml_node root = package.xml("word/document.xml").document_element();
    root.append_attribute("xmlns:zz") = "urn:example:zz";
    root.append_attribute("xmlns:mc") = "http://schemas.openxmlformats.org/markup-compatibility/2006";
    root.append_attribute("mc:Ignorable") = "zz";
    pugi::xml_node paragraph = root.child("w:body").child("w:p");
    paragraph.append_attribute("zz:paraId") = "1A2B";
    paragraph.append_child("w:r").append_child("w:footnoteReference").append_attribute("w:id") = 3;
    paragraph.append_child("w:r").append_child("w:drawing").append_child("a:blip").append_attribute("r:embed") = "rId9";
    package.markChanged("word/document.xml");
    package.save(file("foreign.dat"));

    bookmarkRange("bmkFree").call("InsertFile", {file("foreign.dat")});
    doc.call("Save");

    const std::string saved = Package::load(file("proposal.docx")).bytes("word/document.xml");
    // The namespace declarations and the zz attribute reach the saved part. The footnote reference
    // and the picture reference rId9 are dropped, while the text "Outline" still arrives.
    EXPECT_NE(saved.find("xmlns:zz=\"urn:example:zz\""), std::string::npos);
    EXPECT_NE(saved.find("zz:paraId=\"1A2B\""), std::string::npos);
    EXPECT_NE(saved.find("mc:Ignorable=\"zz\""), std::string::npos);
    EXPECT_EQ(saved.find("footnoteReference"), std::string::npos);
    EXPECT_EQ(saved.find("rId9"), std::string::npos);
    EXPECT_NE(section(2).get("Text").toText().find("Outline\r"), std::string::npos);
}

// The repair and outline flows: a section's whole content, tables included, replaced by pasted
// paragraphs and then by a file, while the section breaks around it stay.
TEST_F(TransferTest, SectionContentReplacedByPasteAndByFile)
{
    DocumentBuilder b;
    b.paragraph().text("S1");
    b.endSection(false);
    b.paragraph().text("Body1");
    b.paragraph().text("Body2");
    b.endSection(false);
    b.paragraph().text("S3");
    b.lastSectionProtected(false);
    Dispatch other(documentDispatch(b.document(file("other.docx"))));
    const auto sectionText = [&](int number) {
        return other.get("Sections").call("Item", {number}).get("Range").get("Text").toText();
    };

    markTable();
    bookmarkRange("bmkTbl").call("Copy");
    other.get("Sections").call("Item", {2}).get("Range").call("Paste");
    // Pasting the table over section 2's whole range removes Body1 and Body2 but keeps the
    // section's closing break "\f".
    EXPECT_EQ(sectionText(2), "r1c1\r\a\r\a\r\a\r\a\r\a\r\ar2c3\r\a\r\a\f");

    Dispatch body = other.get("Sections").call("Item", {2}).get("Range");
    // Section 3 starts right after section 2's break, so its Start - 1 ends the range before the
    // "\f", and InsertFile replaces only the content.
    body.put("End", other.get("Sections").call("Item", {3}).get("Range").get("Start").toInt() - 1);
    body.call("InsertFile", {outlineFile(), com::Variant::missing(), false, com::Variant::missing(), false});
    EXPECT_EQ(sectionText(2), "一、立项依据\r研究内容\r\r\at12\r\a\r\aend\r\f");
    EXPECT_EQ(sectionText(1), "S1\r\f");
    EXPECT_EQ(sectionText(3), "S3\r");
    // Only the inserted file's table remains, because the pasted table was replaced along with the
    // rest of the section's content.
    EXPECT_EQ(other.get("Tables").get("Count").toInt(), 1);
}

// The outline goes into the range of the body-text bookmark, which then lies around the outline.
TEST_F(TransferTest, InsertFileIntoABookmarkKeepsTheBookmarkAroundIt)
{
    DocumentBuilder b;
    b.paragraph().text("Before");
    b.paragraph().bookmarkStart("bkmRpt_FullReport").text("Body1");
    b.paragraph().text("Body2").bookmarkEnd("bkmRpt_FullReport");
    b.paragraph().text("After");
    Dispatch other(documentDispatch(b.document(file("other.docx"))));
    const auto report = [&] { return other.get("Bookmarks").call("Item", {"bkmRpt_FullReport"}).get("Range"); };

    report().call("InsertFile", {outlineFile(), com::Variant::missing(), false, com::Variant::missing(), false});
    // The bookmark now spans the inserted outline.
    EXPECT_EQ(report().get("Text").toText(), "一、立项依据\r研究内容\r\r\at12\r\a\r\aend\r");
    // The extra "\r" before "After" is the paragraph mark of "Body2". It lay outside the bookmark
    // and stays as an empty paragraph.
    EXPECT_EQ(other.get("Content").get("Text").toText(),
              "Before\r一、立项依据\r研究内容\r\r\at12\r\a\r\aend\r\rAfter\r");
}

}  // namespace
}  // namespace word::dispatch::test
