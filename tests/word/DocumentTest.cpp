// The document model: positions and text, bookmarks, form fields, sections, tables, shapes, controls.
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

namespace word {
namespace {

// Expected as the read-back of an emptied form field result, and as the field's text after "Fixed:
// " in the sample.
const std::string kEnSpaces = "\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82";

// Runs call and returns the kind of WordError it throws. A call that throws nothing records a test
// failure, and BadArgument is returned only so the function has a value.
template <typename Call>
WordError::Kind failureOf(Call call) {
    try {
        call();
    } catch (const WordError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no failure";
    return WordError::Kind::BadArgument;
}

TEST(DocumentTest, TextAndPositionsCountAsTheWordProcessorDoes) {
    WordDocument document = test::sampleBuilder().document();
    // Fields show their results; cells end in "\r\a", rows too; a section break is "\f";
    // each control is one inline-object character.
    std::string expected = "Title\rA: alpha B: beta\rName: Ann\rFixed: " + kEnSpaces +
                           "\rr1c1\r\a\r\a\r\a\r\a\r\a\r\ar2c3\r\a\r\a\x01\x01\r\f" + "Free: open\r\r";
    EXPECT_EQ(document.content().text(), expected);
    // "Title\r" fills 0 to 5 and "A: " fills 6 to 8, so "alpha" in bmkA runs from 9 up to an
    // exclusive end of 14.
    Range a = document.bookmark("bmkA").range();
    EXPECT_EQ(a.start(), 9);
    EXPECT_EQ(a.end(), 14);
    // "Name: " starts at 23; the field is begin, code (10), separate, "Ann", end.
    Range field = document.formField("ffdName").range();
    EXPECT_EQ(field.start(), 29);
    // The field ends at 45 because it counts 16 positions, yet its text() returns only the result.
    EXPECT_EQ(field.end(), 29 + 1 + 10 + 1 + 3 + 1);
    EXPECT_EQ(field.text(), "Ann");
}

TEST(DocumentTest, BookmarksAreAddedMovedAndDeleted) {
    WordDocument document = test::sampleBuilder().document();
    EXPECT_TRUE(document.bookmarkExists("bmkA"));
    EXPECT_FALSE(document.bookmarkExists("bmkZ"));
    EXPECT_EQ(failureOf([&] { document.bookmark("bmkZ"); }), WordError::Kind::NotFound);

    Range a = document.bookmark("bmkA").range();
    a.setText("one\rtwo");  // a paragraph break inside the replacement
    EXPECT_EQ(a.text(), "one\rtwo");
    // addBookmark with an existing name re-spans bmkA over the replacement that a now covers.
    document.addBookmark("bmkA", a);
    EXPECT_EQ(document.bookmark("bmkA").range().text(), "one\rtwo");
    // bmkB, later in the same paragraph, still reads "beta" after the text before it grew.
    EXPECT_EQ(document.bookmark("bmkB").range().text(), "beta");

    // Moving an existing name re-spans it; an empty range makes an empty bookmark there.
    Range title = document.range(0, 5);
    document.addBookmark("bmkB", title);
    EXPECT_EQ(document.bookmark("bmkB").range().text(), "Title");
    document.addBookmark("bmkEmpty", document.range(3, 3));
    Range empty = document.bookmark("bmkEmpty").range();
    empty.setText("XY");
    document.addBookmark("bmkEmpty", empty);
    EXPECT_EQ(document.bookmark("bmkEmpty").range().text(), "XY");
    // The empty bookmark sat at 3, inside "Title", so "XY" lands between "Tit" and "le".
    EXPECT_EQ(document.range(0, 7).text(), "TitXYle");

    // doomed keeps its handle after remove. Any later use of it fails as Stale instead of reading
    // anything.
    Bookmark doomed = document.bookmark("bmkB");
    doomed.remove();
    EXPECT_FALSE(document.bookmarkExists("bmkB"));
    EXPECT_EQ(failureOf([&] { doomed.range(); }), WordError::Kind::Stale);
    // A bookmark name that starts with a digit is refused with BadArgument.
    EXPECT_EQ(failureOf([&] { document.addBookmark("9bad", title); }), WordError::Kind::BadArgument);
}

TEST(DocumentTest, ReplacementKeepsTheFirstRunsFormatting) {
    WordDocument document = test::sampleBuilder().document();
    Range a = document.bookmark("bmkA").range();
    a.setText("new <&> text");
    // Finds a single w:t holding the whole replacement, which shows the text went into one run and
    // that "<&>" reads back as written.
    pugi::xml_node t = document.package().xml("word/document.xml").find_node([](pugi::xml_node node) {
        return std::string(node.name()) == "w:t" && std::string(node.child_value()) == "new <&> text";
    });
    ASSERT_TRUE(t);
    // The replacement's run keeps the italic property of the run it replaced.
    EXPECT_TRUE(t.parent().child("w:rPr").child("w:i"));
    // Each byte string must be refused with BadArgument, both as range text and as a control
    // caption.
    for (const char* bad : {"bad\x01", "\xD5\xC5", "\xED\xA0\x80", "\xC0\xAF", "cut \xE5\xBC"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(failureOf([&] { a.setText(bad); }), WordError::Kind::BadArgument);
        EXPECT_EQ(failureOf([&] { document.control("lblPrj_XML").setCaption(bad); }), WordError::Kind::BadArgument);
    }
    // The refused writes left the earlier replacement untouched.
    EXPECT_EQ(a.text(), "new <&> text");
}

TEST(DocumentTest, RangesThatCutStructuresAreRefused) {
    WordDocument document = test::sampleBuilder().document();
    Range field = document.formField("ffdName").range();
    // Half a field, or text across a table or a section break, cannot be replaced.
    EXPECT_EQ(failureOf([&] { document.range(field.start() + 2, field.end() + 1).setText("x"); }),
              WordError::Kind::BadArgument);
    Range table = document.table(1).range();
    // The range starts two positions before the table and ends two positions inside it.
    EXPECT_EQ(failureOf([&] { document.range(table.start() - 2, table.start() + 2).setText("x"); }),
              WordError::Kind::BadArgument);
    // Section 1's range holds the table and ends at the section break, so replacing all of it is
    // refused too.
    EXPECT_EQ(failureOf([&] { document.section(1).range().setText("x"); }), WordError::Kind::BadArgument);
}

TEST(DocumentTest, FormFieldsByIndexAndName) {
    WordDocument document = test::sampleBuilder().document();
    // Form fields are numbered from 1 in document order. Index 3 and an unknown name both fail as
    // NotFound.
    ASSERT_EQ(document.formFieldCount(), 2);
    EXPECT_EQ(document.formField(1).name(), "ffdName");
    EXPECT_EQ(document.formField(2).name(), "ffdOff");
    EXPECT_EQ(failureOf([&] { document.formField(3); }), WordError::Kind::NotFound);
    EXPECT_EQ(failureOf([&] { document.formField("nope"); }), WordError::Kind::NotFound);

    FormField name = document.formField("ffdName");
    EXPECT_EQ(name.result(), "Ann");
    EXPECT_TRUE(name.enabled());
    EXPECT_EQ(name.highlightColorIndex(), 0);
    name.setResult("张三 Zhang");
    EXPECT_EQ(document.formField(1).result(), "张三 Zhang");
    name.setResult("");
    // An empty result reads back as kEnSpaces, not as an empty string.
    EXPECT_EQ(name.result(), kEnSpaces);

    FormField fixed = document.formField("ffdOff");
    EXPECT_FALSE(fixed.enabled());
    EXPECT_EQ(fixed.highlightColorIndex(), 8);
    fixed.setResult("kept");  // the highlight belongs to the result and stays
    EXPECT_EQ(fixed.highlightColorIndex(), 8);
    EXPECT_EQ(fixed.range().highlightColorIndex(), 8);
    // Starting 7 positions before the field takes in the unhighlighted "Fixed: ", so the range as
    // a whole reads as Range::kMixed.
    EXPECT_EQ(document.range(fixed.range().start() - 7, fixed.range().end()).highlightColorIndex(), Range::kMixed);
    // setEnabled writes into the document, as a fresh handle taken by index then sees it.
    fixed.setEnabled(true);
    EXPECT_TRUE(document.formField(2).enabled());

    // The field's own bookmark spans the whole field; writing through it sets the result.
    Range viaBookmark = document.bookmark("ffdName").range();
    // The bookmark that shares the field's name starts where the field does.
    EXPECT_EQ(viaBookmark.start(), name.range().start());
    viaBookmark.setText("Bob");
    document.addBookmark("ffdName", viaBookmark);
    // Writing through the bookmark changed the result without adding or losing a field.
    EXPECT_EQ(name.result(), "Bob");
    EXPECT_EQ(document.formFieldCount(), 2);

    name.select();
    // select moves the document's selection to the field's start.
    EXPECT_EQ(document.selection().range().start(), name.range().start());
}

TEST(DocumentTest, SectionsAndTheirFormProtection) {
    WordDocument document = test::sampleBuilder().document();
    // Only section 1 starts out protected for forms. Index 3 lies past the two sections.
    ASSERT_EQ(document.sectionCount(), 2);
    EXPECT_TRUE(document.section(1).protectedForForms());
    EXPECT_FALSE(document.section(2).protectedForForms());
    EXPECT_EQ(document.section(2).range().text(), "Free: open\r\r");
    document.section(2).setProtectedForForms(true);
    EXPECT_TRUE(document.section(2).protectedForForms());
    EXPECT_EQ(failureOf([&] { document.section(3); }), WordError::Kind::NotFound);
}

TEST(DocumentTest, TablesCellsAndCountsInRanges) {
    WordDocument document = test::sampleBuilder().document();
    ASSERT_EQ(document.tableCount(), 1);
    Table table = document.table(1);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(1), 3);
    // Each cell's text ends in "\r\a", and a cell whose text was replaced keeps that ending.
    EXPECT_EQ(table.cell(1, 1).range().text(), "r1c1\r\a");
    Range cell = table.cell(2, 2).range();
    cell.setText("written");
    EXPECT_EQ(table.cell(2, 2).range().text(), "written\r\a");
    EXPECT_EQ(table.cell(2, 3).range().text(), "r2c3\r\a");
    // Row 3 does not exist in the table's two rows, so it fails as NotFound.
    EXPECT_EQ(failureOf([&] { table.cell(3, 1); }), WordError::Kind::NotFound);

    Range first = document.section(1).range();
    EXPECT_EQ(first.tableCount(), 1);
    // Section 1 holds the table and both controls, which count as inline shapes. The single
    // floating shape sits in section 2.
    EXPECT_EQ(first.inlineShapeCount(), 2);
    EXPECT_EQ(first.shapeCount(), 0);
    EXPECT_EQ(first.table(1).cell(1, 1).range().text(), "r1c1\r\a");
    Range second = document.section(2).range();
    EXPECT_EQ(second.tableCount(), 0);
    EXPECT_EQ(second.shapeCount(), 1);
}

TEST(DocumentTest, ControlsAsPropertiesAndAsInlineShapes) {
    WordDocument document = test::sampleBuilder().document();
    ASSERT_EQ(document.inlineShapeCount(), 2);
    // The second inline shape is the control CmdProtecBB, so the same control is reached both by
    // index and by name.
    EXPECT_EQ(document.inlineShape(2).control().name(), "CmdProtecBB");
    EXPECT_FALSE(document.hasControl("lblNone"));
    EXPECT_EQ(failureOf([&] { document.control("lblNone"); }), WordError::Kind::NotFound);

    EmbeddedControl store = document.control("lblPrj_XML");
    EXPECT_EQ(store.caption(), "[@@KQRF][@@KQRF]");
    // The store is kept verbatim, line ends and markup included.
    const std::string xml = "[@@KQRF]<data a='1'>\r\n\t<p x=\"&amp;\"/>\n</data>[@@KQRF]";
    store.setCaption(xml);
    // The caption reads back byte for byte: CR LF, the tab, both quote styles and the entity are
    // all kept.
    EXPECT_EQ(store.caption(), xml);

    EmbeddedControl button = document.control("CmdProtecBB");
    // Width 75 and height 18.75 come back as doubles, and setWidth(1) and setHeight(1) read back
    // exactly.
    EXPECT_EQ(button.backColor(), 0x00FF00);
    EXPECT_DOUBLE_EQ(button.width(), 75);
    EXPECT_DOUBLE_EQ(button.height(), 18.75);
    button.setBackColor(255);
    button.setForeColor(16777215);
    button.setWidth(1);
    button.setHeight(1);
    EXPECT_EQ(button.backColor(), 255);
    EXPECT_EQ(button.foreColor(), 16777215);
    EXPECT_DOUBLE_EQ(button.width(), 1);
    // The control still takes exactly one \x01 position after its properties change.
    EXPECT_EQ(document.inlineShape(2).range().text(), "\x01");
}

TEST(DocumentTest, FloatingTextBoxes) {
    WordDocument document = test::sampleBuilder().document();
    ASSERT_EQ(document.shapeCount(), 1);
    Shape tip = document.shape(1);
    // The floating shape is a text box and starts hidden.
    EXPECT_EQ(tip.type(), Shape::kTextBox);
    EXPECT_FALSE(tip.visible());
    tip.setVisible(true);
    EXPECT_TRUE(tip.visible());
    EXPECT_EQ(tip.text(), "Tip text");
    tip.setText("line 1\rline 2");
    // A \r in the new text reads back as a paragraph break.
    EXPECT_EQ(tip.text(), "line 1\rline 2");
    tip.setFontColor(255);
    EXPECT_EQ(tip.fontColor(), 255);
    tip.setFontColorIndex(8);
    // Setting colour index 8 makes fontColor read 16777215, replacing the 255 set before. Index 17
    // is refused as out of range.
    EXPECT_EQ(tip.fontColor(), 16777215);
    EXPECT_EQ(failureOf([&] { tip.setFontColorIndex(17); }), WordError::Kind::BadArgument);
}

TEST(DocumentTest, HandlesToWhatIsGoneFailClearly) {
    WordDocument document = test::sampleBuilder().document();
    FormField field = document.formField("ffdName");
    // The range starts 6 positions before the field, over "Name: ", and ends with the field, so
    // the replacement removes the field.
    Range paragraph = document.range(field.range().start() - 6, field.range().end());
    Range tail = document.range(0, document.content().end());
    paragraph.setText("no field any more");  // the field went with the text it stood in
    // The old field handle fails as Stale, and the field count drops from 2 to 1.
    EXPECT_EQ(failureOf([&] { field.result(); }), WordError::Kind::Stale);
    EXPECT_EQ(document.formFieldCount(), 1);
    // 22 positions (6 + 16) became 17, so tail's old end now lies 5 past the new end.
    EXPECT_EQ(failureOf([&] { tail.text(); }), WordError::Kind::Stale);  // the text got shorter

    Table table = document.table(1);
    Shape tip = document.shape(1);
    // After close, every handle taken earlier fails as Stale, and so does the document itself.
    document.close();
    EXPECT_EQ(failureOf([&] { table.rowCount(); }), WordError::Kind::Stale);
    EXPECT_EQ(failureOf([&] { tip.text(); }), WordError::Kind::Stale);
    EXPECT_EQ(failureOf([&] { document.content(); }), WordError::Kind::Stale);
}

}  // namespace
}  // namespace word
