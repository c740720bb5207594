// An open word-processing document: the entry to its text, named items, protection and saving.
#pragma once

#include "platform/word/Bookmark.h"
#include "platform/word/EmbeddedControl.h"
#include "platform/word/FormField.h"
#include "platform/word/InlineShape.h"
#include "platform/word/Package.h"
#include "platform/word/Range.h"
#include "platform/word/Section.h"
#include "platform/word/Selection.h"
#include "platform/word/Shape.h"
#include "platform/word/Table.h"

#include <memory>
#include <string>

namespace word {

class DocumentCore;

class WordDocument {
public:
    // Protection types as the automation model numbers them.
    static constexpr int kNoProtection = -1;
    static constexpr int kAllowOnlyRevisions = 0;
    static constexpr int kAllowOnlyComments = 1;
    static constexpr int kAllowOnlyFormFields = 2;
    static constexpr int kReadOnly = 3;

    // Throws WordError(Io) when the file cannot be read, WordError(BadPackage) when it is not a
    // package, lacks its main part, holds malformed XML or passes the limits.
    static WordDocument open(const std::string& path, const PackageLimits& limits = {});
    // A document over a package made in memory; path is where save() writes (may be empty).
    static WordDocument fromPackage(Package package, const std::string& path = {});

    // The absolute path of the file; empty for a document never saved.
    std::string fullName() const;
    // Writes atomically: the file holds the old or the new document whatever happens.
    void save();
    void saveAs(const std::string& path);
    // Every handle taken from the document fails with WordError(Stale) afterwards.
    void close();

    Range content() const;
    Range range(long start, long end) const;
    // The selection of the document (the application's Selection while it is active).
    Selection selection() const;

    long bookmarkCount() const;
    bool bookmarkExists(const std::string& name) const;
    Bookmark bookmark(const std::string& name) const;  // throws WordError(NotFound)
    // Makes the bookmark span the range, moving it there when it exists already.
    Bookmark addBookmark(const std::string& name, const Range& range);

    long formFieldCount() const;
    FormField formField(long number) const;  // 1-based, document order
    FormField formField(const std::string& name) const;

    long sectionCount() const;
    Section section(long number) const;

    long tableCount() const;  // top-level tables
    Table table(long number) const;

    long shapeCount() const;  // floating shapes
    Shape shape(long number) const;

    long inlineShapeCount() const;
    InlineShape inlineShape(long number) const;

    // Embedded controls (named inline text boxes) as properties of the document.
    bool hasControl(const std::string& name) const;
    EmbeddedControl control(const std::string& name) const;  // throws WordError(NotFound)

    // Protects with the password hashed as the file format defines (an empty password sets no
    // hash). Without noReset the form fields go back to their defaults. Throws
    // WordError(Protected) when the document is protected already.
    void protect(int type, bool noReset, const std::string& password);
    // Lifts the protection; does nothing when there is none. A wrong password throws
    // WordError(WrongPassword) and leaves the protection in place.
    void unprotect(const std::string& password);
    int protectionType() const;

    Package& package();

private:
    explicit WordDocument(std::shared_ptr<DocumentCore> core);
    std::shared_ptr<DocumentCore> core_;
};

}  // namespace word
