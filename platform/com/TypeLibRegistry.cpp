// Type-library records: written from a server's description, read back for late binding.
#include "platform/com/TypeLibRegistry.h"

#include "platform/com/ComError.h"
#include "platform/com/IErrorInfo.h"
#include "platform/com/Registry.h"
#include "platform/com/RegistryError.h"

#include <charconv>
#include <cstdio>
#include <filesystem>

namespace com {
namespace {

// The marshaller class the platform records for automation-compatible interfaces.
constexpr const char* kAutomationProxy = "{00020424-0000-0000-C000-000000000046}";

// Writes lower-case hex without a prefix, the form parseHex reads back: 255 becomes "ff".
std::string hex(unsigned value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    return buffer;
}

// Version numbers are decimal: major 1 and minor 0 give TypeLib\{libid}\1.0, one key per version
// beside the others.
std::string versionKey(const GUID& libid, WORD major, WORD minor)
{
    return "TypeLib\\" + guidToString(libid) + "\\" + std::to_string(major) + "." + std::to_string(minor);
}

// Every kind other than the two property kinds is written as method, which readMember reads back
// as INVOKE_FUNC.
const char* kindName(WORD kind)
{
    switch (kind) {
    case INVOKE_PROPERTYGET: return "propget";
    case INVOKE_PROPERTYPUT: return "propput";
    default: return "method";
    }
}

// Flags come in a fixed order. FIN and FRETVAL on a BSTR* named result give "[in, retval] BSTR*
// result"; no flags give "[] BSTR* result".
std::string paramText(const TypeLibParam& param)
{
    std::string flags;
    const auto add = [&](WORD flag, const char* name) {
        if (param.flags & flag)
            flags += (flags.empty() ? "" : ", ") + std::string(name);
    };
    add(PARAMFLAG_FIN, "in");
    add(PARAMFLAG_FOUT, "out");
    add(PARAMFLAG_FRETVAL, "retval");
    add(PARAMFLAG_FOPT, "optional");
    return "[" + flags + "] " + param.type + " " + param.name;
}

// Parameters are joined with "; ", the separator that parseParams splits on.
std::string paramsText(const std::vector<TypeLibParam>& params)
{
    std::string text;
    for (const TypeLibParam& param : params)
        text += (text.empty() ? "" : "; ") + paramText(param);
    return text;
}

[[noreturn]] void malformed(const std::string& key, const std::string& what)
{
    throw ComError(TYPE_E_REGISTRYACCESS, "The type library record " + key + " is malformed: " + what + ".");
}

// Reverses paramText. Flags are split on commas, with leading spaces dropped. The type is
// everything before the last space, so a type of several words survives, and the name is the final
// word.
TypeLibParam parseParam(std::string_view text, const std::string& key)
{
    if (text.empty() || text.front() != '[' || text.find(']') == std::string_view::npos)
        malformed(key, "a parameter lacks its [flags]");
    const std::size_t close = text.find(']');
    TypeLibParam param{"", "", PARAMFLAG_NONE};
    std::string_view flags = text.substr(1, close - 1);
    while (!flags.empty()) {
        const std::size_t comma = flags.find(',');
        std::string_view flag = flags.substr(0, comma);
        while (!flag.empty() && flag.front() == ' ')
            flag.remove_prefix(1);
        if (flag == "in") param.flags |= PARAMFLAG_FIN;
        else if (flag == "out") param.flags |= PARAMFLAG_FOUT;
        else if (flag == "retval") param.flags |= PARAMFLAG_FRETVAL;
        else if (flag == "optional") param.flags |= PARAMFLAG_FOPT;
        else malformed(key, "unknown parameter flag \"" + std::string(flag) + "\"");
        // After the last flag, an empty view ends the loop.
        flags = comma == std::string_view::npos ? std::string_view() : flags.substr(comma + 1);
    }
    std::string_view rest = text.substr(close + 1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    const std::size_t space = rest.rfind(' ');
    if (space == std::string_view::npos)
        malformed(key, "a parameter lacks its type or name");
    param.type = std::string(rest.substr(0, space));
    param.name = std::string(rest.substr(space + 1));
    return param;
}

std::vector<TypeLibParam> parseParams(std::string_view text, const std::string& key)
{
    std::vector<TypeLibParam> params;
    while (!text.empty()) {
        const std::size_t cut = text.find("; ");
        params.push_back(parseParam(text.substr(0, cut), key));
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 2);
    }
    return params;
}

// Each member gets a key "<DISPID> <kind>", so a getter and a setter with DISPID 5 stay apart as
// "5 propget" and "5 propput". Member keys sort as text, so "10 method" is read back before "2
// method".
void writeInterface(RegistryKey& version, const TypeLibInterface& entry)
{
    RegistryKey& record = version.create("Interface\\" + guidToString(entry.iid));
    record.setValue("", entry.name);
    record.setValue("Help", entry.help);
    record.setValue("Flags", hex(entry.flags));
    for (const TypeLibMember& member : entry.members) {
        RegistryKey& key = record.create(std::to_string(member.id) + " " + kindName(member.kind));
        key.setValue("", member.name);
        key.setValue("Help", member.help);
        key.setValue("Params", paramsText(member.params));
    }
}

// The root-level Interface\{iid} record points the interface at the automation marshaller and
// names its type library. Erasing first drops subkeys left by an earlier registration.
void writeInterfaceKey(RegistryKey& root, const TypeLibrary& library, const TypeLibInterface& entry)
{
    const std::string key = "Interface\\" + guidToString(entry.iid);
    root.erase(key);
    RegistryKey& record = root.create(key);
    record.setValue("", entry.name);
    record.create("ProxyStubClsid32").setValue("", kAutomationProxy);
    RegistryKey& typeLib = record.create("TypeLib");
    typeLib.setValue("", guidToString(library.libid));
    typeLib.setValue("Version", library.version());
}

// Accepts only a whole hexadecimal number up to 0xFFFF: "ff" gives 255, while "", "0x10" or
// "10000" are reported as malformed.
WORD parseHex(const std::string& text, const std::string& key)
{
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size() || value > 0xFFFF)
        malformed(key, "\"" + text + "\" is not a hexadecimal number");
    return static_cast<WORD>(value);
}

// Splits the key name at its first space into a decimal DISPID and a kind: "3 propput" gives id 3
// and INVOKE_PROPERTYPUT. Name, help and params come from the key's values, and missing ones read
// as empty.
TypeLibMember readMember(const std::string& name, const RegistryKey& key, const std::string& where)
{
    const std::size_t space = name.find(' ');
    if (space == std::string::npos)
        malformed(where, "member key \"" + name + "\" lacks its kind");
    TypeLibMember member{0, key.value("").value_or(""), INVOKE_FUNC, {}, key.value("Help").value_or("")};
    const std::string idText = name.substr(0, space);
    const auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), member.id);
    if (ec != std::errc() || end != idText.data() + idText.size())
        malformed(where, "member key \"" + name + "\" lacks its DISPID");
    const std::string kind = name.substr(space + 1);
    if (kind == "propget")
        member.kind = INVOKE_PROPERTYGET;
    else if (kind == "propput")
        member.kind = INVOKE_PROPERTYPUT;
    else if (kind != "method")
        malformed(where, "member key \"" + name + "\" has the unknown kind \"" + kind + "\"");
    member.params = parseParams(key.value("Params").value_or(""), where);
    return member;
}

