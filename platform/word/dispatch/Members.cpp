// Argument-count checks and the translation of native failures for the document dispatch objects.
#include "platform/word/dispatch/Members.h"

#include "platform/com/DispatchArgs.h"

namespace word::dispatch {

// Maps each WordError kind to the HRESULT late-bound callers see. BadPackage, Io and any kind the
// switch does not list fall out of it to the generic E_FAIL below.
com::HRESULT hresultOf(const WordError& error)
{
    switch (error.kind()) {
    case WordError::Kind::NotFound:
        return com::DISP_E_BADINDEX;
    case WordError::Kind::BadArgument:
        return com::E_INVALIDARG;
    // A protected document and a wrong password give the same code. Only the message that Members
    // adds from error.what() tells them apart.
    case WordError::Kind::Protected:
    case WordError::Kind::WrongPassword:
        return com::E_ACCESSDENIED;
    case WordError::Kind::Stale:
        return com::E_UNEXPECTED;
    case WordError::Kind::BadPackage:
    case WordError::Kind::Io:
        break;
    }
    return com::E_FAIL;
}

void requireArgumentCount(const com::DispatchArgs& args, std::size_t minArgs, std::size_t maxArgs,
                          std::string_view member)
{
    const std::size_t count = args.count();
    if (count >= minArgs && count <= maxArgs)
        return;
    // For example, with minArgs 1, maxArgs 5 and 7 passed, the message reads "InsertFile takes 1
    // to 5 arguments, not 7". Equal bounds print a single number, as in "Item takes 1 arguments,
    // not 0".
    const std::string expected = minArgs == maxArgs
        ? std::to_string(minArgs)
        : std::to_string(minArgs) + " to " + std::to_string(maxArgs);
    throw com::ArgumentError(com::DISP_E_BADPARAMCOUNT,
                             std::string(member) + " takes " + expected + " arguments, not " + std::to_string(count),
                             0);
}

}  // namespace word::dispatch
