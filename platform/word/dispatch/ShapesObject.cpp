// ShapesObject: floating shapes by 1-based number or by name; a range's shapes are only counted.
#include "platform/word/dispatch/ShapesObject.h"

#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/ShapeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

namespace {

// Searches by 1-based number and returns the first shape whose name matches exactly, so with
// duplicate names the lowest-numbered one wins. No match throws NotFound, which reaches the caller
// as DISP_E_BADINDEX.
Shape shapeNamed(const WordDocument& document, const std::string& name)
{
    for (long number = 1; number <= document.shapeCount(); ++number)
        if (Shape shape = document.shape(number); shape.name() == name)
            return shape;
    throw WordError(WordError::Kind::NotFound, "the document has no shape \"" + name + "\"");
}

}  // namespace

ShapesObject::ShapesObject(WordDocument document, std::optional<Range> within)
    : document_(std::move(document)), within_(std::move(within))
{
}

const com::DispatchTable& ShapesObject::dispatchTable()
{
    static const auto table = Members<ShapesObject>()
        .get("Count", [](ShapesObject& self, DispatchArgs&) {
            // With a range, the count comes from the range itself rather than from the document's
            // full list.
            return self.within_ ? self.within_->shapeCount() : self.document_.shapeCount();
        })
        .call("Item", 1, 1, [](ShapesObject& self, DispatchArgs& args) {
            // A range's shapes offer only Count, so Item on them fails with E_INVALIDARG.
            if (self.within_)
                throw WordError(WordError::Kind::BadArgument, "the shapes of a range are counted, not listed");
            // A string argument is looked up by name, and anything else is read as a 1-based
            // number. So Item("2") searches for a shape named "2" rather than taking the second
            // shape.
            return newObject<ShapeObject>(isName(args, 0) ? shapeNamed(self.document_, args.text(0))
                                                          : self.document_.shape(args.integer(0)));
        });
    return table;
}

}  // namespace word::dispatch
