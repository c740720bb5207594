// The password that lifts any check-protection in place of the applicant's own.
#pragma once

#include <string_view>

namespace zarva {

inline constexpr std::string_view MasterPassword = "kora1987";

} // namespace zarva
