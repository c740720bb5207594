// FindObject, the search of the selection: Execute with its replace arguments.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class FindObject : public WordObject<FindObject> {
public:
    explicit FindObject(WordDocument document);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
};

}  // namespace word::dispatch
