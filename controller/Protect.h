// Protect, the proposal-document controller: the store inside the document, rendering, template
// filling and repair.
#pragma once

#include "controller/NoPasswordPrompts.h"
#include "data/Document.h"
#include "platform/com/Dispatch.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarva {

// One instance per process serves every call of the automation object. It reaches the document
// only by late-bound calls on the dispatch object each operation is handed. Every change it makes
// to a document is bracketed: unprotected with FixedDocumentPassword, changed, protected again,
// also when the change fails (brackets nest, so an operation called inside another one does not
// protect the document under its caller's feet).
class Protect {
public:
    // Creation, in this order: the repair state cleared; XmlText := ReadXmlStore; DataFilePath :=
    // folder of the document's FullName + "Const2013.dat"; the pending list. A failing step skips
    // the rest and is shown (a validation error by its message, any other through ShowError at
    // "Protect.Create"); the controller exists all the same.
    explicit Protect(const com::Dispatch& document);
    Protect(const Protect&) = delete;
    Protect& operator=(const Protect&) = delete;

    // The whole proposal XML as last read from or written to the store.
    const std::string& xmlText() const { return XmlText; }

    // The XML in the caption of "lblPrj_XML", or the default store XML when the caption holds no
    // marker or nothing between the markers. A missing label raises.
    std::string ReadXmlStore(const com::Dispatch& document) const;
    // Sets that caption to the marked text (SetLabelCaption).
    void WriteXmlStore(const com::Dispatch& document, std::string_view text) const;

    // Counts the version in the bookmark "version" up ("1." + counter + "." + random 0…999, an
    // empty bookmark counting as "1.000.000"), writes it there and returns it. A version that does
    // not read as one is shown through ShowError at "Protect.UpdateVersion" and returned unchanged,
    // so the caller does not replace it with nothing.
    std::string UpdateVersion(const com::Dispatch& document);
    // The last `width` characters of twenty-one "0" followed by the decimal n (1000 → "000" for 3).
    static std::string FormatNum(int width, long long n);

    // The project type for the template's macros: the trimmed grant type of the store, followed by
    // "-" and the trimmed sub-type for the three grant types that have sub-types. Changes nothing.
    std::string GetPjType(const com::Dispatch& document) const;

    // Renderers: copy a record's values into the document's bookmarks, form fields, labels and
    // tables. They never change the store.

    // Position 1: the applicant organisation; 2–4: partner organisations 1–3. Reports nothing
    // itself: its errors go to the caller.
    void writeOrgToWord(const com::Dispatch& document, std::string_view record, int position);
    // Position 1: the principal investigator; 2–10: the members' table rows. Errors are shown (a
    // validation error by its message, any other through ShowError at "Protect.writePersonToWord")
    // and end the render; nothing is raised.
    void writePersonToWord(const com::Dispatch& document, std::string_view record, int position);
    // Errors are shown through ShowError at "Protect.writeProposalToWord"; nothing is raised.
    void writeProposalToWord(const com::Dispatch& document, std::string_view record);
    // The cover page from the whole store. Errors are shown through ShowError at
    // "Protect.writeFirstPageContent" and raised again.
    void writeFirstPageContent(const com::Dispatch& document, std::string_view store);
    // Empties the cover page. Errors are shown at "Protect.writeBlankFirstPage" and raised again.
    void writeBlankFirstPage(const com::Dispatch& document);
    // A member's row, values as read: mode 1 gives the ten texts of the detail table (name, date of
    // birth, gender, title, degree, organisation, telephone, e-mail, task, months), mode 2 the four
    // of the check table (name, organisation, task, months); any other mode nothing.
    std::vector<std::string> GetMemberTableRow(std::string_view record, int mode) const;

