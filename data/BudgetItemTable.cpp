// The 24 rows of the budget and the prp_budgets record built from them.
#include "data/BudgetItemTable.h"

#include "data/RecordWriter.h"

namespace zarva {

// Rows run from n = 1 to 24 in order. Each parentNo is empty or names the itemNo of an earlier
// row; for example, row 3, 010101, sits under 0101, which sits under 01.
const std::array<BudgetItem, 24> BudgetItemTable{{
    {1, "01", "研究经费", ""},
    {2, "0101", "科研业务费", "01"},
    {3, "010101", "测试/计算/分析费", "0101"},
    {4, "010102", "能源/动力费", "0101"},
    {5, "010103", "会议费/差旅费", "0101"},
    {6, "010104", "出版物/文献/信息传播事务费", "0101"},
    {7, "010105", "其它", "0101"},
    {8, "0102", "实验材料费", "01"},
    {9, "010201", "原材料/试剂/药品购置费", "0102"},
    {10, "010202", "其它", "0102"},
    {11, "0103", "仪器设备费", "01"},
    {12, "010301", "购置", "0103"},
    {13, "010302", "试制", "0103"},
    {14, "0104", "实验室改装费", "01"},
    {15, "0105", "协作费", "01"},
    {16, "02", "国际合作与交流费", ""},
    {17, "0201", "项目组成员出国合作交流", "02"},
    {18, "0202", "境外专家来华合作交流", "02"},
    {19, "03", "劳务费", ""},
    {20, "04", "管理费", ""},
    {21, "05", "合计", ""},
    {22, "06", "国家其他计划资助经费", ""},
    {23, "07", "其他经费资助(含部门匹配)", ""},
    {24, "08", "其他经费来源合计", ""},
}};

// Calls entryOf once per row, in table order, and appends one prp_budget for each. The record
// therefore has 24 children whatever entryOf returns, and an empty amount or remark is written as
// it is.
std::string BudgetRecord(const std::function<BudgetEntry(int n)>& entryOf)
{
    RecordWriter record("prp_budgets");
    for (const BudgetItem& item : BudgetItemTable) {
        const BudgetEntry entry = entryOf(item.n);
        record.appendChild("prp_budget")
            .set({{"item_no", std::string(item.itemNo)},
                  {"item_name", std::string(item.itemName)},
                  {"parent_no", std::string(item.parentNo)},
                  {"amount", entry.amount},
                  {"remark", entry.remark}});
    }
    return record.xml();
}

} // namespace zarva
