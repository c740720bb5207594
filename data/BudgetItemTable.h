// The 24 rows of the budget and the prp_budgets record built from them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace zarva {

// An empty parentNo marks a top-level row.
struct BudgetItem {
    int n;
    std::string_view itemNo;
    std::string_view itemName;
    std::string_view parentNo;
};

extern const std::array<BudgetItem, 24> BudgetItemTable;

struct BudgetEntry {
    std::string amount;
    std::string remark;
};

// The prp_budgets record: one prp_budget per row in table order, with item_no, item_name,
// parent_no, then amount and remark as `entryOf` gives them for the row's n (1…24). What
// `entryOf` throws passes through unchanged.
std::string BudgetRecord(const std::function<BudgetEntry(int n)>& entryOf);

} // namespace zarva
