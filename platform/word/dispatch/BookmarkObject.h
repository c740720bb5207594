// BookmarkObject, one bookmark: its Range, Name and Delete.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class BookmarkObject : public WordObject<BookmarkObject> {
public:
    BookmarkObject(WordDocument document, Bookmark bookmark);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    Bookmark bookmark_;
};

}  // namespace word::dispatch
