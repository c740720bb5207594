// The state every handle of one open document shares: package, main part, index, selection.
#pragma once

#include "platform/word/BodyIndex.h"
#include "platform/word/Package.h"

#include <memory>
#include <string>

namespace word {

class DocumentCore {
public:
    DocumentCore(Package package, std::string path);

    Package package;
    std::string path;
    std::string mainPartName;
    pugi::xml_node body;
    long selectionStart = 0, selectionEnd = 0;
    bool closed = false;

    // Throws WordError(Stale) once the document is closed.
    void requireOpen() const;
    // The index of the current main text, built on first use after a change.
    const BodyIndex& index();
    // Every edit of the main part ends here: the part is saved again and the index rebuilt.
    void contentChanged();

    // w:settings of the settings part, created (with its relationship and content type) if missing.
    pugi::xml_node settings();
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

private:
    std::string relatedPart(const std::string& typeSuffix);
    std::string settingsPartName_;
    std::unique_ptr<BodyIndex> index_;
};

}  // namespace word
