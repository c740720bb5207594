// Protect: rendering an organisation record into the document.
#include "controller/Protect.h"

#include "controller/ProtectBracket.h"

#include <array>

namespace zarva {

namespace {

// Partner organisation slots 2–4: their name label and code bookmark.
struct PartnerPlaces {
    std::string_view label;
    std::string_view codeBookmark;
};

// Indexed by position − 2, so position 2 takes the first entry and 4 the last.
constexpr std::array<PartnerPlaces, 3> kPartners{{
    {"lblDtl_CoOrgCName1", "bmkDtl_CoOrgCode1"},
    {"lblDtl_CoOrgCName2", "bmkDtl_CoOrgCode2"},
    {"lblDtl_CoOrgCName3", "bmkDtl_CoOrgCode3"},
}};

} // namespace

void Protect::writeOrgToWord(const com::Dispatch& document, std::string_view record, int position)
{
    // Positions outside 1 to 4 are ignored before the bracket is taken.
    if (position < 1 || position > 4) return;
    const Bracket bracket(*this, document);
    pending_.clear();
    // Position 1 is the applicant's own organisation with its full contact details; partners get
    // only name and code.
    if (position == 1) {
        // Paths are relative to the record text, whose root is organization.
        const std::string name = value("organization@cname", record);
        // The label caption is set at once while the bookmarks go through the pending list.
        document_.SetLabelCaption(document.get("lblDtl_thisOrgCName"), name);
        addPending("bmkchk_thisOrgCName", name);
        addPending("bmkDtl_thisOrgOrgCode", value("organization@org_no", record));
        addPending("bmkDtl_thisOrgLinkman", value("organization@contact", record));
        addPending("bmkDtl_thisOrgEmail", value("organization@email", record));
        addPending("bmkDtl_thisOrghttp", value("organization@http", record));
        addPending("bmkDtl_thisOrgtel", value("organization@tel", record));
    } else {
        const PartnerPlaces& places = kPartners[static_cast<std::size_t>(position - 2)];
        document_.SetLabelCaption(document.get(places.label), value("organization@cname", record));
        addPending(places.codeBookmark, value("organization@org_no", record));
    }
    // Writes the bookmarks collected by either branch.
    writePending(document);
}

} // namespace zarva
