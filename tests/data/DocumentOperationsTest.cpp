// The Document operations on a real document reached late-bound: what they write, read and skip.
#include "data/Document.h"

#include "data/PendingBookmarks.h"
#include "platform/com/Dispatch.h"
#include "platform/word/DocumentBuilder.h"
#include "platform/word/dispatch/DocumentDispatch.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarva {
namespace {

using test::MessageRecorder;

// Builds a document with bookmarks, a label control and two loose form fields. It adds budget1 to
// budget24 holding their own numbers, a remark field bgt_desc3, and a 3×5 table with a bookmark in
// cell (1,1). The document is reached through late-bound dispatch.
com::Dispatch smallDocument()
{
    word::DocumentBuilder builder;
    builder.paragraph().text("姓名：").bookmark("bmkName", "旧").text("。");
    builder.paragraph().bookmark("bmkQuestion", "??abc??");
    builder.paragraph().control({.name = "lblName", .caption = "旧"});
    builder.paragraph().formField({.name = "ffdEmpty"}).formField({.name = "ffdFilled", .result = "\u300012\u3000"});
    for (int n = 1; n <= 24; ++n)
        builder.paragraph().formField({.name = "budget" + std::to_string(n), .result = std::to_string(n)});
    builder.paragraph().formField({.name = "bgt_desc3", .result = "说明"});
    builder.beginTable(3, 5).cell(1, 1).bookmark("bmkTable", "表").endTable();
    builder.paragraph();
    return com::Dispatch(word::dispatch::documentDispatch(builder.document()));
}

class DocumentOperationsTest : public ::testing::Test {
protected:
    // Reads the bookmark's range text directly, without the cleaning that GetBookmarkText applies.
    std::string rawBookmark(const std::string& name) const
    {
        return document.get("Bookmarks").call("Item", {name}).get("Range").get("Text").toText();
    }

