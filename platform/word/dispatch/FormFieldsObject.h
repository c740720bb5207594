// FormFieldsObject, the document's form fields by 1-based number or by name.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class FormFieldsObject : public WordObject<FormFieldsObject> {
public:
    explicit FormFieldsObject(WordDocument document);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
};

}  // namespace word::dispatch
