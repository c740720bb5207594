// BookmarksObject, the document's bookmarks: Item, Exists, Add and Count.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class BookmarksObject : public WordObject<BookmarksObject> {
public:
    explicit BookmarksObject(WordDocument document);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
};

}  // namespace word::dispatch
