// The outline files of the grant types ("PrpTmp/<name>"): small .docx packages whose body is the
// writing outline that replaces the proposal's body text when the grant type changes.
#pragma once

#include <string>
#include <vector>

namespace zarva::tmpl {

struct OutlineFile {
    std::string file;                     // as code table 22 names it, e.g. "MS001.dat"
    std::vector<std::string> grantTypes;  // the project-type keys that use it, in table order
};

// The outline files named by the code-table source of table 22, each once, in table order.
// Throws std::runtime_error when the source cannot be read or a line lacks its file column.
std::vector<OutlineFile> readOutlineTable(const std::string& sourcePath);

// The outline's headings: the common ones, then those of its grant type.
std::vector<std::string> outlineHeadings(const OutlineFile& outline);

// Writes every outline file into folder (created when missing); returns how many.
std::size_t writeOutlineFiles(const std::string& sourcePath, const std::string& folder);

}  // namespace zarva::tmpl
