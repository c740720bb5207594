// The base of every document dispatch object: counted among the live objects while it exists.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/LiveCount.h"

#include <utility>

namespace word::dispatch {

// Objects handed out by the document dispatch layer and not yet released; tests end at zero.
com::LiveCount& liveObjects();

template <class Derived>
class WordObject : public com::DispatchObject<Derived> {
private:
    com::LiveToken token_{liveObjects()};
};

// A new object of type O as a call result: the variant holds its only reference.
template <class O, class... A>
com::Variant newObject(A&&... arguments)
{
    const auto object = com::ComPtr<com::IDispatch>::adopt(new O(std::forward<A>(arguments)...));
    return com::Variant(object.get());
}

}  // namespace word::dispatch
