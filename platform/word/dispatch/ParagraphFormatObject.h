// ParagraphFormatObject, the paragraph format of a range: LineSpacingRule.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

namespace word::dispatch {

class ParagraphFormatObject : public WordObject<ParagraphFormatObject> {
public:
    explicit ParagraphFormatObject(Range range);
    static const com::DispatchTable& dispatchTable();

private:
    Range range_;
};

}  // namespace word::dispatch
