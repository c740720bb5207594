// SectionsObject, the document's sections by 1-based number.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class SectionsObject : public WordObject<SectionsObject> {
public:
    explicit SectionsObject(WordDocument document);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
};

}  // namespace word::dispatch
