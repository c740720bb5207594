// The "code:name" items that every list of choices shows, and reading a code back from one.
#pragma once

#include <string>
#include <string_view>

namespace zarva {

// The trimmed code, ":" and the trimmed name.
std::string codeNameItem(std::string_view code, std::string_view name);

// The text before the first ":"; empty when the item holds no ":".
std::string codePart(std::string_view item);

// The text after the first ":"; empty when the item holds no ":".
std::string namePart(std::string_view item);

} // namespace zarva
