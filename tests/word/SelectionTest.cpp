// The selection: GoTo, TypeText, MoveRight and Find with replace, as the controller drives them.
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

namespace word {
namespace {

// Whole-word replace all inside a table cell: the text outside the cell and the longer word must
// stay.
TEST(SelectionTest, ReplaceAllStaysInsideTheSelection) {
    DocumentBuilder builder;
    builder.paragraph().text("xingming outside");
    builder.beginTable(1, 3).cell(1, 3).text("Name: xingming and XingMing, not xingmingx").endTable();
    WordDocument document = builder.document();
    document.table(1).cell(1, 3).range().select();
    Selection selection = document.selection();
    FindOptions options{.findText = "xingming", .matchWholeWord = true, .replaceWith = "", .replace = Selection::kReplaceAll};
    EXPECT_TRUE(selection.find(options));
    // Both spellings are removed, so matching here ignores case, while "xingmingx" stays because
    // it is not a whole word; the cell text ends with its mark and \a.
    EXPECT_EQ(document.table(1).cell(1, 3).range().text(), "Name:  and , not xingmingx\r\a");
    EXPECT_EQ(document.range(0, 16).text(), "xingming outside");
    EXPECT_EQ(selection.range().text(), "Name:  and , not xingmingx\r\a");
    // A second find returns false because no match is left in the selection.
    EXPECT_FALSE(selection.find(options));
}

// Moving right by one character from the selected shape collapses the selection at the shape's end
// and reports 1 unit moved.
TEST(SelectionTest, MoveRightPastAShapeThenBookmarkTheSpot) {
    WordDocument document = test::sampleBuilder().document();
    document.inlineShape(1).range().select();
    Selection selection = document.selection();
    long shapeEnd = document.inlineShape(1).range().end();
    EXPECT_EQ(selection.moveRight(Selection::kCharacter, 1, Selection::kMove), 1);
    EXPECT_EQ(selection.range().start(), shapeEnd);
    EXPECT_EQ(selection.range().end(), shapeEnd);
    document.addBookmark("bmkTemp2", selection.range());
    Range spot = document.bookmark("bmkTemp2").range();
    spot.setText("Zhang");
    document.addBookmark("bmkTemp2", spot);
    spot.setLineSpacingRule(0);
    EXPECT_EQ(document.bookmark("bmkTemp2").range().text(), "Zhang");
    // The new text sits right after the shape's character and is followed by another \x01
    // character.
    EXPECT_EQ(document.range(shapeEnd - 1, shapeEnd + 6).text(), "\x01Zhang\x01");
    // Extending by two characters grows the collapsed selection to exactly two characters.
    selection.moveRight(Selection::kCharacter, 2, Selection::kExtend);
    EXPECT_EQ(selection.range().end() - selection.range().start(), 2);
}

TEST(SelectionTest, GoToAndTypeText) {
    DocumentBuilder builder;
    builder.paragraph().text("page one").pageBreak().text("page two");
    builder.endSection(true);
    builder.paragraph().text("second section");
    WordDocument document = builder.document();
    Selection selection = document.selection();
    // Page 2 starts at 9: "page one" is 8 characters, and the page break adds one.
    EXPECT_EQ(selection.goTo(Selection::kGoToPage, Selection::kGoToAbsolute, 2).start(), 9);
    EXPECT_EQ(selection.goTo(Selection::kGoToSection, Selection::kGoToAbsolute, 2).start(),
              document.section(2).range().start());
    // The typed text goes in at the start of section 2, and the selection ends up just after its 6
    // characters.
    selection.typeText("typed ");
    EXPECT_EQ(document.section(2).range().text(), "typed second section\r");
    EXPECT_EQ(selection.range().start(), document.section(2).range().start() + 6);
    // Going to a bookmark that does not exist throws.
    EXPECT_THROW(selection.goTo(Selection::kGoToBookmark, 0, 0, "nope"), WordError);
}

}  // namespace
}  // namespace word
