// Protect: rendering a team member's record into the document.
#include "controller/Protect.h"

#include "controller/CodeNames.h"
#include "controller/ProtectBracket.h"
#include "data/CodeTables.h"
#include "data/DateParsing.h"
#include "data/EValidException.h"
#include "data/ErrorDisplay.h"
#include "data/SplitDelimited.h"
#include "data/Text.h"

#include <stdexcept>

namespace zarva {

namespace {

// Width handed to SetBookmarkTextPadded for the applicant's name on the check page; the label
// caption and the printed bookmark get the name unpadded.
constexpr int kInvestigatorNameWidth = 27;

// The year and month of a date of birth, as plain numbers; both empty for a text of 4 characters
// or fewer. Nothing when the text is longer but no date.
std::optional<std::pair<std::string, std::string>> birthYearAndMonth(const std::string& dob)
{
    // A text such as "" or "1980" gives two empty strings, so the year and month bookmarks are
    // blanked instead of the render being stopped.
    if (characterCount(dob) <= 4) return std::pair<std::string, std::string>{};
    try {
        const DateParts date = ParseDate(dob);
        return std::pair{std::to_string(date.year), std::to_string(date.month)};
    } catch (const EValidException&) {
        return std::nullopt;
    }
}

// The country name of an item "code:name".
std::string countryName(std::string_view countryCodeName)
{
    // For an item "x:y:z" the result is "y"; an item without a colon raises, which
    // writePersonToWord reports through ShowError.
    const std::vector<std::string> items = SplitDelimited(countryCodeName, U':');
    if (items.size() < 2)
        throw std::invalid_argument("国家或地区没有名称部分：" + std::string(countryCodeName));
    return items[1];
}

} // namespace

void Protect::writePersonToWord(const com::Dispatch& document, std::string_view record, int position)
{
    // Positions outside 1–10 are ignored without any message.
    if (position < 1 || position > 10) return;
    try {
        // Declared inside the try, so the document is protected again before any error is shown.
        const Bracket bracket(*this, document);
        if (position == 1)
            writePrincipalInvestigator(document, record);
        else
            writeMemberRows(document, record, position);
    } catch (const EValidException& error) {
        ShowValidMessage(error);
    } catch (const std::exception& error) {
        ShowError(error, "Protect.writePersonToWord");
    }
}

void Protect::writePrincipalInvestigator(const com::Dispatch& document, std::string_view record)
{
    // The pending list is shared with other renderers; stale entries would otherwise be written
    // into this record's bookmarks.
    pending_.clear();
    const std::string name = value("investigator/person@cname", record);
    document_.SetLabelCaption(document.get("lblDtl_AppCName"), name);
    document_.SetBookmarkTextPadded(document, "bmkchk_AppCName", kInvestigatorNameWidth, name);
    addPending("bkmPrt_AppCName", name);
    addPending("bmkDtl_Appgender", genderText(value("investigator/person@gender", record)));

    const auto birth = birthYearAndMonth(trimmedValue("investigator/person@dob", record));
    // A bad date of birth returns before writePending, so the queued name and gender are dropped
    // too, while the label and check-page name already written stay.
    if (!birth) {
        ShowText("错误:Protect.ShowAddMemberDlg\\出生日期格式错误.");
        return;
    }
    addPending("bmkDtl_AppBirthYear", birth->first);
    addPending("bmkDtl_AppBirthMonth", birth->second);

    const std::string ethnicity = trimmedValue("investigator@ethnicity", record);
    // An unknown ethnicity code is written as the code itself; unknown title and degree codes are
    // written as empty text.
    addPending("bmkDtl_AppNation", nameOfCode(ctNationality, ethnicity).value_or(ethnicity));
    addPending("bmkDtl_AppProf", nameOfCode(ctTitle, value("investigator/person@prof_title", record)).value_or(""));
    addPending("bmkDtl_AppDegree", nameOfCode(ctDegree, value("investigator@degree_type", record)).value_or(""));

    addPending("bmkDtl_AppSpecialty", value("investigator@work_industry", record));
    addPending("bmkDtl_AppTel", value("investigator/person@tel_work", record));
    addPending("bmkDtl_AppEmail", value("investigator/person@email", record));
    addPending("bmkDtl_AppFax", value("investigator/person@fax", record));
    addPending("bmkDtl_AppAddress", value("investigator/person@address", record));
    // A country item with no name part raises here, which also skips every write still queued.
    addPending("bmkDtl_AppCountryCode", countryName(value("investigator@country_code_name", record)));

    std::string organisation = value("investigator/person@org_code", record);
    const std::string department = trimmedValue("investigator/person@unit_code", record);
    // Organisation "A" with department "B" gives "A/B"; an empty department leaves "A" alone.
    if (!department.empty()) organisation += "/" + department;
    addPending("bmkDtl_AppOrgName", organisation);
    addPending("bmkDtl_AppDuration", value("investigator@duration", record));
    writePending(document);
}

void Protect::writeMemberRows(const com::Dispatch& document, std::string_view record, int position)
{
    // Position 3 gives the names "lblMmb_CName3" and "bkmPrt_MmbCName3"; the check table takes the
    // same position as its row argument.
    const std::string n = std::to_string(position);
    const std::vector<std::string> detail = GetMemberTableRow(record, 1);
    // detail[0] exists because mode 1 returns ten texts; the label shows the name trimmed, the
    // table untrimmed.
    document_.SetLabelCaption(document.get("lblMmb_CName" + n), Trim(detail[0]));
    document_.SetMemberTable(document, "bkmPrt_MmbCName" + n, 1, position, detail);
    document_.SetMemberTable(document, "tblchk_MemberCheck", 2, position, GetMemberTableRow(record, 2));
}

std::vector<std::string> Protect::GetMemberTableRow(std::string_view record, int mode) const
{
    if (mode == 1) {
        // Values are untrimmed; code lookups fall back to empty text, and the date of birth is
        // copied as stored.
        return {value("investigator/person@cname", record),
                value("investigator/person@dob", record),
                genderText(value("investigator/person@gender", record)),
                nameOfCode(ctTitle, value("investigator/person@prof_title", record)).value_or(""),
                nameOfCode(ctDegree, value("investigator@degree_type", record)).value_or(""),
                value("investigator/person@org_code", record),
                value("investigator/person@tel_work", record),
                value("investigator/person@email", record),
                value("investigator@role_description", record),
                value("investigator@duration", record)};
    }
    if (mode == 2) {
        return {value("investigator/person@cname", record), value("investigator/person@org_code", record),
                value("investigator@role_description", record), value("investigator@duration", record)};
    }
    // writeMemberRows asks only for modes 1 and 2.
    return {};
}

} // namespace zarva
