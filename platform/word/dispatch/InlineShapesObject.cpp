// InlineShapesObject: the inline shapes of the document or of a range, by 1-based number.
#include "platform/word/dispatch/InlineShapesObject.h"

#include "platform/word/dispatch/InlineShapeObject.h"
#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

namespace {

// The n-th inline shape of the document that stands inside the range.
InlineShape inlineShapeWithin(const WordDocument& document, const Range& within, long number)
{
    // Shapes are walked in document order, counting those whose start lies in [start, end) of the
    // range. A range 10..20 holds a shape starting at 10 but not one starting at 20. A number of 0
    // or less, or one above the count, never matches, so the call throws NotFound.
    long seen = 0;
    for (long i = 1; i <= document.inlineShapeCount(); ++i) {
        InlineShape shape = document.inlineShape(i);
        const long at = shape.range().start();
        if (at >= within.start() && at < within.end() && ++seen == number)
            return shape;
    }
    throw WordError(WordError::Kind::NotFound, "the range holds no inline shape " + std::to_string(number));
}

}  // namespace

// An empty within_ stands for the whole document.
InlineShapesObject::InlineShapesObject(WordDocument document, std::optional<Range> within)
    : document_(std::move(document)), within_(std::move(within))
{
}

const com::DispatchTable& InlineShapesObject::dispatchTable()
{
    static const auto table = Members<InlineShapesObject>()
        .get("Count", [](InlineShapesObject& self, DispatchArgs&) {
            // Count comes from Range::inlineShapeCount, while Item scans here. The two agree only
            // while that count uses the same start-within-range test.
            return self.within_ ? self.within_->inlineShapeCount() : self.document_.inlineShapeCount();
        })
        .call("Item", 1, 1, [](InlineShapesObject& self, DispatchArgs& args) {
            const long number = args.integer(0);
            // Without a range, the number goes straight to the document, so numbers run over every
            // inline shape.
            return newObject<InlineShapeObject>(self.document_, self.within_
                                                                    ? inlineShapeWithin(self.document_, *self.within_, number)
                                                                    : self.document_.inlineShape(number));
        });
    return table;
}

}  // namespace word::dispatch
