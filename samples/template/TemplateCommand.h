// The make-template command: the sample template, the older template's sample document and the
// outline files of the grant types.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zarva::tmpl {

// make-template OUT.docx [--old OLD.docx] [--outlines DIR --outline-table TSV]
// Returns 0 when every file was written, 1 when one could not be, 2 for a wrong command line.
int runMakeTemplate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zarva::tmpl