    const Document helper{};
    const com::Dispatch document = smallDocument();
    // Captures shown messages; tests expect it to be empty wherever nothing should be reported.
    MessageRecorder messages;
};

TEST_F(DocumentOperationsTest, BookmarkTextIsReplacedAndTheBookmarkSpansIt)
{
    // After each set the bookmark spans exactly the new text, trailing blank included. Emptying it
    // and then writing "林" shows the bookmark survives being empty.
    helper.SetBookmarkText(document, "bmkName", "周文博 ");
    EXPECT_EQ(rawBookmark("bmkName"), "周文博 ");
    helper.SetBookmarkText(document, "bmkName", "");
    helper.SetBookmarkText(document, "bmkName", "林");
    EXPECT_EQ(rawBookmark("bmkName"), "林");
    EXPECT_EQ(helper.GetBookmarkText(document, "bmkQuestion"), "abc");
    // A missing bookmark is skipped silently: nothing is written, it reads as "", and no message
    // is shown.
    helper.SetBookmarkText(document, "bmkMissing", "x");
    EXPECT_EQ(helper.GetBookmarkText(document, "bmkMissing"), "");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(DocumentOperationsTest, PaddingCountsGbkBytes)
{
    // Width counts GBK bytes, and each Chinese character takes two, so "冰川水文" is 8 bytes. Text
    // that fits is padded with blanks to width+1 bytes: width 10 gives 3 blanks, width 8 gives 1,
    // and "" at 16 gives 17. Text longer than the width (8 bytes at width 6) is written as it is.
    struct Case {
        int width;
        std::string text;
        std::string written;
    } const cases[] = {
        {10, "冰川水文", "冰川水文   "},
        {8, "冰川水文", "冰川水文 "},
        {6, "冰川水文", "冰川水文"},
        {16, "", std::string(17, ' ')},
        {3, "abc", "abc "},
    };
    for (const Case& c : cases) {
        helper.SetBookmarkTextPadded(document, "bmkName", c.width, c.text);
        EXPECT_EQ(rawBookmark("bmkName"), c.written) << c.width << " " << c.text;
    }
}

TEST_F(DocumentOperationsTest, PendingLinesAreWrittenInOrder)
{
    std::vector<std::string> pending;
    helper.AddBookmarkValue(pending, "bmkName", "abc");
    // An entry for a missing bookmark is passed over without stopping the entries after it.
    helper.AddBookmarkValue(pending, "bmkMissing", "skipped");
    helper.AddBookmarkValue(pending, "bmkQuestion", "第二");
    EXPECT_TRUE(helper.WriteBookmarkValues(document, pending));
    EXPECT_EQ(rawBookmark("bmkName"), "abc");
    EXPECT_EQ(rawBookmark("bmkQuestion"), "第二");
}

TEST_F(DocumentOperationsTest, FormFieldsReadCleanedAndWriteThrough)
{
    EXPECT_EQ(helper.GetFormFieldResult(document, "ffdEmpty"), "");
    // The full-width spaces around "12" are removed on reading.
    EXPECT_EQ(helper.GetFormFieldResult(document, "ffdFilled"), "12");
    helper.SetFormFieldResult(document, "ffdEmpty", "3");
    EXPECT_EQ(helper.GetFormFieldResult(document, "ffdEmpty"), "3");
    // Writing to or selecting a missing field does nothing and shows no message.
    helper.SetFormFieldResult(document, "ffdMissing", "3");
    EXPECT_EQ(helper.GetFormFieldResult(document, "ffdMissing"), "");
    helper.SelectFormField(document, "ffdMissing");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(DocumentOperationsTest, BudgetRecordFromTheFormFields)
{
    // One entry per budget field, so 24 entries. Amounts read back with GetAttrVal's extra blank.
    // Row 3's remark comes from bgt_desc3, and row 4 has no remark field, so it reads as a lone
    // blank. Row 21's name is the table's total row.
    const std::string xml = helper.GenBudgetXML(document);
    EXPECT_EQ(helper.ChildCount(xml, "prp_budgets"), 24u);
    EXPECT_EQ(helper.GetAttrVal("prp_budgets/prp_budget[3]@amount", xml), "3 ");
    EXPECT_EQ(helper.GetAttrVal("prp_budgets/prp_budget[3]@remark", xml), "说明 ");
    EXPECT_EQ(helper.GetAttrVal("prp_budgets/prp_budget[4]@remark", xml), " ");
    EXPECT_EQ(helper.GetAttrVal("prp_budgets/prp_budget[21]@item_name", xml), "合计 ");
}

TEST_F(DocumentOperationsTest, LabelCaptions)
{
    // The label is reached by its name as a member of the document.
    const com::Dispatch label = document.get("lblName");
    EXPECT_EQ(helper.GetLabelCaption(label), "旧");
    helper.SetLabelCaption(label, "  周文博 ");
    EXPECT_EQ(helper.GetLabelCaption(label), "周文博");
    // A blank caption is replaced by the placeholder text.
    helper.SetLabelCaption(label, "   ");
    EXPECT_EQ(helper.GetLabelCaption(label), "[在此录入修改]");

    // While the document is protected, setting the caption fails: the placeholder stays and
    // exactly one error message is shown.
    helper.ProtectDocument(document, "482913");
    helper.SetLabelCaption(label, "受保护");
    helper.UnprotectDocument(document, "482913");
    EXPECT_EQ(helper.GetLabelCaption(label), "[在此录入修改]");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"运行错误：CDomcument\\SetLabelCaption\\插入标签错误"});
}

TEST_F(DocumentOperationsTest, ProtectionWithThePassword)
{
    helper.ProtectDocument(document, "482913");
    // Protecting sets ProtectionType to 2. A wrong password leaves it there, and only the right
    // one brings it to -1.
    EXPECT_EQ(document.get("ProtectionType").toInt(), 2);
    helper.UnprotectDocument(document, "wrong");
    EXPECT_EQ(document.get("ProtectionType").toInt(), 2);
    helper.UnprotectDocument(document, "482913");
    EXPECT_EQ(document.get("ProtectionType").toInt(), -1);
}

TEST_F(DocumentOperationsTest, MemberTableRowByMode)
{
    const std::vector<std::string> values{"a", "b", "c", "d"};
    // The call with 1, 2 fills row 2 from column 3 on ("b" to "d") and leaves column 2 empty. The
    // call with 2, 3 writes "a" to "d" into columns 2 to 5 of row 3.
    EXPECT_TRUE(helper.SetMemberTable(document, "bmkTable", 1, 2, values));
    EXPECT_TRUE(helper.SetMemberTable(document, "bmkTable", 2, 3, values));
    const com::Dispatch table = document.get("Tables").call("Item", {1});
    const auto cell = [&](int row, int column) {
        std::string text = table.call("Cell", {row, column}).get("Range").get("Text").toText();
        // Drops the two end-of-cell characters that cell text ends with.
        return text.substr(0, text.size() - 2);
    };
    EXPECT_EQ(cell(2, 2), "");
    EXPECT_EQ(cell(2, 3), "b");
    EXPECT_EQ(cell(2, 5), "d");
    EXPECT_EQ(cell(3, 2), "a");
    EXPECT_EQ(cell(3, 5), "d");
    EXPECT_TRUE(messages.texts().empty());

    // A row the table does not have: the cells before the failure stay, the failure is shown.
    EXPECT_TRUE(helper.SetMemberTable(document, "bmkTable", 2, 3, {"x", "y", "z", "w", "v", "u"}));
    // "w", the fourth value, lands in the last column, 5; "v" has no column, and the error is
    // reported while the call still returns true.
    EXPECT_EQ(cell(3, 5), "w");
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Document.SetMemberTable\\插入表格出错！"});
}

} // namespace
} // namespace zarva
