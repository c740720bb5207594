// RangeSource, the private interface through which a range object passed as an argument yields its
// native range (Bookmarks.Add takes one).
#pragma once

#include "platform/com/DispatchArgs.h"
#include "platform/com/IUnknown.h"
#include "platform/word/Range.h"

#include <cstddef>

namespace word::dispatch {

class RangeSource : public com::IUnknown {
public:
    static constexpr com::IID iid{0x5a7c1e30, 0x41d2, 0x4b8e, {0x9f, 0x11, 0x6d, 0x2a, 0x70, 0xc4, 0x18, 0x52}};
    virtual Range nativeRange() const = 0;

protected:
    ~RangeSource() = default;
};

// The native range of argument i; DISP_E_TYPEMISMATCH for anything but a range of this layer
// (proxies that forward QueryInterface pass through).
Range rangeArgument(const com::DispatchArgs& args, std::size_t i);

}  // namespace word::dispatch
