// The make-template command: the sample template, the older template's sample document and the
// outline files of the grant types.
#include "samples/template/TemplateCommand.h"

#include "samples/template/OlderSample.h"
#include "samples/template/OutlineFiles.h"
#include "samples/template/ProposalTemplate.h"

#include <exception>
#include <ostream>

namespace zarva::tmpl {

namespace {

// Printed to err whenever parse fails.
const char* const kUsage =
    "usage: make-template OUT.docx [--old OLD.docx] [--outlines DIR --outline-table TSV]\n";

// An empty string means the option was not given. parse relies on this both to reject a repeated
// option and to check the option pair.
struct Request {
    std::string templatePath, olderPath, outlineFolder, outlineTable;
};

// Each option takes the next argument as its value unchecked, so that value may start with "--".
// Any other "--" argument fails, as does a second bare path. For example, ["a.docx", "--outlines",
// "d"] fails because --outline-table is missing, while "--old" given last fails because no value
// follows.
bool parse(const std::vector<std::string>& args, Request& request) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string* target = arg == "--old"             ? &request.olderPath
                              : arg == "--outlines"      ? &request.outlineFolder
                              : arg == "--outline-table" ? &request.outlineTable
                                                         : nullptr;
        if (target) {
            if (++i == args.size() || !target->empty()) return false;
            *target = args[i];
        } else if (arg.rfind("--", 0) == 0 || !request.templatePath.empty()) {
            return false;
        } else {
            request.templatePath = arg;
        }
    }
    return !request.templatePath.empty() && request.outlineFolder.empty() == request.outlineTable.empty();
}

}  // namespace

// Files are written in order: template, then older sample, then outlines. A later failure returns
// 1 but leaves the earlier files on disk. A bad command line returns 2 before anything is written.
int runMakeTemplate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Request request;
    if (!parse(args, request)) {
        err << kUsage;
        return 2;
    }
    try {
        writeProposalTemplate(request.templatePath, freshTemplateContent());
        out << "wrote " << request.templatePath << "\n";
        if (!request.olderPath.empty()) {
            writeProposalTemplate(request.olderPath, olderSampleContent());
            out << "wrote " << request.olderPath << "\n";
        }
        if (!request.outlineFolder.empty()) {
            std::size_t count = writeOutlineFiles(request.outlineTable, request.outlineFolder);
            out << "wrote " << count << " outline files into " << request.outlineFolder << "\n";
        }
    } catch (const std::exception& e) {
        err << "make-template: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace zarva::tmpl
