// SectionObject: whether a section is protected for forms, and its range.
#include "platform/word/dispatch/SectionObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/RangeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

// The document is kept with the section because the Range property needs both to build a
// RangeObject.
SectionObject::SectionObject(WordDocument document, Section section)
    : document_(std::move(document)), section_(std::move(section))
{
}

const com::DispatchTable& SectionObject::dispatchTable()
{
    // ProtectedForForms reads the section's flag and sets it from the value converted by
    // valueBoolean. Range returns a new RangeObject without a form field, so HighlightColorIndex
    // on that range fails with E_INVALIDARG.
    static const auto table = Members<SectionObject>()
        .getPut("ProtectedForForms", [](SectionObject& self, DispatchArgs&) { return self.section_.protectedForForms(); },
                [](SectionObject& self, DispatchArgs& args) { self.section_.setProtectedForForms(args.valueBoolean()); })
        .get("Range",
             [](SectionObject& self, DispatchArgs&) { return newObject<RangeObject>(self.document_, self.section_.range()); });
    return table;
}

}  // namespace word::dispatch