    // Fills a fresh template from `xml`: writes the store, renders every record, restores the form
    // fields, and after GetRepairXML moves the older document's body text across. The document is
    // protected again whatever happens; errors are raised to the caller, which then discards the
    // controller. A text that is not one XML document is refused before anything is changed.
    bool initDoc(std::string_view xml, const com::Dispatch& document);
    // Collects the XML of an older or damaged document together with its form-field values and
    // budget, and remembers its body text for the next initDoc. The document's store is not written.
    std::string GetRepairXML(const com::Dispatch& document);
    // As ReadXmlStore, falling back to "lblPrj_XML1" (whose failures are ignored) and then to the
    // default store XML.
    std::string ReadRepairXmlStore(const com::Dispatch& document) const;
    // Preloads the code tables a fresh template needs; stops silently at the first failure.
    void LoadCodeTables() const;
    // Budget form fields "budget" + n and "bgt_desc" + n from child n - 1 of "data/prp_budgets".
    void FillBudgetFields(std::string_view xml, const com::Dispatch& document) const;

    // Check-and-protect and its state display.

    // The dialogs that ask for passwords; until given, every prompt reads as cancelled. The
    // prompts must outlive the controller.
    void setPasswordPrompts(PasswordPrompts& prompts) { prompts_ = &prompts; }
    // The check-protect button: lifts the check-protection when it is on, else runs the check
    // pass; saves the document after an unprotect and after a successful check.
    void ClickButton(const com::Dispatch& document);
    // The caption of "CmdProtecBB" is not "检查保护"; a caption that cannot be read is shown at
    // "Protect.isCheckProtected" and counts as checked.
    bool isCheckProtected(const com::Dispatch& document);
    // Validates the whole proposal, stopping at the first fault with its message and the cursor
    // on the faulty field, then asks for a password and locks the document. Returns
    // kCheckProtected, kCheckCancelled (no password given) or kCheckFailed.
    int CheckAndProtected(const com::Dispatch& document);
    // Asks for the password (the applicant's or MasterPassword) and lifts the check-protection.
    void UnProtect(const com::Dispatch& document);
    // Both protect buttons' caption; errors are shown at "Protect.SetCaptionCmd".
    void SetCaptionCmd(const com::Dispatch& document, std::string_view text);
    // Shows or hides the tip text box, with `text` in red when it is not empty.
    void ShowHideTip(const com::Dispatch& document, bool show, std::string_view text);
    // The tip text's colour: red when visible, white otherwise.
    static void ShowHip(const com::Dispatch& shape, bool visible);
    // Printing hides the buttons and placeholders; false gives back the screen look.
    void ForPrint(const com::Dispatch& document, bool printing);
    // Shrinks the member labels and writes their names beside them as text, or undoes that.
    void ForPrintMemberLabels(const com::Dispatch& document, bool printing);
    // "ffdMmb_TotalNo" := the sum of the six head-count fields when all are whole numbers.
    void RecountMembers(const com::Dispatch& document);

private:
    class Bracket;

    int checkAndProtect(const com::Dispatch& document);
    void lockForPrint(const com::Dispatch& document, std::string_view password);
    void unlock(const com::Dispatch& document);

    void create(const com::Dispatch& document);
    void writePrincipalInvestigator(const com::Dispatch& document, std::string_view record);
    void writeMemberRows(const com::Dispatch& document, std::string_view record, int position);
    void writeFormFields(std::string_view xml, const com::Dispatch& document) const;
    void moveRepairBody(const com::Dispatch& document) const;
    void addPending(std::string_view name, std::string_view value);
    void writePending(const com::Dispatch& document);
    std::string value(std::string_view path, std::string_view record) const;
    std::string trimmedValue(std::string_view path, std::string_view record) const;

    std::string XmlText;
    Document document_;
    // The shared list of pending bookmark writes (also the cover-page list).
    std::vector<std::string> pending_;
    int bracketDepth_ = 0;

    // The repair state: set by GetRepairXML, used by initDoc, cleared only by a new controller.
    bool repairFlag_ = false;
    com::Dispatch repairSourceDocument_;
    com::Dispatch repairBodyRange_;

    PasswordPrompts* prompts_ = &noPasswordPrompts();
};

} // namespace zarva
