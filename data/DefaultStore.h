// The store of a proposal that has no data yet.
#pragma once

#include <string_view>

namespace zarva {

// Index 0 of both lists exists from the start: one empty organization and one empty investigator,
// so that the main organisation and the principal investigator are replaced, never inserted.
inline constexpr std::string_view kDefaultStore =
    "<data checked='0' doctype='KQRFProposal2005' version='1.0.0'><proposal /><organizations><organization />"
    "</organizations><investigators><investigator /></investigators><prp_budgets /></data>";

} // namespace zarva
