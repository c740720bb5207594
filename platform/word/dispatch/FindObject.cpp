// FindObject: Execute over the selection, with the platform's eleven positional arguments.
#include "platform/word/dispatch/FindObject.h"

#include "platform/word/dispatch/Members.h"

namespace word::dispatch {

using com::DispatchArgs;

namespace {

// Positions of the arguments of Execute that change the result; forward, wrap, wildcards,
// sounds-like, word forms and format have one meaning here (forward within the selection).
enum ExecuteArgument : std::size_t { kFindText = 0, kMatchCase = 1, kMatchWholeWord = 2, kReplaceWith = 9, kReplace = 10 };

FindOptions optionsOf(const DispatchArgs& args)
{
    FindOptions options;
    options.findText = args.text(kFindText, std::string());
    options.matchCase = args.boolean(kMatchCase, false);
    options.matchWholeWord = args.boolean(kMatchWholeWord, false);
    options.replaceWith = args.text(kReplaceWith, std::string());
    options.replace = args.integer(kReplace, Selection::kReplaceNone);
    return options;
}

}  // namespace

FindObject::FindObject(WordDocument document) : document_(std::move(document)) {}

const com::DispatchTable& FindObject::dispatchTable()
{
    static const auto table = Members<FindObject>().call("Execute", 0, 11, [](FindObject& self, DispatchArgs& args) {
        return self.document_.selection().find(optionsOf(args));
    });
    return table;
}

}  // namespace word::dispatch
