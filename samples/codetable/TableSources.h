// The readable sources of the data file: one tab-separated UTF-8 file per table.
#pragma once

#include "samples/codetable/CodeTableWriter.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace zarva {

// A source that cannot be used; the message starts with the file (and line) at fault.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TableSource {
    int table;
    std::string path;
};

// The source of every table 1 to 24 in `folder`, in table order. A source is named after its
// table's two-digit number, a hyphen and anything, ending in ".tsv" ("01-nationality.tsv");
// other files are not sources. Every table needs exactly one source.
std::vector<TableSource> findTableSources(const std::string& folder);

// Adds the records of one source to the writer. A line holds a record's fields in layout order,
// separated by tabs; empty lines and lines starting with "#" are skipped.
void readTableSource(const TableSource& source, CodeTableWriter& writer);

} // namespace zarva
