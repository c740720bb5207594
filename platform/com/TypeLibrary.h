// TypeLibrary, the description of a server's classes and interfaces that the server carries as data.
#pragma once

#include "platform/com/Guid.h"
#include "platform/com/Types.h"

#include <string>
#include <vector>

namespace com {

enum : WORD {
    PARAMFLAG_NONE = 0,
    PARAMFLAG_FIN = 0x1,
    PARAMFLAG_FOUT = 0x2,
    PARAMFLAG_FRETVAL = 0x8,
    PARAMFLAG_FOPT = 0x10,
};

enum : WORD {
    INVOKE_FUNC = 1,
    INVOKE_PROPERTYGET = 2,
    INVOKE_PROPERTYPUT = 4,
};

enum : WORD {
    TYPEFLAG_FDUAL = 0x40,
    TYPEFLAG_FOLEAUTOMATION = 0x100,
    TYPEFLAG_FDISPATCHABLE = 0x1000,
};

struct TypeLibParam {
    std::string name;
    std::string type; // as declared: "VARIANT*", "BSTR", "VARIANT_BOOL", "int" …
    WORD flags;       // PARAMFLAG_*
};

struct TypeLibMember {
    DISPID id;
    std::string name;
    WORD kind; // INVOKE_FUNC, INVOKE_PROPERTYGET or INVOKE_PROPERTYPUT
    std::vector<TypeLibParam> params;
    std::string help;

    // Arguments a caller passes: every parameter but the [retval] one (for a put: its value too).
    std::size_t argumentCount() const;
    std::size_t requiredArgumentCount() const;
};

// A dual interface, or a dispinterface (events) when TYPEFLAG_FDUAL is not set.
struct TypeLibInterface {
    std::string name;
    IID iid;
    std::string help;
    WORD flags; // TYPEFLAG_*
    std::vector<TypeLibMember> members;
};

struct TypeLibClass {
    std::string name;
    CLSID clsid;
    std::string help;
    IID defaultInterface;
    IID eventInterface; // GUID_NULL when the class raises no events
};

struct TypeLibrary {
    std::string name;
    GUID libid;
    WORD major;
    WORD minor;
    LCID lcid;
    std::string help;
    std::vector<TypeLibInterface> interfaces;
    std::vector<TypeLibClass> classes;

    // "1.0"
    std::string version() const;
    const TypeLibInterface* findInterface(const IID& iid) const;
    const TypeLibInterface* findInterface(const std::string& name) const;
};

} // namespace com