// An absent or empty value reads as GUID_NULL, matching writeTypeLib, which leaves Events out when
// it is null.
GUID guidIn(const RegistryKey& key, const std::string& name, const std::string& where)
{
    const std::string text = key.value(name).value_or("");
    if (text.empty())
        return GUID_NULL;
    const auto guid = guidFromString(text);
    if (!guid)
        malformed(where, "\"" + text + "\" is not a GUID");
    return *guid;
}

// Turns the body's exceptions into an HRESULT through failWith. ComError is tried first and keeps
// its own code; any other std::exception, RegistryError included, becomes TYPE_E_REGISTRYACCESS.
template <class Body>
HRESULT reported(Body body)
{
    try {
        body();
        return S_OK;
    } catch (const ComError& error) {
        return failWith(error.hr(), error.what());
    } catch (const std::exception& error) {
        return failWith(TYPE_E_REGISTRYACCESS, error.what());
    }
}

} // namespace

// Erasing the version key first makes a second registration replace the first instead of merging
// with it; other versions of the same library are left alone.
void writeTypeLib(RegistryKey& root, const TypeLibrary& library, const std::string& path)
{
    const std::string key = versionKey(library.libid, library.major, library.minor);
    root.erase(key);
    RegistryKey& version = root.create(key);
    version.setValue("", library.help);
    version.setValue("Name", library.name);
    // The path sits under "<lcid in hex>\linux"; readTypeLib finds the locale by looking for the
    // subkey that has a linux child.
    version.create(hex(library.lcid) + "\\linux").setValue("", path);
    version.create("FLAGS").setValue("", "0");
    version.create("HELPDIR").setValue("", std::filesystem::path(path).parent_path().string());
    for (const TypeLibInterface& entry : library.interfaces) {
        writeInterface(version, entry);
        writeInterfaceKey(root, library, entry);
    }
    for (const TypeLibClass& coclass : library.classes) {
        RegistryKey& record = version.create("CoClass\\" + guidToString(coclass.clsid));
        record.setValue("", coclass.name);
        record.setValue("Help", coclass.help);
        record.setValue("Default", guidToString(coclass.defaultInterface));
        if (!(coclass.eventInterface == GUID_NULL))
            record.setValue("Events", guidToString(coclass.eventInterface));
    }
}

