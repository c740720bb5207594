// What the check-protection locks: every form field and the body sections.
#include "controller/CheckLocks.h"

#include "controller/CheckProtectNames.h"
#include "controller/StoreFormFields.h"
#include "platform/com/Dispatch.h"

#include <exception>

namespace zarva {

namespace {

template <typename Change>
void eachFormField(const com::Dispatch& document, Change change)
{
    const com::Dispatch fields = document.get("FormFields");
    for (long n = 1, count = fields.get("Count").toInt(); n <= count; ++n) {
        try {
            change(fields.call("item", {n}));
        } catch (const std::exception&) {
            // One field that refuses must not keep the others as they were.
        }
    }
}

} // namespace

void disableFormFields(const com::Dispatch& document)
{
    eachFormField(document, [](const com::Dispatch& field) { field.put("Enabled", false); });
}

void enableFormFields(const com::Dispatch& document)
{
    eachFormField(document, [](const com::Dispatch& field) {
        if (field.get("Range").get("HighlightColorIndex").toInt() != kStaysDisabledHighlight) field.put("Enabled", true);
    });
}

void protectBodySections(const com::Dispatch& document, bool protect)
{
    const com::Dispatch sections = document.get("Sections");
    for (long s = kBodySection, count = sections.get("Count").toInt(); s < count; ++s)
        sections.call("item", {s}).put("ProtectedForForms", protect);
}

} // namespace zarva
