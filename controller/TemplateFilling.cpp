// Protect: filling a fresh template from a proposal's XML.
#include "controller/Protect.h"

#include "controller/FixedDocumentPassword.h"
#include "controller/ProtectBracket.h"
#include "controller/StoreFormFields.h"
#include "data/DataFilePath.h"
#include "data/DateParsing.h"
#include "data/EValidException.h"
#include "data/TFileOperation.h"
#include "data/Text.h"
#include "data/XmlText.h"

namespace zarva {

namespace {

// Arguments for the selection's GoTo in moveRepairBody: go to a section, counted absolutely, so
// the third argument kBodySection names the section itself.
constexpr int kGoToSection = 0;
constexpr int kGoToAbsolute = 1;

// Parses only to check the text, and the parsed document is dropped. A failure throws
// EValidException with kValidationFailed and the whole text, before initDoc changes anything in
// Word.
void requireXml(std::string_view xml)
{
    pugi::xml_document doc;
    if (!parseXml(doc, xml)) throw EValidException("无法加载xml串" + std::string(xml), kValidationFailed);
}

} // namespace

// Checks the XML before anything is written. Inside one Bracket it then writes the store, the
// proposal record, each organisation and each investigator, the first page, the version bookmark,
// the form fields and the budget. With repairFlag_ set, moveRepairBody runs last, after everything
// else is filled, and the source document is protected again both on return and before a rethrow.
// Failures leave as exceptions, so the result is always true.
bool Protect::initDoc(std::string_view xml, const com::Dispatch& document)
{
    requireXml(xml);
    LoadCodeTables();
    try {
        const Bracket bracket(*this, document);
        WriteXmlStore(document, xml);

        std::string record;
        document_.GetChildXml(xml, "data", record, 0);
        // When no proposal record comes back, only the proposal part is skipped; organisations and
        // investigators are still written.
        if (!record.empty()) writeProposalToWord(document, record);
        for (std::size_t i = 0, n = document_.ChildCount(xml, "data/organizations"); i < n; ++i) {
            document_.GetChildXml(xml, "data/organizations", record, i);
            // Child indices start at 0, while the Word-side numbering starts at 1, so the first
            // organisation is written as 1.
            writeOrgToWord(document, record, static_cast<int>(i) + 1);
        }
        for (std::size_t j = 0, n = document_.ChildCount(xml, "data/investigators"); j < n; ++j) {
            document_.GetChildXml(xml, "data/investigators", record, j);
            writePersonToWord(document, record, static_cast<int>(j) + 1);
        }
        writeFirstPageContent(document, xml);

        const std::string version = trimmedValue("data/proposal@version", xml);
        // An empty version attribute leaves the template's version bookmark as it is.
        if (!version.empty()) document_.SetBookmarkText(document, "version", version);
        writeFormFields(xml, document);
        FillBudgetFields(xml, document);
        if (repairFlag_) moveRepairBody(document);
    } catch (...) {
        // Makes the same protect call as the normal path, so the source ends protected whether or
        // not filling failed.
        if (repairFlag_) document_.ProtectDocument(repairSourceDocument_, FixedDocumentPassword);
        throw;
    }
    if (repairFlag_) document_.ProtectDocument(repairSourceDocument_, FixedDocumentPassword);
    return true;
}

// Date fields are written only for a date that IsValidDate accepts. The year field takes the last
// digit only, so 2007 gives "7". A year outside 1000 to 9999 skips that field, but month and day
// are still written as plain numbers, such as "3". Each of the 12 kStoreFormFields then gets its
// proposal attribute, trimmed. This includes the keyword fields, which are only filled here.
void Protect::writeFormFields(std::string_view xml, const com::Dispatch& document) const
{
    const std::string submitted = trimmedValue("data/proposal@submit_date", xml);
    if (IsValidDate(submitted)) {
        const DateParts date = ParseDate(submitted);
        if (date.year >= 1000 && date.year <= 9999)
            document_.SetFormFieldResult(document, kSubmitYearField, std::to_string(date.year % 10));
        document_.SetFormFieldResult(document, kSubmitMonthField, std::to_string(date.month));
        document_.SetFormFieldResult(document, kSubmitDayField, std::to_string(date.day));
    }
    for (const StoreFormField& field : kStoreFormFields)
        document_.SetFormFieldResult(document, field.formField,
                                     trimmedValue("data/proposal@" + std::string(field.attribute), xml));
}

void Protect::FillBudgetFields(std::string_view xml, const com::Dispatch& document) const
{
    std::string record;
    // Record k fills budget{k+1} and bgt_desc{k+1}, so the third record goes to budget3 and
    // bgt_desc3. This runs after writeFormFields, so a 21st record overwrites the requested_amount
    // written to budget21.
    for (std::size_t k = 0, n = document_.ChildCount(xml, "data/prp_budgets"); k < n; ++k) {
        document_.GetChildXml(xml, "data/prp_budgets", record, k);
        const std::string n1 = std::to_string(k + 1);
        document_.SetFormFieldResult(document, "budget" + n1, trimmedValue("prp_budget@amount", record));
        document_.SetFormFieldResult(document, "bgt_desc" + n1, trimmedValue("prp_budget@remark", record));
    }
}

// The namespace qualifier makes this call the free function with the data file path, not this
// member again.
void Protect::LoadCodeTables() const { zarva::LoadCodeTables(DataFilePath()); }

// The older document's body text, with its formatting, replaces section 7 of the new one through
// the clipboard.
void Protect::moveRepairBody(const com::Dispatch& document) const
{
    // The source range is copied while the source is still unprotected, and only then is the
    // source protected. The target's section is selected and typed over before the target is
    // unprotected for the paste.
    repairBodyRange_.call("Copy");
    document_.ProtectDocument(repairSourceDocument_, FixedDocumentPassword);
    document.get("Sections").call("item", {kBodySection}).get("Range").call("Select");
    const com::Dispatch selection = document.get("Application").get("Selection");
    // Typing over the selected section replaces its old text with a single space, so the paste
    // does not add to the old text.
    selection.call("TypeText", {" "});
    selection.call("GoTo", {kGoToSection, kGoToAbsolute, kBodySection});
    document_.UnprotectDocument(document, FixedDocumentPassword);
    // The paste goes into the section's own range, after the target has been unprotected.
    document.get("Sections").call("item", {kBodySection}).get("Range").call("Paste");
}

} // namespace zarva
