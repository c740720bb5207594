// ParagraphFormatObject: the line spacing rule of a range's paragraphs.
#include "platform/word/dispatch/ParagraphFormatObject.h"

#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

ParagraphFormatObject::ParagraphFormatObject(Range range) : range_(std::move(range)) {}

const com::DispatchTable& ParagraphFormatObject::dispatchTable()
{
    // Only a putter is registered for LineSpacingRule. The assigned value is converted by
    // valueInteger and handed to the range with no range check at this level.
    static const auto table = Members<ParagraphFormatObject>().put(
        "LineSpacingRule",
        [](ParagraphFormatObject& self, DispatchArgs& args) { self.range_.setLineSpacingRule(args.valueInteger()); });
    return table;
}

}  // namespace word::dispatch
