// Fixture of the check-protection tests: a copy of the sample template filled with the sample
// proposal, its controller with scripted password prompts, and what the tests read back.
#include "tests/controller/FilledProposal.h"

#include "controller/FixedDocumentPassword.h"
#include "controller/StoreCaption.h"
#include "data/Document.h"
#include "data/Text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zarva::test {

namespace {

// Filling takes a while; it is done once and copied for every test.
const std::string& filledSample()
{
    // The folder is static so that it outlives every test that copies filled.docx.
    static const ProposalFolder folder;
    // Runs once per process. It throws if the fill fails or shows any message, so every test
    // starts from a filled document with no reports.
    static const std::string path = [] {
        const std::string file = folder.file("filled.docx");
        std::filesystem::copy_file(SAMPLE_TEMPLATE, file);
        const MessageRecorder messages;
        const com::Dispatch document = openDocument(file);
        Protect controller(document);
        if (!controller.initDoc(sampleProposal(), document) || !messages.texts().empty())
            throw std::runtime_error("the sample proposal does not fill the sample template");
        // Saved so that each copy made in the constructor carries the fill.
        document.call("Save");
        return file;
    }();
    return path;
}

com::Dispatch formField(const com::Dispatch& document, const std::string& name)
{
    return document.get("FormFields").call("Item", {name});
}

} // namespace

// Each fixture works on its own copy. The prompts are connected here so that tests can queue
// answers before clicking.
FilledProposal::FilledProposal() : path(folder.file("proposal.docx"))
{
    std::filesystem::copy_file(filledSample(), path);
    document = openDocument(path);
    controller = std::make_unique<Protect>(document);
    controller->setPasswordPrompts(prompts);
}

void FilledProposal::setField(const std::string& name, const std::string& value)
{
    // The document is unprotected only for the write and protected again, so each helper leaves it
    // protected, as the code under test expects.
    document.call("UnProtect", {FixedDocumentPassword});
    formField(document, name).put("Result", value);
    document.call("Protect", {2, true, FixedDocumentPassword});
}

void FilledProposal::setCaption(const std::string& control, const std::string& caption)
{
    document.call("UnProtect", {FixedDocumentPassword});
    document.get(control).put("Caption", caption);
    document.call("Protect", {2, true, FixedDocumentPassword});
}

void FilledProposal::setSectionProtected(int section, bool protect)
{
    document.call("UnProtect", {FixedDocumentPassword});
    document.get("Sections").call("item", {section}).put("ProtectedForForms", protect);
    document.call("Protect", {2, true, FixedDocumentPassword});
}

// The store is the caption of lblPrj_XML. It is turned back into XML, queried by path, and the
// value is trimmed.
std::string FilledProposal::stored(const std::string& path) const
{
    return Trim(Document().GetAttrVal(path, xmlOfStoreCaption(caption(document, "lblPrj_XML"))));
}

bool FilledProposal::fieldEnabled(const std::string& name) const
{
    return formField(document, name).get("Enabled").toBool();
}

bool FilledProposal::sectionProtected(int section) const
{
    return document.get("Sections").call("item", {section}).get("ProtectedForForms").toBool();
}

long FilledProposal::cursor() const { return document.get("Application").get("Selection").get("Start").toInt(); }

bool FilledProposal::cursorIn(const std::string& field) const
{
    const com::Dispatch range = formField(document, field).get("Range");
    // The bounds are inclusive, so a cursor at either end of the field counts as inside it.
    return cursor() >= range.get("Start").toInt() && cursor() <= range.get("End").toInt();
}

long FilledProposal::sectionStart(int section) const
{
    return document.get("Sections").call("item", {section}).get("Range").get("Start").toInt();
}

// The file's raw bytes. Tests compare them before and after a click to tell whether a save
// happened.
std::string FilledProposal::savedBytes() const
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Queues the password and requires success. It then clears the messages and prompts, so assertions
// see only what follows.
void FilledProposal::checkProtect(const std::string& password)
{
    prompts.newPasswords.push_back(password);
    ASSERT_EQ(controller->CheckAndProtected(document), 1) << ::testing::PrintToString(messages.texts());
    messages.shown.clear();
    prompts.asked.clear();
}

std::string repeated(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

} // namespace zarva::test
