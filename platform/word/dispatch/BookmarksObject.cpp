// BookmarksObject: bookmarks found, tested and (re)spanned by name.
#include "platform/word/dispatch/BookmarksObject.h"

#include "platform/word/dispatch/BookmarkObject.h"
#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/RangeSource.h"

namespace word::dispatch {

using com::DispatchArgs;

BookmarksObject::BookmarksObject(WordDocument document) : document_(std::move(document)) {}

const com::DispatchTable& BookmarksObject::dispatchTable()
{
    // Item takes only a name, as text, and a name that does not exist is left to
    // `document_.bookmark` to report. Exists answers the same question without throwing here.
    static const auto table = Members<BookmarksObject>()
        .get("Count", [](BookmarksObject& self, DispatchArgs&) { return self.document_.bookmarkCount(); })
        .call("Item", 1, 1, [](BookmarksObject& self, DispatchArgs& args) {
            return newObject<BookmarkObject>(self.document_, self.document_.bookmark(args.text(0)));
        })
        .call("Exists", 1, 1,
              [](BookmarksObject& self, DispatchArgs& args) { return self.document_.bookmarkExists(args.text(0)); })
        // Without a range the bookmark spans the selection, as typing a bookmark name would.
        .call("Add", 1, 2, [](BookmarksObject& self, DispatchArgs& args) {
            // When given, argument 1 is turned into a range by rangeArgument. Otherwise the
            // selection's range is read at the moment of the call, not when the object was made.
            const Range where = args.has(1) ? rangeArgument(args, 1) : self.document_.selection().range();
            // The returned object wraps whatever bookmark addBookmark produces for this name and
            // range.
            return newObject<BookmarkObject>(self.document_, self.document_.addBookmark(args.text(0), where));
        });
    return table;
}

}  // namespace word::dispatch
