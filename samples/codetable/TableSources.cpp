// Finding and parsing the per-table source files.
#include "samples/codetable/TableSources.h"

#include "data/CodeTables.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

namespace zarva {
namespace {

namespace fs = std::filesystem;

// The table number a source's name starts with, or 0 when the name is not a source's.
int tableOfName(const std::string& name)
{
    // "01-nationality.tsv" gives 1 and "25-x.tsv" gives 25, which is left for the caller's range
    // check; "7-x.tsv" and "01-" give 0.
    if (name.size() < 4 || name[2] != '-' || !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1])))
        return 0;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t begin = 0;
    // Every tab ends a field, so "a\t\tb" gives three fields with an empty middle one, and a line
    // without tabs is one field; addRecord judges the count.
    for (std::size_t tab; (tab = line.find('\t', begin)) != std::string::npos; begin = tab + 1)
        fields.push_back(line.substr(begin, tab - begin));
    fields.push_back(line.substr(begin));
    return fields;
}

void dropLineEnd(std::string& line)
{
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

void dropByteOrderMark(std::string& line)
{
    if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
}

} // namespace

std::vector<TableSource> findTableSources(const std::string& folder)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) throw SourceError(folder + ": " + error.message());
    std::map<int, std::string> found;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Files with other extensions are skipped, but a .tsv without a valid table number is an
        // error.
        if (entry.path().extension() != ".tsv") continue;
        const int t = tableOfName(name);
        if (!isCodeTableNumber(t))
            throw SourceError(entry.path().string() + ": a source's name begins with its table number, 01 to 24");
        // A second source for a table fails, naming both files; the map also keeps the sources in
        // table order.
        if (!found.emplace(t, entry.path().string()).second)
            throw SourceError(entry.path().string() + ": table " + std::to_string(t) + " already has the source " +
                              found[t]);
    }
    std::vector<TableSource> sources;
    for (int t = 1; t <= kCodeTableCount; ++t) {
        const auto it = found.find(t);
        if (it == found.end())
            throw SourceError(folder + ": no source for table " + std::to_string(t) + " (" + tableLayout(t).name + ")");
        sources.push_back({t, it->second});
    }
    return sources;
}

void readTableSource(const TableSource& source, CodeTableWriter& writer)
{
    // Binary mode keeps the carriage return of CRLF lines for dropLineEnd to strip, so CRLF and LF
    // sources read alike.
    std::ifstream in(source.path, std::ios::binary);
    if (!in) throw SourceError(source.path + ": cannot be read");
    std::string line;
    // Every physical line is counted, skipped ones too, so the line numbers in error messages
    // match the file.
    for (int number = 1; std::getline(in, line); ++number) {
        dropLineEnd(line);
        // The mark is dropped before the empty and comment checks, so a first comment line that
        // carries it is still skipped.
        if (number == 1) dropByteOrderMark(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            writer.addRecord(source.table, splitTabs(line));
        } catch (const FieldError& e) {
            throw SourceError(source.path + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    // End of file also stops getline, so only bad() tells a failed read from a finished one.
    if (in.bad()) throw SourceError(source.path + ": cannot be read");
}

} // namespace zarva
