// Linear scans over the in-memory code tables.
#include "data/CodeLookup.h"

#include "data/CodeNameItem.h"
#include "data/CodeTables.h"
#include "data/Text.h"

#include <cstddef>
#include <optional>

namespace zarva {
namespace {

// Layout positions shared by the tables read here: code first, then name. Index 2 is the type code
// only in the laboratory layout.
constexpr std::size_t kCodeField = 0;
constexpr std::size_t kNameField = 1;
constexpr std::size_t kLabTypeField = 2;

// Which fields LookupCode hands back, in which order, and how many empty ones follow them.
struct LookupShape {
    // Indices into the layout's fields, in output order.
    std::vector<std::size_t> fields;
    // Number of empty strings appended after the fields.
    std::size_t emptyAfter = 0;
};

// Organisations list field 10 (fax) before field 9 (telephone), the reverse of the layout's order.
// Tables 23 and 24 give three fields plus two empty ones, five in all. Tables that are not listed,
// such as 11 and 20, give nullopt, so LookupCode fails for them.
std::optional<LookupShape> lookupShape(int t)
{
    switch (t) {
    case ctNationality: case ctDiscipline: case ctCountry: case ctTitle: case ctProvince:
    case ctOrgNature: case ctOrgAffiliation: case ctDegree: case ctLabType: case ctProjectNature:
    case ctGrantType: case ctSubGrantType:
        return LookupShape{{0, 1}};
    case ctLab:
        return LookupShape{{0, 1, 2, 3}};
    case ctOrganization:
        return LookupShape{{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11}};
    case ctGrantLimits:
        return LookupShape{{0, 1, 2, 3, 4}};
    case ctGrantOutline:
        return LookupShape{{0, 1, 2}};
    case ctResearchDirection: case ctKeyword:
        return LookupShape{{0, 1, 2}, 2};
    default:
        return std::nullopt;
    }
}

// Only A to Z change, so bytes of other scripts must match exactly.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// TypeCode is allowed only for ctLab, whose field 2 holds the type code. The final return covers a
// kind value outside the enum.
std::optional<std::size_t> keyField(int t, LookupKind kind)
{
    switch (kind) {
    case LookupKind::Code: return kCodeField;
    case LookupKind::Name: return kNameField;
    case LookupKind::TypeCode: return t == ctLab ? std::optional<std::size_t>(kLabTypeField) : std::nullopt;
    }
    return std::nullopt;
}

// Index of the first record whose field f equals the trimmed key, letter case ignored.
std::optional<std::size_t> findRecord(const CodeTable& table, std::size_t f, std::string_view key)
{
    // Only the key is trimmed here; the table fields were already trimmed when the table was
    // decoded.
    const std::string wanted = Trim(key);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (equalsIgnoringCase(table.field(i, f), wanted)) return i;
    return std::nullopt;
}

std::string itemOf(const CodeTable& table, std::size_t i)
{
    return codeNameItem(table.field(i, kCodeField), table.field(i, kNameField));
}

// Code-name items of the table's records that pass `keep`, in table order.
template <typename Keep>
std::vector<std::string> itemsWhere(int t, Keep keep)
{
    const CodeTable& table = codeTable(t);
    std::vector<std::string> items;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The item is built for every record, because `keep` may test the item text.
        std::string item = itemOf(table, i);
        if (keep(table, i, item)) items.push_back(std::move(item));
    }
    return items;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

} // namespace

bool LookupCode(int t, std::vector<std::string>& fields, std::string_view key, LookupKind kind)
{
    const std::optional<LookupShape> shape = isCodeTableNumber(t) ? lookupShape(t) : std::nullopt;
    const std::optional<std::size_t> f = keyField(t, kind);
    // The shape and the key field must both exist before the table is read.
    if (!shape || !f) return false;
    const CodeTable& table = codeTable(t);
    const std::optional<std::size_t> hit = findRecord(table, *f, key);
    if (!hit) return false;
    std::vector<std::string> found;
    for (const std::size_t field : shape->fields) found.emplace_back(table.field(*hit, field));
    // Pads with empty strings, so a keyword record gives its three fields plus two empty ones.
    // `fields` is replaced only after the result is complete.
    found.resize(found.size() + shape->emptyAfter);
    fields = std::move(found);
    return true;
}

std::vector<std::string> SearchOrganizations(std::string_view text)
{
    // The emptiness test uses the trimmed text, but the filter uses `text` untrimmed; for example,
    // " " lists every organisation.
    const bool all = Trim(text).empty();
    return itemsWhere(ctOrganization,
                      [&](const CodeTable&, std::size_t, const std::string& item) { return all || contains(item, text); });
}

bool GetOrganizationRecord(std::string_view code, OrganizationRecord& record)
{
    const CodeTable& table = codeTable(ctOrganization);
    const std::optional<std::size_t> hit = findRecord(table, kCodeField, code);
    if (!hit) return false;
    // Copies the raw bytes of the record, not its decoded fields.
    record = OrganizationRecord(std::string(table.rawRecord(*hit)));
    return true;
}

std::vector<std::string> SearchDisciplines(std::string_view text, bool all)
{
    // An empty text returns nothing before any scan, unlike SearchLabs, which lists everything.
    if (text.empty()) return {};
    return itemsWhere(ctDiscipline, [&](const CodeTable& table, std::size_t i, const std::string& item) {
        // Counts characters of the trimmed code field; with all = false, a code of two or four
        // characters is left out.
        return (all || characterCount(table.field(i, kCodeField)) == 3) && contains(item, text);
    });
}

std::vector<std::string> SubGrantTypes(std::string_view grantTypeCode)
{
    return itemsWhere(ctSubGrantType, [&](const CodeTable&, std::size_t, const std::string& item) {
        // The prefix test is on the whole "code:name" item, so an empty grantTypeCode keeps every
        // item.
        return item.starts_with(grantTypeCode);
    });
}

std::vector<std::string> GrantNotes(std::string_view grantTypeCode)
{
    const CodeTable& table = codeTable(ctGrantNote);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table.field(i, kCodeField).starts_with(grantTypeCode)) names.emplace_back(table.field(i, kNameField));
    return names;
}

std::vector<std::string> SearchLabs(std::string_view text, std::string_view type)
{
    // Filters only for a single character from A to E; any other type, including an empty one,
    // lists every laboratory. The comparison is exact, so letter case matters.
    const bool byType = type.size() == 1 && type[0] >= 'A' && type[0] <= 'E';
    return itemsWhere(ctLab, [&](const CodeTable& table, std::size_t i, const std::string& item) {
        return (!byType || table.field(i, kLabTypeField) == type) && contains(item, text);
    });
}

bool IsDisciplineCode(std::string_view code)
{
    // Compares the trimmed code with each code field, ignoring the case of Latin letters.
    return findRecord(codeTable(ctDiscipline), kCodeField, code).has_value();
}

} // namespace zarva
