// Name lookup and invocation over a table of members, with the platform's error conventions.
#include "platform/com/DispatchTable.h"

#include "platform/com/ComError.h"
#include "platform/com/IErrorInfo.h"
#include "platform/com/Utf16.h"

#include <new>
#include <stdexcept>

namespace com {
namespace {

// Only ASCII A–Z are folded. "Item" and "ITEM" both become "item", while non-ASCII letters must
// match exactly.
std::u16string folded(std::u16string_view name)
{
    std::u16string key(name);
    for (char16_t& c : key)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return key;
}

std::u16string_view zeroTerminated(const OLECHAR* text)
{
    // A null name reads as the empty string.
    return text == nullptr ? std::u16string_view() : std::u16string_view(text);
}

// Reports a handler's failure the way the caller asked for it.
HRESULT reportFailure(HRESULT hr, const std::string& message, const std::string& source, EXCEPINFO* excepInfo)
{
    // Without an EXCEPINFO, the code and message go through failWith and its result is returned.
    // With one, Invoke returns DISP_E_EXCEPTION and the real code travels in scode, which
    // Dispatch::invokeWith reads back.
    if (excepInfo == nullptr)
        return failWith(hr, message, source);
    // Clearing first frees any strings a previous report left in the EXCEPINFO.
    clearExcepInfo(excepInfo);
    excepInfo->bstrSource = bstrFromUtf8(source);
    excepInfo->bstrDescription = bstrFromUtf8(message);
    excepInfo->scode = hr;
    return DISP_E_EXCEPTION;
}

} // namespace

void clearExcepInfo(EXCEPINFO* info)
{
    SysFreeString(info->bstrSource);
    SysFreeString(info->bstrDescription);
    SysFreeString(info->bstrHelpFile);
    *info = EXCEPINFO{};
}

DISPID DispatchTable::add(std::string_view name, DISPID id, WORD kinds, CallHandler call, PutHandler put)
{
    const std::u16string key = folded(toUtf16(name));
    // A name already present (case-folded) is merged: kinds are OR'ed, only non-empty handlers
    // replace the old ones, the passed id is ignored, and the first id is kept.
    if (const auto known = byName_.find(key); known != byName_.end()) {
        Member& member = members_[known->second];
        member.kinds |= kinds;
        if (call)
            member.call = std::move(call);
        if (put)
            member.put = std::move(put);
        return member.id;
    }
    // nextId_ stays one past the largest id seen. For example, after ids 1 and 5, an unnumbered
    // member gets 6.
    if (id == DISPID_UNKNOWN)
        id = nextId_;
    if (id >= nextId_)
        nextId_ = id + 1;
    members_.push_back(Member{std::string(name), id, kinds, std::move(call), std::move(put), Arity{}, Arity{}});
    byName_.emplace(key, members_.size() - 1);
    byId_.emplace(id, members_.size() - 1);
    return id;
}

void DispatchTable::declare(const TypeLibInterface& description)
{
    for (const TypeLibMember& entry : description.members) {
        const bool isPut = entry.kind == INVOKE_PROPERTYPUT;
        add(entry.name, entry.id, entry.kind, nullptr, nullptr);
        // The member is looked up by name because add may have merged the entry into an earlier
        // one with the same name.
        Member& declared = member(entry.name);
        // A put's value travels as the named argument, apart from the positional ones.
        const std::size_t valueArg = isPut ? 1 : 0;
        // For a put declared with one index and the value, both required, the arity becomes {1,
        // 1}.
        const Arity arity{entry.requiredArgumentCount() - valueArg, entry.argumentCount() - valueArg};
        (isPut ? declared.putArity : declared.callArity) = arity;
    }
}

void DispatchTable::attach(std::string_view name, CallHandler call, PutHandler put)
{
    if (byName_.find(folded(toUtf16(name))) == byName_.end())
        throw std::invalid_argument("The dispatch member " + std::string(name) + " is not declared.");
    // Passing kinds 0 and DISPID_UNKNOWN to the existing entry changes only its handlers.
    add(name, DISPID_UNKNOWN, 0, std::move(call), std::move(put));
}

DispatchTable::Member& DispatchTable::member(std::string_view name)
{
    return members_[byName_.at(folded(toUtf16(name)))];
}

const DispatchTable::Member* DispatchTable::find(DISPID id) const
{
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &members_[it->second];
}

const DispatchTable::Member* DispatchTable::find(std::u16string_view name) const
{
    const auto it = byName_.find(folded(name));
    return it == byName_.end() ? nullptr : &members_[it->second];
}

HRESULT DispatchTable::getIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const
{
    if (names == nullptr || ids == nullptr)
        return E_POINTER;
    if (count == 0)
        return S_OK;
    const Member* member = find(zeroTerminated(names[0]));
    // Only names[0] is resolved. {"Item", "Index"} gives {Item's id, DISPID_UNKNOWN} and returns
    // DISP_E_UNKNOWNNAME.
    ids[0] = member == nullptr ? DISPID_UNKNOWN : member->id;
    // Parameter names are not recorded: callers pass arguments by position.
    for (UINT i = 1; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    return member != nullptr && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT DispatchTable::invoke(void* self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                              EXCEPINFO* excepInfo, UINT* argErr) const
{
    const Member* member = find(id);
    if (member == nullptr)
        return DISP_E_MEMBERNOTFOUND;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // A null DISPPARAMS is treated as a call with no arguments.
    if (params == nullptr)
        params = &none;
    if (params->cNamedArgs > params->cArgs || (params->cArgs > 0 && params->rgvarg == nullptr)
        || (params->cNamedArgs > 0 && params->rgdispidNamedArgs == nullptr))
        return E_INVALIDARG;
    const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    // A member is reachable if its declared kinds match the request or it has the matching
    // handler.
    const bool known = isPut ? (member->kinds & PropertyPut) != 0 : (member->kinds & (Method | PropertyGet)) != 0;
    const bool implemented = isPut ? static_cast<bool>(member->put) : static_cast<bool>(member->call);
    if (!known && !implemented)
        return DISP_E_MEMBERNOTFOUND;
    if (!isPut && (flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) == 0)
        return DISP_E_MEMBERNOTFOUND;
    // A put needs exactly one named argument, DISPID_PROPERTYPUT. With none the result is
    // DISP_E_PARAMNOTOPTIONAL; with any other named argument it is DISP_E_NONAMEDARGS.
    if (isPut && (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT))
        return params->cNamedArgs == 0 ? DISP_E_PARAMNOTOPTIONAL : DISP_E_NONAMEDARGS;
    if (!isPut && params->cNamedArgs != 0)
        return DISP_E_NONAMEDARGS;
    const Arity& arity = isPut ? member->putArity : member->callArity;
    const std::size_t count = params->cArgs - params->cNamedArgs;
    // The count excludes the put value. With callArity {1, 2}, a call with 3 arguments gets
    // DISP_E_BADPARAMCOUNT before any handler runs.
    if (arity.maxArgs != kUnchecked && (count < arity.minArgs || count > arity.maxArgs))
        return DISP_E_BADPARAMCOUNT;
    if (!implemented)
        return reportFailure(E_NOTIMPL, member->name + " is not implemented.", member->name, excepInfo);
    return invokeMember(*member, self, isPut, params, result, excepInfo, argErr);
}

HRESULT DispatchTable::invokeMember(const Member& member, void* self, bool isPut, DISPPARAMS* params,
                                    VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) const
{
    DispatchArgs args(params, isPut);
    try {
        if (isPut) {
            member.put(self, args);
        } else {
            Variant value = member.call(self, args);
            // When the caller passes no result slot, the value is not handed over.
            if (result != nullptr)
                value.detachTo(result);
        }
        return S_OK;
    } catch (const ArgumentError& error) {
        if (argErr != nullptr)
            *argErr = error.position();
        return error.hr();
    } catch (const ComError& error) {
        return reportFailure(error.hr(), error.what(), member.name, excepInfo);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
        return reportFailure(E_FAIL, error.what(), member.name, excepInfo);
    }
}

} // namespace com
