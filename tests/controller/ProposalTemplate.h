// Fixtures of the controller tests: a proposal template made with the builder, opened as a late-bound
// document beside the sample data file, and the calls that read back what the controller wrote.
#pragma once

#include "platform/com/Dispatch.h"
#include "platform/word/Package.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <map>
#include <string>

namespace zarva::test {

// A fresh folder holding the sample data file as "Const2013.dat"; removed with the object.
class ProposalFolder {
public:
    ProposalFolder();

    std::string file(const std::string& name) const { return folder_.file(name); }

private:
    TempFolder folder_;
};

// What differs between the fresh template and a document of the older template.
struct TemplateOptions {
    std::string storeCaption;       // caption of "lblPrj_XML"
    bool olderStoreLabel = false;   // has "lblPrj_XML1"
    std::string olderStoreCaption;  // its caption
    std::string bodyText = "撰写提纲：请在此填写正文。";
    std::map<std::string, std::string> formFieldResults; // by field name; others are empty
};

// A template with every bookmark, form field, label and table the controller writes, in
// eight sections (the seventh holds the body text), protected for forms with the fixed password.
word::Package proposalTemplate(const TemplateOptions& options = {});
void saveProposalTemplate(const std::string& path, const TemplateOptions& options = {});

// A document over a copy of the package, saved to `path` when asked, as its late-bound object.
com::Dispatch openDocument(const word::Package& package, const std::string& path);

// Opens a saved document as its late-bound document object.
com::Dispatch openDocument(const std::string& path);

// The sample proposal shipped in samples/proposals.
std::string sampleProposal();

// Read-backs, texts exactly as the document holds them (a cell's without its end-of-cell mark).
std::string bookmarkText(const com::Dispatch& document, const std::string& name);
std::string formFieldResult(const com::Dispatch& document, const std::string& name);
std::string caption(const com::Dispatch& document, const std::string& control);
std::string cellText(const com::Dispatch& document, const std::string& bookmark, int row, int column);
std::string sectionText(const com::Dispatch& document, int section);
bool isProtected(const com::Dispatch& document);

} // namespace zarva::test
