// The state every handle of one open document shares: package, main part, index, selection.
#pragma once

#include "platform/word/BodyIndex.h"
#include "platform/word/EditableBody.h"
#include "platform/word/Package.h"
#include "platform/word/PasswordMemo.h"

#include <memory>
#include <string>

namespace word {

class DocumentCore : public EditableBody {
public:
    DocumentCore(Package package, std::string path);

    Package package;
    std::string path;
    std::string mainPartName;
    pugi::xml_node body;
    long selectionStart = 0, selectionEnd = 0;
    bool closed = false;
    // The protection password this document last checked or set, for the unprotect/protect bracket.
    PasswordMemo passwordMemo;

    // Throws WordError(Stale) once the document is closed.
    void requireOpen() const;
    // The index of the current main text, built on first use after a change.
    const BodyIndex& index() override;
    // Every edit of the main part ends here: the part is saved again and the index rebuilt.
    void contentChanged() override;

    // w:settings of the settings part, created (with its relationship and content type) if missing.
    pugi::xml_node settings();
    // The related part with that relationship type, created from rootXml (with relationship and
    // content type) when missing. Returns the part name.
    std::string ensureRelatedPart(const std::string& typeSuffix, const std::string& fileName,
                                  const std::string& contentType, const std::string& rootXml);
    // Adds a relationship from the main part and returns its fresh id.
    std::string addRelationship(const std::string& type, const std::string& target, bool external);
    void settingsChanged();

    // The drawing whose frame is `id`; throws WordError(Stale) when it is gone.
    const DrawingEntry& drawing(const void* id);
    // Throws WordError(Protected) when the drawing lies where the document forbids edits.
    void requireEditableDrawing(const void* id);

    // w:documentProtection of the settings, or null; never creates anything.
    pugi::xml_node protection();
    bool protectedForForms();
    // Throws WordError(Protected) when the document is protected for forms and [start, end)
    // touches a protected section outside the result of an enabled form field.
    void requireEditable(long start, long end);

    // The part the main part relates to with a relationship type ending in typeSuffix
    // ("/styles", "/numbering"); empty when there is none.
    std::string relatedPart(const std::string& typeSuffix);

private:
    std::string settingsPartName_;
    std::unique_ptr<BodyIndex> index_;
};

}  // namespace word
