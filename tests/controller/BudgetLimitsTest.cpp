// The grant's caps on the budget: rounding to four decimals, the order of the checks, and the caps
// read from the sample data file.
#include "controller/BudgetLimits.h"

#include "data/CodeTables.h"
#include "data/TFileOperation.h"

#include <gtest/gtest.h>

namespace zarva {
namespace {

TEST(BudgetLimitsTest, AmountsCompareRoundedToFourDecimals)
{
    struct Case {
        LimitedAmounts amounts;
        GrantLimits limits;
        std::optional<std::string> message;
    };
    const GrantLimits tenPercent{10, 10, 10};
    const Case cases[] = {
        {{100, 0, 0, 10.00001}, tenPercent, "管理费不能超过10%!"},
        {{100, 0, 0, 10.0000004}, tenPercent, std::nullopt},
        {{100, 0, 0, 10}, tenPercent, std::nullopt},
        {{100, 0, 10.5, 0}, tenPercent, "劳务费不能超过10%!"},
        {{100, 10.5, 0, 0}, tenPercent, "国际合作费不能超过10%!"},
        // The order of the checks: international cooperation, labour, management.
        {{100, 11, 11, 11}, tenPercent, "国际合作费不能超过10%!"},
        {{100, 0, 11, 11}, tenPercent, "劳务费不能超过10%!"},
        // A cap of 0 and a total of 0 mean no limit.
        {{100, 50, 50, 50}, {0, 0, 0}, std::nullopt},
        {{0, 50, 50, 50}, tenPercent, std::nullopt},
        {{80, 12, 12, 4}, {5, 15, 15}, std::nullopt},
        {{80, 0, 0, 4.01}, {5, 15, 15}, "管理费不能超过5%!"},
    };
    for (const Case& c : cases) {
        const auto fault = exceededLimit(c.amounts, c.limits);
        ASSERT_EQ(fault.has_value(), c.message.has_value()) << c.amounts.management << " " << c.amounts.labour;
        if (fault) {
            EXPECT_EQ(fault->message, *c.message);
        }
    }
    EXPECT_EQ(exceededLimit({100, 0, 0, 11}, tenPercent)->field, "budget20");
    EXPECT_EQ(round4(1000.00004), 1000.0);
    EXPECT_EQ(round4(1000.00005001), 1000.0001);
}

TEST(BudgetLimitsTest, CapsComeFromTheGrantTypesTable)
{
    resetCodeTables();
    ensureTableLoaded(SAMPLE_DATA_FILE, ctGrantLimits);
    const auto general = grantLimits("面上项目");
    ASSERT_TRUE(general.has_value());
    EXPECT_EQ(general->management, 5);
    EXPECT_EQ(general->labour, 15);
    EXPECT_EQ(general->international, 15);
    EXPECT_EQ(grantLimits("海外及港澳学者合作研究基金")->labour, 0);
    EXPECT_FALSE(grantLimits("没有这种项目").has_value());
}

} // namespace
} // namespace zarva
