// Record layouts of the data file's tables and the process-wide arrays that hold them.
#include "data/CodeTables.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace zarva {
namespace {

// The name field follows the code directly, so the record size is their sum; for example,
// ctDiscipline's 13 and 60 give 73-byte records.
TableLayout codeAndName(int number, const char* name, std::size_t codeWidth, std::size_t nameWidth)
{
    return {number, name, codeWidth + nameWidth, {{"code", 0, codeWidth}, {"name", codeWidth, nameWidth}}};
}

// Keeps only the record size, so assign still checks for whole records while there are no fields
// to decode.
TableLayout unread(int number, std::size_t recordSize) { return {number, "unused", recordSize, {}}; }

// Built once, on first use. Array position is the table number minus 1. In each layout, the field
// offsets run in order and end at the record size; for example, the organisation e-mail field ends
// at 251 + 42 = 293.
const std::array<TableLayout, kCodeTableCount>& layouts()
{
    static const std::array<TableLayout, kCodeTableCount> all = {
        codeAndName(1, "ctNationality", 2, 12),
        codeAndName(2, "ctDiscipline", 13, 60),
        TableLayout{3, "ctLab", 113,
                    {{"code", 0, 12}, {"name", 12, 50}, {"type code", 62, 1}, {"type name", 63, 50}}},
        codeAndName(4, "ctCountry", 3, 30),
        codeAndName(5, "ctTitle", 3, 20),
        codeAndName(6, "ctProvince", 2, 8),
        TableLayout{7, "ctOrganization", 293,
                    {{"code", 0, 8}, {"name", 8, 60}, {"nature code", 68, 1}, {"province", 69, 6},
                     {"address", 75, 50}, {"postal code", 125, 6}, {"affiliation code", 131, 10},
                     {"web address", 141, 46}, {"contact", 187, 6}, {"telephone", 193, 38},
                     {"fax", 231, 20}, {"e-mail", 251, 42}}},
        codeAndName(8, "ctOrgNature", 1, 20),
        codeAndName(9, "ctOrgAffiliation", 4, 40),
        codeAndName(10, "ctDegree", 1, 10),
        unread(11, 21),
        unread(12, 3),
        codeAndName(13, "ctLabType", 1, 20),
        codeAndName(14, "ctProjectNature", 1, 20),
        codeAndName(15, "ctScienceDept", 3, 40),
        codeAndName(16, "ctIdType", 1, 20),
        unread(17, 21),
        codeAndName(18, "ctGrantType", 6, 100),
        codeAndName(19, "ctSubGrantType", 6, 100),
        codeAndName(20, "ctGrantNote", 6, 100),
        TableLayout{21, "ctGrantLimits", 112,
                    {{"code", 0, 6}, {"name", 6, 100}, {"cap1", 106, 2}, {"cap2", 108, 2}, {"cap3", 110, 2}}},
        TableLayout{22, "ctGrantOutline", 115, {{"code", 0, 6}, {"name", 6, 100}, {"file", 106, 9}}},
        TableLayout{23, "ctResearchDirection", 73,
                    {{"discipline code", 0, 13}, {"direction name", 13, 50}, {"direction code", 63, 10}}},
        TableLayout{24, "ctKeyword", 63, {{"direction code", 0, 13}, {"keyword", 13, 40}, {"rank", 53, 10}}},
    };
    return all;
}

// Maps 1 to 24 onto 0 to 23. Any other number throws std::out_of_range, which tableLayout and
// codeTable pass on.
std::size_t indexOf(int t)
{
    if (!isCodeTableNumber(t))
        throw std::out_of_range("no code table " + std::to_string(t) + " (tables are 1 to 24)");
    return static_cast<std::size_t>(t - 1);
}

// Expands to one CodeTable per index, each pointing at the layout of the same index. CodeTable has
// no default constructor, so the array is built element by element.
template <std::size_t... I>
std::array<CodeTable, kCodeTableCount> makeTables(std::index_sequence<I...>)
{
    return {CodeTable(layouts()[I])...};
}

std::array<CodeTable, kCodeTableCount>& tables()
{
    // A single static shared by every caller for the whole process. layouts() is built first,
    // during this initialisation, so the layout pointers outlive no table.
    static std::array<CodeTable, kCodeTableCount> all = makeTables(std::make_index_sequence<kCodeTableCount>());
    return all;
}

} // namespace

const TableLayout& tableLayout(int t) { return layouts()[indexOf(t)]; }

CodeTable& codeTable(int t) { return tables()[indexOf(t)]; }

// Empties every table but keeps its layout, so after this every lookup sees empty tables until
// they are loaded again.
void resetCodeTables()
{
    for (CodeTable& table : tables()) table.clear();
}

} // namespace zarva
