// Reading a value of the store by the store's path syntax, for the checks of a scenario.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// `path` is an element path, "@", an attribute ("data/organizations/organization[2]@cname"); an
// element step may carry a 1-based "[n]". Nothing when the element or the attribute does not
// exist; std::runtime_error for XML that does not parse or a path without "@".
std::optional<std::string> storeValue(std::string_view xml, std::string_view path);

} // namespace host
