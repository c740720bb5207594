// Protect: the cover page, written from the whole store at check-protection and emptied again.
#include "controller/Protect.h"

#include "controller/ProtectBracket.h"
#include "data/ErrorDisplay.h"
#include "data/Text.h"

#include <array>

namespace zarva {

namespace {

constexpr int kCoverFieldWidth = 16;
constexpr std::string_view kInvestigator = "data/investigators/investigator/person@";
constexpr std::string_view kOrganization = "data/organizations/organization@";

// Joins a prefix and an attribute, e.g. path(kOrganization, "tel") gives
// "data/organizations/organization@tel".
std::string path(std::string_view element, std::string_view attribute)
{
    return std::string(element) + std::string(attribute);
}

// The cover-page bookmarks that the pending list empties again.
constexpr std::array<std::string_view, 14> kBlankedBookmarks{
    "bmkPrj_DisNoName",  "bmkPrj_helptype",     "bmkPrj_secondtypenote", "bmkPrj_accessorynote",
    "bmkPrj_ctitle",     "bmkPrj_Tel",          "bmkPrj_commaddress",    "bmkPrj_Email",
    "bmkPrj_orgname",    "bmkPrj_OrgTel",       "bmkDtl_ppsReqamt",      "bmkDtl_ppsReqamtTitle",
    "bmkDtl_ppsResearch", "bmkDtl_Research_direction"};

} // namespace

void Protect::writeFirstPageContent(const com::Dispatch& document, std::string_view store)
{
    // Failures are shown with the method name and rethrown so the caller stops too.
    try {
        const Bracket bracket(*this, document);
        // pending_ is shared with the other renderers, so it is cleared before this list is built.
        pending_.clear();
        addPending("bmkPrj_DisNoName", trimmedValue("data/proposal@dis_no1", store));
        addPending("bmkPrj_helptype", trimmedValue("data/proposal@grant_type_id", store));
        addPending("bmkPrj_secondtypenote", trimmedValue("data/proposal@sub_grant_type_id", store));
        addPending("bmkPrj_accessorynote", trimmedValue("data/proposal@grant_description", store));
        const std::string title = trimmedValue("data/proposal@ctitle", store);
        addPending("bmkPrj_ctitle", title);
        addPending("bmkPrj_ctitle", title);
        // Padded bookmarks are written at once, not through the pending list.
        document_.SetBookmarkTextPadded(document, "bmkPrj_cname", kCoverFieldWidth,
                                        value(path(kInvestigator, "cname"), store));
        addPending("bmkPrj_Tel", value(path(kInvestigator, "tel_work"), store));
        addPending("bmkPrj_commaddress", value(path(kInvestigator, "address"), store));
        document_.SetBookmarkTextPadded(document, "bmkPrj_postalcode", kCoverFieldWidth,
                                        value(path(kInvestigator, "zip_code"), store));
        addPending("bmkPrj_Email", value(path(kInvestigator, "email"), store));
        addPending("bmkPrj_orgname", value(path(kOrganization, "cname"), store));
        addPending("bmkPrj_OrgTel", value(path(kOrganization, "tel"), store));
        // The unit is appended even when the amount is empty.
        addPending("bmkDtl_ppsReqamt", trimmedValue("data/proposal@requested_amount", store) + "万元");
        const std::string direction = trimmedValue("data/proposal@Research_direction", store);
        if (!direction.empty()) {
            // Only the text after the first colon is shown, e.g. "A01:xyz" becomes "xyz"; text
            // without a colon is shown whole.
            const std::size_t colon = direction.find(':');
            addPending("bmkDtl_Research_direction", colon == std::string::npos ? direction : direction.substr(colon + 1));
            // The title is filled only when there is a direction; otherwise neither bookmark is
            // written here.
            addPending("bmkDtl_ppsResearch", "研究方向");
        }
        addPending("bmkDtl_ppsReqamtTitle", "申请经费");
        // All collected bookmarks are written in one pass while the bracket is held.
        writePending(document);
    } catch (const std::exception& error) {
        ShowError(error, "Protect.writeFirstPageContent");
        throw;
    }
}

void Protect::writeBlankFirstPage(const com::Dispatch& document)
{
    try {
        const Bracket bracket(*this, document);
        pending_.clear();
        // Each bookmark of kBlankedBookmarks is emptied, the direction and amount titles included.
        for (const std::string_view bookmark : kBlankedBookmarks) addPending(bookmark, "");
        writePending(document);
        // The padded bookmarks are emptied after the pending write, with the same width they were
        // written with.
        document_.SetBookmarkTextPadded(document, "bmkPrj_cname", kCoverFieldWidth, "");
        document_.SetBookmarkTextPadded(document, "bmkPrj_postalcode", kCoverFieldWidth, "");
    } catch (const std::exception& error) {
        ShowError(error, "Protect.writeBlankFirstPage");
        throw;
    }
}

} // namespace zarva
