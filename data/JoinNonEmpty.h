// Joins the list-valued attributes of records: keywords, approved projects, familiar disciplines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarva {

inline constexpr std::string_view kKeywordSeparator = ";"; // ckeywords, ekeywords
inline constexpr std::string_view kListSeparator = ",";    // aproved_preject, familiar_dis

// The trimmed items that are not empty, in order, with the separator between them and none at
// either end; empty when every item is blank.
std::string JoinNonEmpty(const std::vector<std::string>& items, std::string_view separator);

} // namespace zarva
