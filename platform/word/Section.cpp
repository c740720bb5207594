// A section of the main text, by its 1-based number.
#include "platform/word/Section.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/Range.h"
#include "platform/word/WordError.h"
#include "platform/word/Xml.h"

namespace word {

namespace {

// Looks the section up in the current index on every call, so a handle outlives edits; a number
// below 1 or above the section count throws Stale, e.g. number 3 in a two-section document.
const SectionEntry& entryOf(DocumentCore& core, long number) {
    const BodyIndex& x = core.index();
    if (number < 1 || number > static_cast<long>(x.sections.size()))
        throw WordError(WordError::Kind::Stale, "the document has no section " + std::to_string(number));
    return x.sections[static_cast<std::size_t>(number - 1)];
}

}  // namespace

Section::Section(std::shared_ptr<DocumentCore> core, long number) : core_(std::move(core)), number_(number) {}

bool Section::protectedForForms() const {
    // Reads the w:formProt child of the section's properties; the second argument to xml::onOff is
    // the answer when the element is absent.
    return xml::onOff(entryOf(*core_, number_).properties.child("w:formProt"), true);
}

void Section::setProtectedForForms(bool value) {
    pugi::xml_node properties = entryOf(*core_, number_).properties;
    // The lookup above runs first, so a number past the last section reports Stale before the
    // document's protection is checked.
    if (core_->protectedForForms())
        throw WordError(WordError::Kind::Protected, "the document is protected: sections cannot be changed");
    // When the entry has no properties node, a w:sectPr is appended at the end of the body, where
    // body-level section properties sit.
    if (!properties) properties = core_->body.append_child("w:sectPr");
    // The list names the elements that must come before w:formProt in schema order, so the flag is
    // placed after whichever of them exist.
    pugi::xml_node flag = xml::ensureOrderedChild(
        properties, "w:formProt",
        {"w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type", "w:pgSz", "w:pgMar",
         "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols"});
    xml::setAttribute(flag, "w:val", value ? "1" : "0");
    // Reports the XML change to the core so that later lookups do not use the index built before
    // the write.
    core_->contentChanged();
}

// The range takes the section's bounds at the time of the call; later edits are caught by the
// range's own checks.
Range Section::range() const {
    const SectionEntry& entry = entryOf(*core_, number_);
    return Range(core_, entry.start, entry.end);
}

}  // namespace word
