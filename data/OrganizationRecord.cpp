// Field access on an organisation record through the organisation table's layout.
#include "data/OrganizationRecord.h"

#include "data/CodeTables.h"

namespace zarva {

std::string OrganizationRecord::field(Field f) const
{
    return fieldText(raw_, tableLayout(ctOrganization).fields.at(static_cast<std::size_t>(f)));
}

} // namespace zarva
