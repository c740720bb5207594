// Script values written back the way a script writes them.
#include "platform/ui/UiEvent.h"

namespace ui {
namespace {

std::string quoted(const std::string& text) { return '"' + text + '"'; }

// Joins the items with a bare comma: {0, 2} gives "[0,2]", and an empty vector of either kind
// gives "[]".
template <typename T, typename Each>
std::string listOf(const std::vector<T>& items, Each each)
{
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        out += each(items[i]);
    }
    return out + ']';
}

// One overload for each alternative of ActionValue; std::visit needs all of them to compile.
struct Describer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(long long number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return quoted(text); }
    std::string operator()(const std::vector<std::string>& items) const { return listOf(items, quoted); }
    std::string operator()(const std::vector<long long>& items) const
    {
        return listOf(items, [](long long n) { return std::to_string(n); });
    }
};

} // namespace

// monostate reads "null", flags "true" or "false", and numbers are in decimal.
std::string describe(const ActionValue& value) { return std::visit(Describer{}, value); }

} // namespace ui
