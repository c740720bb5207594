// ApplicationObject, the application around a document: its Selection.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class ApplicationObject : public WordObject<ApplicationObject> {
public:
    explicit ApplicationObject(WordDocument document);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
};

}  // namespace word::dispatch
