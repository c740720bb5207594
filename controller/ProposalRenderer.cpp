// Protect: rendering the project record into the document.
#include "controller/Protect.h"

#include "controller/CodeNames.h"
#include "controller/ProtectBracket.h"
#include "data/CodeTables.h"
#include "data/DataFilePath.h"
#include "data/DateParsing.h"
#include "data/ErrorDisplay.h"
#include "data/TFileOperation.h"
#include "data/Text.h"

namespace zarva {

namespace {

constexpr int kGrantTypeWidth = 27;

// A discipline code as "code:name", or the code alone when table 2 does not know it.
std::string disciplineText(const std::string& code)
{
    const auto name = nameOfCode(ctDiscipline, code);
    return name ? code + ":" + *name : code;
}

// "number:name\type" (or "name\type" without a number); empty when no laboratory is chosen.
// The type table is not among those preloaded for a fresh template, so it is loaded here; a
// missing data file leaves the type blank, as an unknown type does.
std::string laboratoryText(const std::string& number, const std::string& name, const std::string& typeCode)
{
    try {
        ensureTableLoaded(DataFilePath(), ctLabType);
    } catch (const std::exception&) {
        // Shown as an unknown type.
    }
    const std::string type = nameOfCode(ctLabType, typeCode).value_or(" ");
    const std::string text = (number.empty() ? name : number + ":" + name) + "\\" + type;
    return characterCount(text) < 3 ? std::string() : text;
}

struct YearAndMonth {
    std::string year;
    std::string month;
};

YearAndMonth yearAndMonth(const std::string& date)
{
    if (!IsValidDate(date)) return {};
    const DateParts parts = ParseDate(date);
    return {std::to_string(parts.year), std::to_string(parts.month)};
}

} // namespace

void Protect::writeProposalToWord(const com::Dispatch& document, std::string_view record)
{
    try {
        const Bracket bracket(*this, document);
        pending_.clear();
        const std::string title = value("proposal@ctitle", record);
        document_.SetLabelCaption(document.get("lblDtl_ppsCName"), title);
        addPending("bmkchk_ppsCTitle", title);

        const std::string grantType = value("proposal@grant_type_id", record);
        addPending("bmkDtl_ppsHelpType", grantType);
        document_.SetBookmarkTextPadded(document, "bmkchk_ppsHelpType", kGrantTypeWidth, grantType);
        const std::string subType = value("proposal@sub_grant_type_id", record);
        addPending("bmkDtl_ppsSecondtypenote", subType);
        addPending("bmkchk_ppsSecondtypenote", subType);
        const std::string note = value("proposal@grant_description", record);
        addPending("bmkDtl_ppsAccessorynote", note);
        addPending("bmkchk_ppsAccessorynote", note);

        addPending("bmkDtl_ppsDisno1", disciplineText(trimmedValue("proposal@dis_no1", record)));
        addPending("bmkDtl_ppsDisno2", disciplineText(trimmedValue("proposal@dis_no2", record)));
        addPending("bmkDtl_ppslabno1",
                   laboratoryText(trimmedValue("proposal@lab_no", record), trimmedValue("proposal@lab_name", record),
                                  trimmedValue("proposal@lab_type", record)));

        const YearAndMonth start = yearAndMonth(trimmedValue("proposal@commence_date", record));
        addPending("bmkDtl_ppsStartYear", start.year);
        addPending("bmkDtl_ppsStartMonth", start.month);
        const YearAndMonth end = yearAndMonth(trimmedValue("proposal@completion_date", record));
        addPending("bmkDtl_ppsEndYear", end.year);
        addPending("bmkDtl_ppsEndMonth", end.month);

        addPending("ffdDtl_ppsCKeyWords", trimmedValue("proposal@ckeywords", record));
        addPending("ffdDtl_ppsEKeyWords", trimmedValue("proposal@ekeywords", record));
        addPending("bmkchk_ppsETitle", value("proposal@etitle", record));
        writePending(document);
    } catch (const std::exception& error) {
        ShowError(error, "Protect.writeProposalToWord");
    }
}

} // namespace zarva
