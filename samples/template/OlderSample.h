// A filled proposal in the older template, for the repair of old documents: its store in
// "lblPrj_XML1", the year printed "200", form fields, labels and body text filled in.
#pragma once

#include "samples/template/ProposalTemplate.h"

namespace zarva::tmpl {

TemplateContent olderSampleContent();

// The sample's store, the XML between the markers of "lblPrj_XML1".
std::string olderSampleStore();

}  // namespace zarva::tmpl
