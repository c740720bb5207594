// SectionObject, one section: ProtectedForForms and its Range.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class SectionObject : public WordObject<SectionObject> {
public:
    SectionObject(WordDocument document, Section section);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    Section section_;
};

}  // namespace word::dispatch
