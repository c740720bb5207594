// SelectionObject: moving, typing at and searching the selection.
#include "platform/word/dispatch/SelectionObject.h"

#include "platform/word/dispatch/FindObject.h"
#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/RangeObject.h"

namespace word::dispatch {

using com::DispatchArgs;

SelectionObject::SelectionObject(WordDocument document) : document_(std::move(document)) {}

const com::DispatchTable& SelectionObject::dispatchTable()
{
    // Every property calls document_.selection() again on each read. Start, End and Text therefore
    // report the selection as it is at the time of the call, not as it was when this object was
    // created.
    static const auto table = Members<SelectionObject>()
        .get("Range",
             [](SelectionObject& self, DispatchArgs&) { return newObject<RangeObject>(self.document_, self.document_.selection().range()); })
        .get("Start", [](SelectionObject& self, DispatchArgs&) { return self.document_.selection().range().start(); })
        .get("End", [](SelectionObject& self, DispatchArgs&) { return self.document_.selection().range().end(); })
        .get("Text", [](SelectionObject& self, DispatchArgs&) { return self.document_.selection().range().text(); })
        // What, which, count and name are each optional: the first item of the kind, going forward.
        .call("GoTo", 0, 4, [](SelectionObject& self, DispatchArgs& args) {
            // Each missing argument takes the default shown, so GoTo() becomes goTo(kGoToPage,
            // kGoToNext, 1, empty name). The range goTo returns comes back to the caller as a new
            // RangeObject.
            const Range target = self.document_.selection().goTo(
                args.integer(0, Selection::kGoToPage), args.integer(1, Selection::kGoToNext), args.integer(2, 1),
                args.text(3, std::string()));
            return newObject<RangeObject>(self.document_, target);
        })
        .call("TypeText", 1, 1,
              [](SelectionObject& self, DispatchArgs& args) { self.document_.selection().typeText(args.text(0)); })
        .call("MoveRight", 0, 3, [](SelectionObject& self, DispatchArgs& args) {
            // MoveRight() becomes moveRight(kCharacter, 1, kMove), and MoveRight with only a unit
            // keeps count 1 and kMove. Whatever moveRight returns is passed back to the caller
            // unchanged.
            return self.document_.selection().moveRight(args.integer(0, Selection::kCharacter), args.integer(1, 1),
                                                        args.integer(2, Selection::kMove));
        })
        .get("Find", [](SelectionObject& self, DispatchArgs&) { return newObject<FindObject>(self.document_); });
    return table;
}

}  // namespace word::dispatch
