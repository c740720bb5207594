/*
 * Checks the shape of the budget item table and the XML record that BudgetRecord builds from it.
 * The first test holds every row to numbering from 1 and to a parent that comes before its
 * children. The second feeds a generated entry for each row number n and reads the record back
 * through Document::GetAttrVal. The third shows that an exception thrown by the entry callback
 * leaves BudgetRecord uncaught.
 */
#include "data/BudgetItemTable.h"
#include "data/Document.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarva;

TEST(BudgetItemTableTest, RowsAreNumberedAndParentsPrecedeTheirChildren)
{
    // Top-level rows have an empty parentNo and a two-character itemNo. A child's itemNo begins
    // with its parent's number, which must appear on an earlier row: row 3, for example, has
    // parent "0101".
    for (std::size_t i = 0; i < BudgetItemTable.size(); ++i) {
        const BudgetItem& item = BudgetItemTable[i];
        EXPECT_EQ(item.n, static_cast<int>(i) + 1);
        if (item.parentNo.empty()) {
            EXPECT_EQ(item.itemNo.size(), 2u) << item.n;
            continue;
        }
        EXPECT_EQ(item.itemNo.substr(0, item.parentNo.size()), item.parentNo) << item.n;
        bool parentEarlier = false;
        for (std::size_t j = 0; j < i; ++j) parentEarlier |= BudgetItemTable[j].itemNo == item.parentNo;
        EXPECT_TRUE(parentEarlier) << item.n;
    }
    // Indices are 0-based here, so these are rows 21 and 23.
    EXPECT_EQ(BudgetItemTable[20].itemName, "合计");
    EXPECT_EQ(BudgetItemTable[22].itemName, "其他经费资助(含部门匹配)");
}

TEST(BudgetItemTableTest, RecordCarriesEveryRowWithItsEntry)
{
    // Row n gets amount " n*10 " with blanks around it, and the record holds it trimmed, so row 1
    // is written as amount="10".
    const std::string xml = BudgetRecord([](int n) { return BudgetEntry{" " + std::to_string(n * 10) + " ", "说明" + std::to_string(n)}; });
    const Document document;
    test::MessageRecorder recorder;
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"GB2312\"?><prp_budgets><prp_budget item_no=\"01\" "
                        "item_name=\"研究经费\" parent_no=\"\" amount=\"10\" remark=\"说明1\"/>",
                        0),
              0u);
    // GetAttrVal appends one blank to what it reads, so row 24's amount "240" comes back as "240
    // ".
    EXPECT_EQ(document.GetAttrVal("prp_budgets/prp_budget[24]@amount", xml), "240 ");
    EXPECT_EQ(document.GetAttrVal("prp_budgets/prp_budget[3]@parent_no", xml), "0101 ");
    // The table has 24 rows, so a 25th row is not found and reads as empty.
    EXPECT_EQ(document.GetAttrVal("prp_budgets/prp_budget[25]@amount", xml), "");
    EXPECT_TRUE(recorder.shown.empty());
}

TEST(BudgetItemTableTest, AFailingEntryPassesThrough)
{
    EXPECT_THROW(BudgetRecord([](int n) -> BudgetEntry {
                     if (n == 5) throw std::runtime_error("form field");
                     return {};
                 }),
                 std::runtime_error);
}
