// SectionsObject: sections by 1-based number.
#include "platform/word/dispatch/SectionsObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/SectionObject.h"

namespace word::dispatch {

using com::DispatchArgs;

SectionsObject::SectionsObject(WordDocument document) : document_(std::move(document)) {}

const com::DispatchTable& SectionsObject::dispatchTable()
{
    static const auto table = Members<SectionsObject>()
        .get("Count", [](SectionsObject& self, DispatchArgs&) { return self.document_.sectionCount(); })
        .call("Item", 1, 1, [](SectionsObject& self, DispatchArgs& args) {
            // Item takes exactly one argument, so Item() fails with DISP_E_BADPARAMCOUNT before
            // this runs. The number goes to document_.section unchecked here; a NotFound from
            // there reaches the caller as DISP_E_BADINDEX.
            return newObject<SectionObject>(self.document_, self.document_.section(args.integer(0)));
        });
    return table;
}

}  // namespace word::dispatch
