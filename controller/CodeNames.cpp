// Display names of the codes the store keeps, from the loaded code tables.
#include "controller/CodeNames.h"

#include "data/CodeLookup.h"
#include "data/Text.h"

#include <vector>

namespace zarva {

std::optional<std::string> nameOfCode(int t, std::string_view code)
{
    std::vector<std::string> fields;
    if (!LookupCode(t, fields, code, LookupKind::Code) || fields.size() < 2) return std::nullopt;
    return fields[1];
}

std::string genderText(std::string_view gender)
{
    const std::string code = Trim(gender);
    if (code == "M") return "男";
    if (code == "F") return "女";
    return {};
}

} // namespace zarva
