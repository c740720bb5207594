// BookmarkObject: a bookmark's range, name and removal.
#include "platform/word/dispatch/BookmarkObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/RangeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

BookmarkObject::BookmarkObject(WordDocument document, Bookmark bookmark)
    : document_(std::move(document)), bookmark_(std::move(bookmark))
{
}

const com::DispatchTable& BookmarkObject::dispatchTable()
{
    // Each read of Range wraps the bookmark's current range in a new RangeObject. Delete takes no
    // arguments and calls remove on the held bookmark. What later reads of this object return then
    // is up to Bookmark.
    static const auto table = Members<BookmarkObject>()
        .get("Name", [](BookmarkObject& self, DispatchArgs&) { return self.bookmark_.name(); })
        .get("Range",
             [](BookmarkObject& self, DispatchArgs&) { return newObject<RangeObject>(self.document_, self.bookmark_.range()); })
        .call("Delete", 0, 0, [](BookmarkObject& self, DispatchArgs&) { self.bookmark_.remove(); });
    return table;
}

}  // namespace word::dispatch
