// The grant's caps on three budget items, in whole percent of the total requested.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarva {

// 0 means no cap.
struct GrantLimits {
    int management = 0;
    int labour = 0;
    int international = 0;
};

// The amounts the caps apply to: "budget21" (the total), "budget16", "budget19" and "budget20".
struct LimitedAmounts {
    double total = 0;
    double international = 0;
    double labour = 0;
    double management = 0;
};

struct BudgetLimitFault {
    std::string_view field;
    std::string message;
};

// x formatted with "%.4f" and read back, so that amounts typed with many decimals compare as the
// applicant sees them.
double round4(double x);

// The caps of code table 21 (which must be loaded) for the grant type's name; nothing when the
// table does not list the type. An empty cap is 0; a cap that is no whole number raises
// std::invalid_argument.
std::optional<GrantLimits> grantLimits(std::string_view grantType);

// The first item, in the order international cooperation, labour, management, whose amount × 100
// exceeds total × its cap (both rounded with round4); nothing when the total is 0 or every item
// keeps within its cap.
std::optional<BudgetLimitFault> exceededLimit(const LimitedAmounts& amounts, const GrantLimits& limits);

} // namespace zarva
