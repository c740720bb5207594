// Look-ups and searches over the loaded code tables. None of them loads a table: a table that is
// not loaded reads as empty.
#pragma once

#include "data/OrganizationRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarva {

// What LookupCode compares the key with.
enum class LookupKind {
    Code = 1,     // the code field
    Name = 2,     // the name field
    TypeCode = 3, // the one-character type code (laboratories only)
};

// Finds the first record of table t whose code, name or type code equals the trimmed key, letter
// case of Latin letters ignored, and puts its trimmed fields into `fields`:
//   tables 1, 2, 4, 5, 6, 8, 9, 10, 13, 14, 18, 19: code, name;
//   table 3: code, name, type code, type name;
//   table 7: code, name, nature, province, address, postal code, affiliation, web address,
//            contact, fax, telephone, e-mail (fax before telephone);
//   table 21: code, name, cap1, cap2, cap3;   table 22: code, name, file;
//   tables 23, 24: their three fields, then two empty ones.
// Returns false and leaves `fields` unchanged when nothing matches, when the table is empty, for
// tables 11, 12, 15, 16, 17 and 20, for a number outside 1 to 24, and for TypeCode on any table
// but 3.
bool LookupCode(int t, std::vector<std::string>& fields, std::string_view key, LookupKind kind);

// Code-name items of every organisation (table 7); when the trimmed text is not empty, only the
// items that contain the text exactly as given (untrimmed, letter case significant).
std::vector<std::string> SearchOrganizations(std::string_view text);

// Copies the first organisation whose trimmed code equals the trimmed code, letter case ignored;
// returns false and leaves `record` unchanged when there is none.
bool GetOrganizationRecord(std::string_view code, OrganizationRecord& record);

// Code-name items of table 2 that contain the text; with all = false only those whose code has
// exactly three characters. An empty text finds nothing.
std::vector<std::string> SearchDisciplines(std::string_view text, bool all);

// Code-name items of table 19 that begin with the grant type's code.
std::vector<std::string> SubGrantTypes(std::string_view grantTypeCode);

// Names of table 20 whose code begins with the grant type's code.
std::vector<std::string> GrantNotes(std::string_view grantTypeCode);

// Code-name items of table 3 that contain the text (every item when the text is empty); when the
// type is one of "A" to "E", only laboratories of that type code.
std::vector<std::string> SearchLabs(std::string_view text, std::string_view type);

// Whether table 2 holds the code (trimmed, letter case ignored).
bool IsDisciplineCode(std::string_view code);

} // namespace zarva
