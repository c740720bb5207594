// RangeObject: the range members the controller calls, over a native range.
#include "platform/word/dispatch/RangeObject.h"

#include "platform/word/dispatch/BodyFragment.h"
#include "platform/word/dispatch/Clipboard.h"
#include "platform/word/dispatch/FieldsObject.h"
#include "platform/word/dispatch/InlineShapesObject.h"
#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/ParagraphFormatObject.h"
#include "platform/word/dispatch/ShapesObject.h"
#include "platform/word/dispatch/TablesObject.h"

namespace word::dispatch {

using com::DispatchArgs;

// document_ is kept beside range_ because InlineShapes, Tables and ShapeRange build their
// collections against the document as well as the range. field_ stays empty unless the creator
// passes a form field.
RangeObject::RangeObject(WordDocument document, Range range, std::optional<FormField> field)
    : document_(std::move(document)), range_(std::move(range)), field_(std::move(field))
{
}

// Answering RangeSource lets rangeArgument recover range_ when this object is passed back in as an
// argument. The AddRef follows COM's rule that a returned interface carries a reference. A null
// out-pointer and every other IID go to the WordObject base.
com::HRESULT RangeObject::QueryInterface(const com::IID& riid, void** object)
{
    if (object != nullptr && riid == RangeSource::iid) {
        AddRef();
        *object = static_cast<RangeSource*>(this);
        return com::S_OK;
    }
    return WordObject::QueryInterface(riid, object);
}

// Both HighlightColorIndex handlers go through here. A range built without a form field throws
// BadArgument, which hresultOf turns into E_INVALIDARG with this message attached.
FormField& RangeObject::field()
{
    if (!field_)
        throw WordError(WordError::Kind::BadArgument, "the highlight is kept only for the range of a form field");
    return *field_;
}

const com::DispatchTable& RangeObject::dispatchTable()
{
    // Built once and shared by all RangeObjects; each handler acts only through self. Text, Start
    // and End read and write range_ directly, while Copy and Paste go through
    // Clipboard::instance(). InsertFile accepts 1 to 5 arguments but reads only argument 0, the
    // file name. Fields, InlineShapes, Tables, ShapeRange and ParagraphFormat each create a new
    // child object on every read.
    static const auto table = Members<RangeObject>()
        .getPut("Text", [](RangeObject& self, DispatchArgs&) { return self.range_.text(); },
                [](RangeObject& self, DispatchArgs& args) { self.range_.setText(args.valueText()); })
        .getPut("Start", [](RangeObject& self, DispatchArgs&) { return self.range_.start(); },
                [](RangeObject& self, DispatchArgs& args) { self.range_.setStart(args.valueInteger()); })
        .getPut("End", [](RangeObject& self, DispatchArgs&) { return self.range_.end(); },
                [](RangeObject& self, DispatchArgs& args) { self.range_.setEnd(args.valueInteger()); })
        .call("Select", 0, 0, [](RangeObject& self, DispatchArgs&) { self.range_.select(); })
        .call("Copy", 0, 0, [](RangeObject& self, DispatchArgs&) { Clipboard::instance().copy(self.range_); })
        .call("Paste", 0, 0, [](RangeObject& self, DispatchArgs&) { Clipboard::instance().paste(self.range_); })
        // Confirm conversions, link and attachment are the platform's options; a package is
        // always inserted as its body.
        .call("InsertFile", 1, 5,
              [](RangeObject& self, DispatchArgs& args) { BodyFragment::ofFile(args.text(0)).insertInto(self.range_); })
        .get("Fields", [](RangeObject& self, DispatchArgs&) { return newObject<FieldsObject>(self.range_); })
        .get("InlineShapes",
             [](RangeObject& self, DispatchArgs&) { return newObject<InlineShapesObject>(self.document_, self.range_); })
        .get("Tables",
             [](RangeObject& self, DispatchArgs&) { return newObject<TablesObject>(self.document_, self.range_); })
        .get("ShapeRange",
             [](RangeObject& self, DispatchArgs&) { return newObject<ShapesObject>(self.document_, self.range_); })
        .get("ParagraphFormat",
             [](RangeObject& self, DispatchArgs&) { return newObject<ParagraphFormatObject>(self.range_); })
        .getPut("HighlightColorIndex",
                [](RangeObject& self, DispatchArgs&) { return self.field().highlightColorIndex(); },
                [](RangeObject& self, DispatchArgs& args) { self.field().setHighlightColorIndex(args.valueInteger()); });
    return table;
}

}  // namespace word::dispatch
