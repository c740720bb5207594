// The 24 process-wide code tables of the data file and the record layout of each.
#pragma once

#include "data/CodeTable.h"

namespace zarva {

// Table numbers as the data file's directory counts them. Tables 11, 12 and 17 are present in
// the file but carry nothing the system reads.
enum CodeTableNumber : int {
    ctNationality = 1,
    ctDiscipline = 2,
    ctLab = 3,
    ctCountry = 4,
    ctTitle = 5,
    ctProvince = 6,
    ctOrganization = 7,
    ctOrgNature = 8,
    ctOrgAffiliation = 9,
    ctDegree = 10,
    ctLabType = 13,
    ctProjectNature = 14,
    ctScienceDept = 15,
    ctIdType = 16,
    ctGrantType = 18,
    ctSubGrantType = 19,
    ctGrantNote = 20,
    ctGrantLimits = 21,
    ctGrantOutline = 22,
    ctResearchDirection = 23,
    ctKeyword = 24,
};

inline constexpr int kCodeTableCount = 24;

inline bool isCodeTableNumber(int t) { return t >= 1 && t <= kCodeTableCount; }

// Layout of table t; std::out_of_range for a number outside 1 to 24.
const TableLayout& tableLayout(int t);

// The process-wide array of table t: empty until loaded, then kept for the life of the process.
// std::out_of_range for a number outside 1 to 24.
CodeTable& codeTable(int t);

// Empties every table, as at process start (tests start from here).
void resetCodeTables();

} // namespace zarva
