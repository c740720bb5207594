// Finding the native range behind a range object passed as an argument.
#include "platform/word/dispatch/RangeSource.h"

#include "platform/com/ComPtr.h"

namespace word::dispatch {

Range rangeArgument(const com::DispatchArgs& args, std::size_t i)
{
    com::IDispatch* object = args.object(i);
    const auto source = object == nullptr ? com::ComPtr<RangeSource>() : com::ComPtr<com::IDispatch>(object).as<RangeSource>();
    if (!source)
        throw com::ArgumentError(com::DISP_E_TYPEMISMATCH, "a range object is expected", 0);
    return source->nativeRange();
}

}  // namespace word::dispatch
