// Protect: the project type the template's macros ask for.
#include "controller/Protect.h"

#include "data/Text.h"

#include <algorithm>
#include <string_view>

namespace zarva {

namespace {

// Grant types whose project type names the sub-type as well.
constexpr std::string_view kGrantTypesWithSubType[] = {"联合基金项目", "专项基金项目", "海外及港澳学者合作研究基金"};

} // namespace

std::string Protect::GetPjType(const com::Dispatch& document) const
{
    const std::string store = ReadXmlStore(document);
    const std::string grantType = trimmedValue("data/proposal@grant_type_id", store);
    if (std::ranges::find(kGrantTypesWithSubType, grantType) == std::end(kGrantTypesWithSubType))
        return grantType;
    return grantType + "-" + trimmedValue("data/proposal@sub_grant_type_id", store);
}

} // namespace zarva
