// ApplicationObject: the application's selection, which is the document's.
#include "platform/word/dispatch/ApplicationObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/SelectionObject.h"

namespace word::dispatch {

using com::DispatchArgs;

ApplicationObject::ApplicationObject(WordDocument document) : document_(std::move(document)) {}

const com::DispatchTable& ApplicationObject::dispatchTable()
{
    // Each read of Selection builds a new SelectionObject over the same document. The table itself
    // is built once, on first use, and shared by every instance.
    static const auto table = Members<ApplicationObject>().get(
        "Selection", [](ApplicationObject& self, DispatchArgs&) { return newObject<SelectionObject>(self.document_); });
    return table;
}

}  // namespace word::dispatch
