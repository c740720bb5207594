// TablesObject: the top-level tables of the document or of a range.
#include "platform/word/dispatch/TablesObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/TableObject.h"

namespace word::dispatch {

using com::DispatchArgs;

TablesObject::TablesObject(WordDocument document, std::optional<Range> within)
    : document_(std::move(document)), within_(std::move(within))
{
}

const com::DispatchTable& TablesObject::dispatchTable()
{
    static const auto table = Members<TablesObject>()
        .get("Count", [](TablesObject& self, DispatchArgs&) {
            // When within_ is set, both Count and Item go to the range. Numbers then count the
            // range's tables, not the document's. Unlike ShapesObject, a range's tables can be
            // listed as well as counted.
            return self.within_ ? self.within_->tableCount() : self.document_.tableCount();
        })
        .call("Item", 1, 1, [](TablesObject& self, DispatchArgs& args) {
            // The number is read once and sent to whichever source within_ selects. Out-of-range
            // numbers are left for that source to reject.
            const long number = args.integer(0);
            return newObject<TableObject>(self.document_,
                                          self.within_ ? self.within_->table(number) : self.document_.table(number));
        });
    return table;
}

}  // namespace word::dispatch
