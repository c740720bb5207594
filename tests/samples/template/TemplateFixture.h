// Shared fixtures of the template tests: the generated files, written once into a temporary
// folder, and where a named item of a document stands.
#pragma once

#include "platform/word/WordDocument.h"
#include "samples/template/OlderSample.h"
#include "samples/template/OutlineFiles.h"
#include "samples/template/ProposalTemplate.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace zarva::tmpl::test {

// Writes the template, the older sample and the outline files once, on the first get(), into one
// temporary folder that lives until the program ends. Every test reads the same files, so a
// changed document is saved under another name (as rendered.docx is) rather than over these.
class GeneratedFiles {
public:
    static const GeneratedFiles& get() {
        static const GeneratedFiles files;
        return files;
    }

    std::string folder() const { return folder_.path().string(); }
    std::string templatePath() const { return folder_.file("ProposalTemplate.docx"); }
    std::string olderPath() const { return folder_.file("OldProposal.docx"); }
    std::string outlineFolder() const { return folder_.file("PrpTmp"); }

private:
    // folder_ is built before this body runs, so the path getters already point into the new
    // folder.
    GeneratedFiles() {
        writeProposalTemplate(templatePath(), freshTemplateContent());
        writeProposalTemplate(olderPath(), olderSampleContent());
        writeOutlineFiles(SAMPLE_OUTLINE_TABLE, outlineFolder());
    }
    zarva::test::TempFolder folder_;
};

// Where the item starts in the main text; nothing when the document lacks it.
inline std::optional<long> positionOf(const word::WordDocument& document, const TemplateItem& item) {
    // Bookmarks are looked up by name. Form fields, and labels or buttons, are found by scanning
    // their 1-based lists and taking the first whose name matches.
    switch (item.kind) {
    case ItemKind::Bookmark:
        if (!document.bookmarkExists(item.name)) return std::nullopt;
        return document.bookmark(item.name).range().start();
    case ItemKind::FormField:
        for (long n = 1; n <= document.formFieldCount(); ++n)
            if (document.formField(n).name() == item.name) return document.formField(n).range().start();
        return std::nullopt;
    case ItemKind::Label:
    case ItemKind::Button:
        for (long n = 1; n <= document.inlineShapeCount(); ++n)
            if (document.inlineShape(n).control().name() == item.name) return document.inlineShape(n).range().start();
        return std::nullopt;
    }
    return std::nullopt;
}

// Returns the 1-based number of the section whose half-open range [start, end) holds position, or
// 0 when none does. For example, a section spanning 10 to 20 holds 10 but not 20.
inline long sectionAt(const word::WordDocument& document, long position) {
    for (long s = 1; s <= document.sectionCount(); ++s) {
        word::Range range = document.section(s).range();
        if (position >= range.start() && position < range.end()) return s;
    }
    return 0;
}

inline bool within(long position, const word::Range& range) {
    return position >= range.start() && position < range.end();
}

}  // namespace zarva::tmpl::test
