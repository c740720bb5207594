// Queries on a type library description.
#include "platform/com/TypeLibrary.h"

#include <algorithm>

namespace com {

// Counts every parameter without [retval]. A put's value parameter carries no such flag, so it is
// counted.
std::size_t TypeLibMember::argumentCount() const
{
    return static_cast<std::size_t>(std::count_if(params.begin(), params.end(), [](const TypeLibParam& p) {
        return (p.flags & PARAMFLAG_FRETVAL) == 0;
    }));
}

std::size_t TypeLibMember::requiredArgumentCount() const
{
    // [optional] parameters are left out too: for (a, [optional] b, [retval] r) this gives 1 where
    // argumentCount gives 2.
    return static_cast<std::size_t>(std::count_if(params.begin(), params.end(), [](const TypeLibParam& p) {
        return (p.flags & (PARAMFLAG_FRETVAL | PARAMFLAG_FOPT)) == 0;
    }));
}

std::string TypeLibrary::version() const
{
    // Decimal numbers joined by a dot, so major 1 and minor 10 give "1.10".
    return std::to_string(major) + "." + std::to_string(minor);
}

const TypeLibInterface* TypeLibrary::findInterface(const IID& iid) const
{
    // Linear scan returning the first match. The pointer points into `interfaces` and goes stale
    // when that vector is resized or changed.
    for (const TypeLibInterface& entry : interfaces)
        if (entry.iid == iid)
            return &entry;
    return nullptr;
}

const TypeLibInterface* TypeLibrary::findInterface(const std::string& name) const
{
    // Names compare exactly, case included.
    for (const TypeLibInterface& entry : interfaces)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace com
