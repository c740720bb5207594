// Writes the sample proposal template, or a filled document of the older template, as a .docx
// protected for forms with the fixed document password.
#pragma once

#include "samples/template/LayoutWriter.h"

#include <string>
#include <vector>

namespace zarva::tmpl {

struct TemplateContent {
    TemplateValues values;          // initial texts by item name, and ":decade"
    std::vector<std::string> body;  // paragraphs of the body text (section 7); none in a fresh template
    std::string olderStore;         // not empty: the older template, its store in this caption of "lblPrj_XML1"
};

// The fresh template: every label a placeholder, the store empty, the year printed "201".
TemplateContent freshTemplateContent();

// Throws std::logic_error when the layout breaks the inventory, word::WordError when the file
// cannot be written.
void writeProposalTemplate(const std::string& path, const TemplateContent& content);

}  // namespace zarva::tmpl
