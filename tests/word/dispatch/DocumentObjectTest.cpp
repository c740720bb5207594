// The document reached purely through late-bound calls, as the controller reaches it.
#include "tests/word/dispatch/DispatchFixture.h"

#include "tests/com/FailureOf.h"

#include <functional>
#include <vector>

namespace word::dispatch::test {
namespace {

using com::Dispatch;
using com::test::failureOf;

using DocumentObjectTest = DispatchTest;

TEST_F(DocumentObjectTest, BookmarksReadWriteAndRespan)
{
    Dispatch bookmarks = doc.get("Bookmarks");
    // Exists answers false for an unknown name instead of failing, unlike the Item call at the end
    // of this test.
    EXPECT_TRUE(bookmarks.call("Exists", {"bmkA"}).toBool());
    EXPECT_FALSE(bookmarks.call("Exists", {"bmkNone"}).toBool());
    EXPECT_EQ(bookmarkRange("bmkA").get("Text").toText(), "alpha");

    // Section 2 is not protected, so its bookmark's text can be written without unprotecting
    // first.
    bookmarkRange("bmkFree").put("Text", "written");
    EXPECT_EQ(bookmarkRange("bmkFree").get("Text").toText(), "written");

    // Add with an existing name moves the bookmark to the new range.
    bookmarks.call("Add", {"bmkB", bookmarkRange("bmkA")});
    // bmkB now spans the same text as bmkA, "alpha", instead of its own "beta".
    EXPECT_EQ(bookmarkRange("bmkB").get("Text").toText(), "alpha");

    bookmarks.call("Item", {"bmkB"}).call("Delete");
    EXPECT_FALSE(bookmarks.call("Exists", {"bmkB"}).toBool());
    // After Delete, Item on the same name fails with DISP_E_BADINDEX instead of handing out a
    // handle.
    EXPECT_EQ(failureOf([&] { bookmarks.call("Item", {"bmkB"}); }), com::DISP_E_BADINDEX);
}

TEST_F(DocumentObjectTest, FormFieldsByNumberAndByName)
{
    Dispatch fields = doc.get("FormFields");
    EXPECT_EQ(fields.get("Count").toInt(), 2);
    // Member names match without regard to case ("item", "Item"). Item takes either a one-based
    // position or a field name, and position 1 is ffdName, whose result is "Ann".
    EXPECT_EQ(fields.call("item", {1}).get("Result").toText(), "Ann");
    EXPECT_EQ(fields.call("Item", {"ffdOff"}).get("Name").toText(), "ffdOff");

    // A write made through the name is seen through the position, so both lookups reach the same
    // field.
    fields.call("Item", {"ffdName"}).put("Result", "Bob");
    EXPECT_EQ(fields.call("Item", {1}).get("Result").toText(), "Bob");

    // Writing Enabled turns the disabled field on, and the change shows when the field is fetched
    // by name.
    EXPECT_FALSE(fields.call("Item", {2}).get("Enabled").toBool());
    fields.call("Item", {2}).put("Enabled", true);
    EXPECT_TRUE(fields.call("Item", {"ffdOff"}).get("Enabled").toBool());

    // The fixture's highlight on ffdOff reads back through the field's Range as index 8, and a
    // field with no highlight reads 0.
    EXPECT_EQ(fields.call("item", {"ffdOff"}).get("Range").get("HighlightColorIndex").toInt(), 8);
    EXPECT_EQ(fields.call("item", {"ffdName"}).get("Range").get("HighlightColorIndex").toInt(), 0);
    // With two fields, position 3 is out of range.
    EXPECT_EQ(failureOf([&] { fields.call("Item", {3}); }), com::DISP_E_BADINDEX);
}

TEST_F(DocumentObjectTest, SectionsCarryFormProtection)
{
    Dispatch sections = doc.get("Sections");
    EXPECT_EQ(sections.get("Count").toInt(), 2);
    // The write on the open section 2 sticks, so ProtectedForForms is held per section.
    EXPECT_TRUE(sections.call("item", {1}).get("ProtectedForForms").toBool());
    sections.call("item", {2}).put("ProtectedForForms", true);
    EXPECT_TRUE(sections.call("item", {2}).get("ProtectedForForms").toBool());
    // Section 2's range text holds the free bookmark's paragraph, with the prefix "Free: "
    // followed by the bookmark text.
    EXPECT_NE(sections.call("Item", {2}).get("Range").get("Text").toText().find("Free: open"), std::string::npos);
}

TEST_F(DocumentObjectTest, TableCellsThroughABookmarkRange)
{
    // A table's range can be the target of a bookmark, and the bookmark's range exposes the tables
    // that lie inside it.
    markTable();
    Dispatch tables = bookmarkRange("bmkTbl").get("Tables");
    EXPECT_EQ(tables.get("Count").toInt(), 1);
    Dispatch cell = tables.call("Item", {1}).call("Cell", {2, 3}).get("Range");
    // A cell's range text carries "\r\a" after the cell content.
    EXPECT_EQ(cell.get("Text").toText(), "r2c3\r\a");
    // Section 1, which holds the table, is protected, so the cell write needs UnProtect first. The
    // cell range fetched before unprotecting still works afterwards.
    doc.call("UnProtect", {""});
    cell.put("Text", "Wang");
    // Reading the cell again through the document's own table list shows that the write landed in
    // the same cell.
    EXPECT_EQ(doc.get("Tables").call("Item", {1}).call("Cell", {2, 3}).get("Range").get("Text").toText(), "Wang\r\a");
}

TEST_F(DocumentObjectTest, FloatingTextBoxAsShape)
{
    Dispatch shapes = doc.get("Shapes");
    // The hidden text box of section 2 is the only floating shape. ASSERT stops the test here
    // because every later call uses that shape.
    ASSERT_EQ(shapes.get("Count").toInt(), 1);
    Dispatch tip = shapes.call("item", {1});
    EXPECT_EQ(tip.get("Type").toInt(), 17);
    EXPECT_FALSE(tip.get("Visible").toBool());
    tip.put("Visible", true);
    // Shapes can also be fetched by name, and the Visible write made through the positional handle
    // shows there.
    EXPECT_TRUE(shapes.call("Item", {"tip"}).get("Visible").toBool());

    Dispatch text = tip.get("TextFrame").get("TextRange");
    EXPECT_EQ(text.get("Text").toText(), "Tip text");
    // Non-ASCII text goes through unchanged, and Font.Color holds the value written to it.
    text.put("Text", "请填写");
    text.get("Font").put("Color", 255);
    EXPECT_EQ(tip.get("TextFrame").get("TextRange").get("Text").toText(), "请填写");
    EXPECT_EQ(text.get("Font").get("Color").toInt(), 255);
    // Writing ColorIndex 1 overrides the explicit color, after which Color reads 0.
    text.get("Font").put("ColorIndex", 1);
    EXPECT_EQ(text.get("Font").get("Color").toInt(), 0);
}

TEST_F(DocumentObjectTest, ControlsAsInlineShapesAndAsDocumentProperties)
{
    Dispatch inlineShapes = doc.get("InlineShapes");
    // The label and the button are the two inline shapes, with the label at position 1, as the
    // range test below shows. OLEFormat.Object reaches the control's own properties.
    ASSERT_EQ(inlineShapes.get("count").toInt(), 2);
    Dispatch button = inlineShapes.call("item", {2}).get("OLEFormat").get("Object");
    EXPECT_EQ(button.get("Caption").toText(), "Check");
    EXPECT_EQ(button.get("name").toText(), "CmdProtecBB");
    EXPECT_EQ(button.get("BackColor").toInt(), 0x00FF00);
    EXPECT_DOUBLE_EQ(button.get("Width").toDouble(), 75);
    EXPECT_DOUBLE_EQ(button.get("height").toDouble(), 18.75);

    doc.call("UnProtect");
    // Controls are also reachable as properties of the document under their names, matched without
    // case. Each put returns the object, so the writes chain.
    doc.get("cmdprotecbb").put("Caption", "Unlock").put("BackColor", 0x0000FF).put("Width", 90);
    // The button handle taken through InlineShapes sees the writes made through the document
    // property, so both lead to one control.
    EXPECT_EQ(button.get("Caption").toText(), "Unlock");
    EXPECT_EQ(button.get("BackColor").toInt(), 0x0000FF);
    EXPECT_DOUBLE_EQ(button.get("Width").toDouble(), 90);

    doc.get("lblPrj_XML").put("Caption", "[@@KQRF]<data/>[@@KQRF]");
    // The caption written with data between the markers reads back under an upper-case spelling of
    // the name.
    EXPECT_EQ(doc.get("LBLPRJ_XML").get("Caption").toText(), "[@@KQRF]<data/>[@@KQRF]");
    // A name that is neither a member nor a control fails with DISP_E_UNKNOWNNAME.
    EXPECT_EQ(failureOf([&] { doc.get("lblNoSuchLabel"); }), com::DISP_E_UNKNOWNNAME);
}

TEST_F(DocumentObjectTest, ProtectionGuardsWritesAndPasswords)
{
    // Protect takes the protection type, a flag and a password, and the type set here, 2, is what
    // ProtectionType reads back later.
    doc.call("Protect", {2, true, "pw"});
    std::string message;
    EXPECT_EQ(failureOf([&] { bookmarkRange("bmkA").put("Text", "x"); }, &message), com::E_ACCESSDENIED);
    // The failure message names the member whose write was refused.
    EXPECT_NE(message.find("Text"), std::string::npos) << message;
    // An enabled field stays writable under protection; the disabled one does not.
    doc.get("FormFields").call("Item", {"ffdName"}).put("Result", "Cai");
    EXPECT_EQ(failureOf([&] { doc.get("FormFields").call("Item", {"ffdOff"}).put("Result", "x"); }), com::E_ACCESSDENIED);

    // A wrong password fails with E_ACCESSDENIED and leaves the protection in place, so the
    // bookmark write is still refused.
    EXPECT_EQ(failureOf([&] { doc.call("UnProtect", {"wrong"}); }), com::E_ACCESSDENIED);
    EXPECT_EQ(doc.get("ProtectionType").toInt(), 2);
    EXPECT_NE(failureOf([&] { bookmarkRange("bmkA").put("Text", "x"); }), com::S_OK);

    // The right password lifts the protection. Protect with only the type then protects again
    // without a password.
    doc.call("UnProtect", {"pw"});
    bookmarkRange("bmkA").put("Text", "x");
    EXPECT_EQ(bookmarkRange("bmkA").get("Text").toText(), "x");
    doc.call("Protect", {2});
    EXPECT_EQ(doc.get("ProtectionType").toInt(), 2);
}

TEST_F(DocumentObjectTest, SaveAndReopen)
{
    // FullName is the path the fixture built the document at.
    EXPECT_EQ(doc.get("FullName").toText(), file("proposal.docx"));
    doc.get("FormFields").call("Item", {"ffdName"}).put("Result", "李明");
    doc.call("Protect", {2, true, "pw"});
    doc.call("save");

    // The protection and its password survive the save, since the reopened document still refuses
    // a wrong password.
    Dispatch reopened(openDocumentDispatch(file("proposal.docx")));
    EXPECT_EQ(reopened.get("FormFields").call("Item", {1}).get("Result").toText(), "李明");
    EXPECT_EQ(reopened.get("ProtectionType").toInt(), 2);
    EXPECT_EQ(failureOf([&] { reopened.call("UnProtect", {"nope"}); }), com::E_ACCESSDENIED);
}

TEST_F(DocumentObjectTest, ArgumentCountsAreChecked)
{
    // Each case passes an argument count its member does not accept, and each must fail with
    // DISP_E_BADPARAMCOUNT. The label names the case when one does not.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"Item without name", [&] { doc.get("Bookmarks").call("Item"); }},
        {"Add with three", [&] { doc.get("Bookmarks").call("Add", {"a", bookmarkRange("bmkA"), 1}); }},
        {"Protect with four", [&] { doc.call("Protect", {2, true, "pw", 1}); }},
        {"Cell with one", [&] { doc.get("Tables").call("Item", {1}).call("Cell", {1}); }},
        {"GoTo with five", [&] { doc.get("Application").get("Selection").call("GoTo", {1, 1, 1, "", 1}); }},
        {"Execute with twelve",
         [&] { doc.get("Application").get("Selection").get("Find").call("Execute", {"a", 0, 0, 0, 0, 0, 1, 0, 0, "b", 2, 1}); }},
    };
    for (const auto& [label, call] : cases)
        EXPECT_EQ(failureOf(call), com::DISP_E_BADPARAMCOUNT) << label;
}

TEST_F(DocumentObjectTest, HandlesToGoneItemsFailClearly)
{
    // A handle to a deleted bookmark is still an object, but its calls fail with E_UNEXPECTED and
    // a message that names the bookmark.
    Dispatch bookmark = doc.get("Bookmarks").call("Item", {"bmkFree"});
    bookmark.call("Delete");
    std::string message;
    EXPECT_EQ(failureOf([&] { bookmark.get("Range"); }, &message), com::E_UNEXPECTED);
    EXPECT_NE(message.find("bmkFree"), std::string::npos) << message;

    // Closing the document leaves a range handle taken before the close failing the same way.
    WordDocument closing = word::test::sampleBuilder().document();
    Dispatch range = Dispatch(documentDispatch(closing)).get("Content");
    closing.close();
    EXPECT_EQ(failureOf([&] { range.get("Text"); }), com::E_UNEXPECTED);
}

TEST_F(DocumentObjectTest, RangeCountsAndFormats)
{
    Dispatch section1 = doc.get("Sections").call("Item", {1}).get("Range");
    // Section 1 counts the two controls as inline shapes and the table as a table, but it has no
    // floating shape, because the text box belongs to section 2. InLineShapes and InlineShapes
    // differ only in case.
    EXPECT_EQ(section1.get("InLineShapes").get("Count").toInt(), 2);
    EXPECT_EQ(section1.get("Tables").get("Count").toInt(), 1);
    EXPECT_EQ(section1.get("ShapeRange").get("Count").toInt(), 0);
    EXPECT_EQ(doc.get("Sections").call("Item", {2}).get("Range").get("ShapeRange").get("Count").toInt(), 1);
    EXPECT_EQ(section1.get("InlineShapes").call("Item", {1}).get("OLEFormat").get("Object").get("Name").toText(),
              "lblPrj_XML");
    // Section 1 starts at character position 0, and Fields.Update reports 0.
    EXPECT_EQ(section1.get("Start").toInt(), 0);
    EXPECT_EQ(section1.get("Fields").call("Update").toInt(), 0);

    Dispatch free = bookmarkRange("bmkFree");
    // The line spacing write on the bookmark's paragraph format is accepted.
    free.get("ParagraphFormat").put("LineSpacingRule", 0);
    const long start = free.get("Start").toInt();
    // Moving End to Start + 2 narrows the range over "open" to its first two characters, "op".
    free.put("End", start + 2);
    EXPECT_EQ(free.get("Text").toText(), "op");
}

TEST_F(DocumentObjectTest, SelectionMovesTypesAndReplaces)
{
    Dispatch selection = doc.get("Application").get("Selection");
    // GoTo with a bookmark name selects that bookmark's text, "open".
    selection.call("GoTo", {-1, 0, 0, "bmkFree"});
    EXPECT_EQ(selection.get("Range").get("Text").toText(), "open");
    // TypeText replaces the selected text, so section 2 now begins with "Free: shut". The open
    // section needs no unprotect.
    selection.call("TypeText", {"shut"});
    EXPECT_EQ(doc.get("Sections").call("Item", {2}).get("Range").get("Text").toText().substr(0, 10), "Free: shut");

    bookmarkRange("bmkFree").call("Select");
    doc.call("UnProtect");
    bookmarkRange("bmkFree").put("Text", "xingming Wang");
    bookmarkRange("bmkFree").call("Select");
    // With an empty replacement text, Find on the selection removes "xingming" and leaves " Wang"
    // inside the bookmark.
    EXPECT_TRUE(selection.get("Find")
                    .call("Execute", {"xingming", false, false, false, false, false, true, 0, false, "", 2})
                    .toBool());
    EXPECT_EQ(bookmarkRange("bmkFree").get("Text").toText(), " Wang");

    bookmarkRange("bmkA").call("Select");
    EXPECT_EQ(selection.call("MoveRight", {1, 1, 0}).toInt(), 1);
    // Moving right first collapses a selection to its end.
    EXPECT_EQ(selection.get("Range").get("Start").toInt(), bookmarkRange("bmkA").get("End").toInt());
    // This GoTo lands on the first position of section 2, as the comparison with the section's
    // Start shows.
    selection.call("GoTo", {0, 1, 2});
    EXPECT_EQ(selection.get("Range").get("Start").toInt(),
              doc.get("Sections").call("Item", {2}).get("Range").get("Start").toInt());
}

// The print preparation of the member labels: a bookmark added at a collapsed selection beside a
// shrunk label takes the label's text, and goes again on the way back to the screen look.
TEST_F(DocumentObjectTest, BookmarkBesideAShrunkLabel)
{
    doc.call("UnProtect");
    Dispatch label = doc.get("InlineShapes").call("Item", {1});
    // Width and Height written on the inline shape reach the control object, which reads back a
    // width of 1.
    label.put("Width", 1).put("Height", 1);
    EXPECT_DOUBLE_EQ(label.get("OLEFormat").get("Object").get("Width").toDouble(), 1);

    Dispatch selection = doc.get("Application").get("Selection");
    label.get("Range").call("Select");
    // Moving right collapses the selection to the point just after the label, and the bookmark is
    // added there.
    selection.call("MoveRight", {1, 1});
    doc.get("Bookmarks").call("Add", {"bmkTemp2", selection.get("Range")});
    // The range grows over the text written into it; adding the bookmark again spans it.
    Dispatch written = bookmarkRange("bmkTemp2");
    written.put("Text", "王五");
    doc.get("Bookmarks").call("Add", {"bmkTemp2", written});
    // The line spacing write on the bookmark's paragraph leaves the bookmark text "王五" intact.
    bookmarkRange("bmkTemp2").get("ParagraphFormat").put("LineSpacingRule", 0);
    EXPECT_EQ(bookmarkRange("bmkTemp2").get("Text").toText(), "王五");

    // Clearing the text before deleting the bookmark leaves the label's range reading the single
    // character "\x01", with none of the written text.
    bookmarkRange("bmkTemp2").put("Text", "");
    doc.get("Bookmarks").call("Item", {"bmkTemp2"}).call("Delete");
    EXPECT_FALSE(doc.get("Bookmarks").call("Exists", {"bmkTemp2"}).toBool());
    EXPECT_EQ(label.get("Range").get("Text").toText(), "\x01");
}

}  // namespace
}  // namespace word::dispatch::test
