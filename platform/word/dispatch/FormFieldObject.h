// FormFieldObject, one form field: Result, Enabled, Select and the Range that carries its highlight.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class FormFieldObject : public WordObject<FormFieldObject> {
public:
    FormFieldObject(WordDocument document, FormField field);
    static const com::DispatchTable& dispatchTable();

private:
    WordDocument document_;
    FormField field_;
};

}  // namespace word::dispatch
