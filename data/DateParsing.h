// Reading of the year-month-day dates the proposal stores ("2013-1-1", no zero padding needed).
#pragma once

#include <cstdint>
#include <string_view>

namespace zarva {

struct DateParts {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    bool operator==(const DateParts&) const = default;
};

// Splits the text at "-" (SplitDelimited) into exactly three items of decimal digits and returns
// them as year, month and day, without any range check: "2013-13-01" gives 2013, 13, 1.
// Raises EValidException("错误的日期格式", 9999) for any other text, including an empty item and a
// number too large for 16 bits (which must not wrap round into a plausible value).
DateParts ParseDate(std::string_view text);

// True when ParseDate succeeds and the parts form a real date of the Gregorian calendar with a
// year from 1 to 9999 (leap years included). Never raises.
bool IsValidDate(std::string_view text);

} // namespace zarva
