// Date text to year, month and day, and the calendar test on top of it.
#include "data/DateParsing.h"

#include "data/EValidException.h"
#include "data/SplitDelimited.h"
#include "data/Validators.h"

#include <optional>
#include <string>
#include <vector>

namespace zarva {
namespace {

// A trimmed item of decimal digits that fits 16 bits; an empty item does not convert.
std::optional<std::uint16_t> datePart(const std::string& item)
{
    // Anything other than digits is rejected before conversion. The 16-bit bound then makes a
    // large item fail instead of wrapping: "70000" gives nullopt, not 4464.
    if (!IsAllDigits(item))
        return std::nullopt;
    const auto value = parseInteger(item);
    if (!value || *value > UINT16_MAX)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

std::optional<DateParts> tryParseDate(std::string_view text)
{
    // Exactly three items are required, so "2013-1" and "2013-1-1-1" both fail here before any
    // item is converted.
    const std::vector<std::string> items = SplitDelimited(text, U'-');
    if (items.size() != 3)
        return std::nullopt;
    const auto year = datePart(items[0]);
    const auto month = datePart(items[1]);
    const auto day = datePart(items[2]);
    if (!year || !month || !day)
        return std::nullopt;
    return DateParts{*year, *month, *day};
}

// 2000 is leap because it divides by 400. 1900 is not, since it divides by 100 but not by 400.
// 2012 is leap.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12 or kDays is indexed out of range; isCalendarDate guarantees this by
    // testing the month before the && reaches this call.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isCalendarDate(const DateParts& date)
{
    // For "2013-2-29", daysInMonth(2013, 2) is 28, so the date fails. "2012-2-29" gets 29 and
    // passes.
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= daysInMonth(date.year, date.month);
}

} // namespace

DateParts ParseDate(std::string_view text)
{
    const auto date = tryParseDate(text);
    if (!date)
        throw EValidException("错误的日期格式", kValidationFailed);
    return *date;
}

bool IsValidDate(std::string_view text)
{
    const auto date = tryParseDate(text);
    // The optional is tested first, so a text that did not split into three numbers gives false
    // without reaching the calendar test.
    return date && isCalendarDate(*date);
}

} // namespace zarva
