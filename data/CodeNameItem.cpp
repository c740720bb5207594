// Building and splitting code-name items.
#include "data/CodeNameItem.h"

#include "data/Text.h"

namespace zarva {

// For example, code " 01 " and name " Physics " give "01:Physics".
std::string codeNameItem(std::string_view code, std::string_view name)
{
    return Trim(code) + ":" + Trim(name);
}

// The split is at the first colon, so a name that holds ':' stays whole: "01:a:b" gives "01" and
// "a:b".
std::string codePart(std::string_view item)
{
    const std::size_t colon = item.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(item.substr(0, colon));
}

std::string namePart(std::string_view item)
{
    const std::size_t colon = item.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(item.substr(colon + 1));
}

} // namespace zarva
