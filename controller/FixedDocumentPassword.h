// The password of the word processor's own form protection, which the controller lifts around its changes.
#pragma once

#include <string_view>

namespace zarva {

// Given to every Protect and UnProtect call of the controller; the applicant never sees it.
inline constexpr std::string_view FixedDocumentPassword = "482913";

} // namespace zarva