// Removes the version's root-level interface records before the version key itself, because the
// list of interface identifiers is read from that version key.
void eraseTypeLib(RegistryKey& root, const GUID& libid, WORD major, WORD minor)
{
    const std::string libKey = "TypeLib\\" + guidToString(libid);
    const std::string key = versionKey(libid, major, minor);
    if (const RegistryKey* version = root.find(key); version != nullptr) {
        if (const RegistryKey* interfaces = version->find("Interface"); interfaces != nullptr) {
            for (const std::string& iid : interfaces->subkeyNames()) {
                // Only the interface records that still point at this library are its own.
                const RegistryKey* owner = root.find("Interface\\" + iid + "\\TypeLib");
                // An interface since registered by another library names that library here and
                // keeps its record.
                if (owner != nullptr && owner->defaultValue() && guidFromString(*owner->defaultValue()) == libid)
                    root.erase("Interface\\" + iid);
            }
        }
    }
    root.erase(key);
    // The TypeLib\{libid} key goes only once no version remains under it.
    if (const RegistryKey* lib = root.find(libKey); lib != nullptr && lib->subkeys().empty())
        root.erase(libKey);
}

TypeLibrary readTypeLib(const RegistryKey& root, const GUID& libid, WORD major, WORD minor)
{
    const std::string key = versionKey(libid, major, minor);
    const RegistryKey* version = root.find(key);
    if (version == nullptr)
        throw ComError(TYPE_E_LIBNOTREGISTERED, "The type library " + guidToString(libid) + " version "
                                                    + std::to_string(major) + "." + std::to_string(minor)
                                                    + " is not registered.");
    // The lcid stays 0 when no subkey has a linux child; with several such subkeys, the last in
    // name order wins.
    TypeLibrary library{version->value("Name").value_or(""), libid, major, minor, 0, version->value("").value_or(""), {}, {}};
    for (const auto& [name, sub] : version->subkeys())
        if (sub->find("linux") != nullptr)
            library.lcid = parseHex(name, key);
    if (const RegistryKey* interfaces = version->find("Interface"); interfaces != nullptr) {
        for (const auto& [iidText, record] : interfaces->subkeys()) {
            const std::string where = key + "\\Interface\\" + iidText;
            const auto iid = guidFromString(iidText);
            if (!iid)
                malformed(where, "the key is not an interface identifier");
            // A missing Flags value reads as "0", which gives 0; a missing name or help reads as
            // empty.
            TypeLibInterface entry{record->value("").value_or(""), *iid, record->value("Help").value_or(""),
                                   parseHex(record->value("Flags").value_or("0"), where), {}};
            for (const auto& [memberName, memberKey] : record->subkeys())
                entry.members.push_back(readMember(memberName, *memberKey, where));
            library.interfaces.push_back(std::move(entry));
        }
    }
    if (const RegistryKey* classes = version->find("CoClass"); classes != nullptr) {
        for (const auto& [clsidText, record] : classes->subkeys()) {
            const std::string where = key + "\\CoClass\\" + clsidText;
            const auto clsid = guidFromString(clsidText);
            if (!clsid)
                malformed(where, "the key is not a class identifier");
            library.classes.push_back(TypeLibClass{record->value("").value_or(""), *clsid,
                                                   record->value("Help").value_or(""),
                                                   guidIn(*record, "Default", where), guidIn(*record, "Events", where)});
        }
    }
    return library;
}

// Reads, changes and writes the registry in one update call; a failure comes back as an HRESULT
// through reported.
HRESULT RegisterTypeLib(const TypeLibrary& library, const std::string& path)
{
    return reported([&] { Registry().update([&](RegistryKey& root) { writeTypeLib(root, library, path); }); });
}

// The LCID is ignored. known is set inside the update, so it reflects the file as read there, and
// the error is thrown only after update has returned. eraseTypeLib still runs for an unknown
// version and can drop an empty TypeLib\{libid} key.
HRESULT UnRegisterTypeLib(const GUID& libid, WORD major, WORD minor, LCID)
{
    return reported([&] {
        bool known = true;
        Registry().update([&](RegistryKey& root) {
            known = root.find(versionKey(libid, major, minor)) != nullptr;
            eraseTypeLib(root, libid, major, minor);
        });
        if (!known)
            throw ComError(TYPE_E_LIBNOTREGISTERED, "The type library " + guidToString(libid) + " is not registered.");
    });
}

// Unlike the two HRESULT functions, this one throws. An unreadable registry becomes ComError
// REGDB_E_READREGDB, and readTypeLib's ComErrors pass through unchanged.
TypeLibrary LoadRegTypeLib(const GUID& libid, WORD major, WORD minor)
{
    RegistryKey root;
    try {
        root = Registry().read();
    } catch (const RegistryError& error) {
        throw ComError(REGDB_E_READREGDB, std::string("The class registry cannot be read. ") + error.what());
    }
    return readTypeLib(root, libid, major, minor);
}

} // namespace com
