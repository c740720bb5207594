// The grant's caps on three budget items, in whole percent of the total requested.
#include "controller/BudgetLimits.h"

#include "data/CodeLookup.h"
#include "data/CodeTables.h"
#include "data/Validators.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace zarva {

namespace {

// Fields of a code table 21 record: code, name, then the caps for management, labour and
// international cooperation.
constexpr std::size_t kManagementField = 2;
constexpr std::size_t kLabourField = 3;
constexpr std::size_t kInternationalField = 4;

// An empty field means no cap and gives 0, so exceededLimit skips that item; fields.at throws
// std::out_of_range when the record is shorter than the index.
int capOf(const std::vector<std::string>& fields, std::size_t index)
{
    const std::string& text = fields.at(index);
    if (text.empty()) return 0;
    const auto cap = parseInteger(text);
    if (!cap) throw std::invalid_argument("'" + text + "' is not a valid integer value");
    return *cap;
}

// One row of the check: the form field a fault points at, the item's display name for the message,
// its amount and its cap in percent.
struct CappedItem {
    std::string_view field;
    std::string_view name;
    double amount;
    int cap;
};

} // namespace

double round4(double x)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.4f", x);
    return std::strtod(text.data(), nullptr);
}

std::optional<GrantLimits> grantLimits(std::string_view grantType)
{
    std::vector<std::string> fields;
    if (!LookupCode(ctGrantLimits, fields, grantType, LookupKind::Name)) return std::nullopt;
    return GrantLimits{capOf(fields, kManagementField), capOf(fields, kLabourField), capOf(fields, kInternationalField)};
}

std::optional<BudgetLimitFault> exceededLimit(const LimitedAmounts& amounts, const GrantLimits& limits)
{
    // With a zero total, total × cap is 0, so any nonzero item would fail; the check is skipped
    // instead.
    if (amounts.total == 0) return std::nullopt;
    const std::array<CappedItem, 3> items{{
        {"budget16", "国际合作费", amounts.international, limits.international},
        {"budget19", "劳务费", amounts.labour, limits.labour},
        {"budget20", "管理费", amounts.management, limits.management},
    }};
    for (const CappedItem& item : items) {
        if (item.amount == 0 || item.cap == 0) continue;
        // Compares in percent without dividing: amount 30, total 100, cap 25 gives 3000 > 2500 and
        // a fault; amount 25 gives 2500, equal, which passes.
        if (round4(item.amount * 100) > round4(amounts.total * item.cap))
            return BudgetLimitFault{item.field, std::string(item.name) + "不能超过" + std::to_string(item.cap) + "%!"};
    }
    return std::nullopt;
}

} // namespace zarva
