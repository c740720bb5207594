/*
 * Pins down ParseDate, which turns "year-month-day" text into three numbers or throws
 * EValidException. It also pins down IsValidDate, which additionally holds those numbers to the
 * calendar. Cases are tables of text and expected result, checked in a loop.
 */
#include "data/DateParsing.h"

#include "data/EValidException.h"

#include <gtest/gtest.h>

using namespace zarva;

TEST(DateParsingTest, ParseDateReadsThreeNumbersWithoutRangeCheck)
{
    // Blanks around each part and leading zeros are accepted. Month 13 and day 0 pass because
    // ParseDate checks no ranges. 65535 is the largest value accepted here.
    const std::pair<std::string, DateParts> cases[] = {
        {"2013-1-01", {2013, 1, 1}},
        {"2013-13-01", {2013, 13, 1}},
        {" 2013 - 02 - 0029 ", {2013, 2, 29}},
        {"65535-0-0", {65535, 0, 0}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseDate(text), expected) << "text: " << text;
}

TEST(DateParsingTest, ParseDateRejectsMalformedText)
{
    // Every rejection must carry the same message and kValidationFailed. A number too large must
    // be rejected, not reduced: 65537 would otherwise become month 1.
    const char* const cases[] = {
        "", "2013", "2013-01", "2013--01", "2013-1-", "-1-1", "2013-1-1-1", "2013-a-1", "2013-+1-1",
        "2013-1.5-1", "2013/1/1",
        "2013-65537-1",       // would wrap round to month 1
        "2013-99999999999-1", // beyond any integer
    };
    for (const char* text : cases) {
        try {
            ParseDate(text);
            ADD_FAILURE() << "no exception for: " << text;
        } catch (const EValidException& e) {
            EXPECT_STREQ(e.what(), "错误的日期格式") << text;
            EXPECT_EQ(e.code(), kValidationFailed);
        }
    }
}

TEST(DateParsingTest, IsValidDateFollowsTheCalendar)
{
    // Leap years follow the Gregorian rule, so 2000 is leap and 1900 is not. Years 0 and 10000
    // fall outside the accepted range, and text that ParseDate rejects is simply false.
    const std::pair<const char*, bool> cases[] = {
        {"2013-1-1", true},    {"2013-12-31", true},  {"2012-2-29", true},  {"2000-2-29", true},
        {"2013-2-29", false},  {"1900-2-29", false},  {"2013-4-31", false}, {"2013-13-01", false},
        {"2013-0-1", false},   {"2013-1-0", false},   {"0-1-1", false},     {"9999-12-31", true},
        {"10000-1-1", false},  {"2013-01", false},    {"", false},          {"2013-65537-1", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsValidDate(text), expected) << "text: " << text;
}
