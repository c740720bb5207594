// Display names of the codes the store keeps, from the loaded code tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarva {

// The name of the record of table t whose code equals the code (LookupCode by code); nothing
// when the table holds no such code or is not loaded.
std::optional<std::string> nameOfCode(int t, std::string_view code);

// "男" for "M", "女" for "F" (after trimming), empty otherwise.
std::string genderText(std::string_view gender);

} // namespace zarva
