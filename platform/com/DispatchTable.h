// DispatchTable, the names, DISPIDs and handlers that serve GetIDsOfNames and Invoke of an object.
#pragma once

#include "platform/com/DispatchArgs.h"
#include "platform/com/IDispatch.h"
#include "platform/com/TypeLibrary.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace com {

// Names compare case-insensitively (ASCII letters), as late-bound callers expect. A member
// answers DISPATCH_METHOD and DISPATCH_PROPERTYGET through its call handler and
// DISPATCH_PROPERTYPUT(REF) through its put handler; a call the member has no handler for is
// DISP_E_MEMBERNOTFOUND. Handlers report failure by throwing: ComError keeps its HRESULT, any
// other std::exception becomes E_FAIL, both with their message in EXCEPINFO (DISP_E_EXCEPTION)
// or, when the caller passed no EXCEPINFO, in the thread's error info.
class DispatchTable {
public:
    enum Kind : WORD { Method = 1, PropertyGet = 2, PropertyPut = 4 };
    using CallHandler = std::function<Variant(void* self, DispatchArgs& args)>;
    using PutHandler = std::function<void(void* self, DispatchArgs& args)>;

    // Argument counts known from a type library; unchecked when `maxArgs` is kUnchecked.
    static constexpr std::size_t kUnchecked = static_cast<std::size_t>(-1);
    struct Arity {
        std::size_t minArgs = 0;
        std::size_t maxArgs = kUnchecked;
    };

    struct Member {
        std::string name;
        DISPID id;
        WORD kinds;
        CallHandler call;
        PutHandler put;
        Arity callArity;
        Arity putArity;
    };

    // Adds a member; `id` DISPID_UNKNOWN picks the next free DISPID from 1 upwards. A second
    // entry for a known name adds the handlers it has to the first (getter and setter apart).
    DISPID add(std::string_view name, DISPID id, WORD kinds, CallHandler call, PutHandler put);

    // Declares the members of an interface from its type library: names, DISPIDs, kinds and
    // argument counts (DISP_E_BADPARAMCOUNT for a call outside them). A declared member without
    // a handler answers E_NOTIMPL.
    void declare(const TypeLibInterface& description);
    // Gives a declared member its handlers; std::invalid_argument for a name not declared, so a
    // misspelt handler cannot pass unnoticed.
    void attach(std::string_view name, CallHandler call, PutHandler put);

    const Member* find(DISPID id) const;
    const Member* find(std::u16string_view name) const;
    const std::vector<Member>& members() const { return members_; }

    HRESULT getIDsOfNames(LPOLESTR* names, UINT count, DISPID* ids) const;
    HRESULT invoke(void* self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* excepInfo, UINT* argErr) const;

private:
    std::vector<Member> members_;
    Member& member(std::string_view name);
    HRESULT invokeMember(const Member& member, void* self, bool isPut, DISPPARAMS* params, VARIANT* result,
                         EXCEPINFO* excepInfo, UINT* argErr) const;

    std::unordered_map<std::u16string, std::size_t> byName_;
    std::unordered_map<DISPID, std::size_t> byId_;
    DISPID nextId_ = 1;
};

// Typed builder of a DispatchTable for the object class T. Handlers take (T&, DispatchArgs&)
// and may be lambdas or member functions; a call handler returns anything Variant converts
// from, or nothing.
template <class T>
class DispatchTableOf : public DispatchTable {
public:
    template <class F>
    DispatchTableOf& method(std::string_view name, F handler, DISPID id = DISPID_UNKNOWN)
    {
        add(name, id, Method, callHandler(std::move(handler)), nullptr);
        return *this;
    }

    template <class Get>
    DispatchTableOf& property(std::string_view name, Get getter, DISPID id = DISPID_UNKNOWN)
    {
        add(name, id, PropertyGet, callHandler(std::move(getter)), nullptr);
        return *this;
    }

    template <class Get, class Put>
    DispatchTableOf& property(std::string_view name, Get getter, Put putter, DISPID id = DISPID_UNKNOWN)
    {
        add(name, id, PropertyGet | PropertyPut, callHandler(std::move(getter)), putHandler(std::move(putter)));
        return *this;
    }

    // Handlers for members declared from a type library (see declare), found by name.
    template <class F>
    DispatchTableOf& on(std::string_view name, F handler)
    {
        attach(name, callHandler(std::move(handler)), nullptr);
        return *this;
    }

    template <class Put>
    DispatchTableOf& onPut(std::string_view name, Put putter)
    {
        attach(name, nullptr, putHandler(std::move(putter)));
        return *this;
    }

    DispatchTableOf& declared(const TypeLibInterface& description)
    {
        declare(description);
        return *this;
    }

    template <class Put>
    DispatchTableOf& putOnly(std::string_view name, Put putter, DISPID id = DISPID_UNKNOWN)
    {
        add(name, id, PropertyPut, nullptr, putHandler(std::move(putter)));
        return *this;
    }

private:
    template <class F>
    static CallHandler callHandler(F f)
    {
        return [f = std::move(f)](void* self, DispatchArgs& args) -> Variant {
            T& object = *static_cast<T*>(self);
            if constexpr (std::is_void_v<std::invoke_result_t<F&, T&, DispatchArgs&>>) {
                std::invoke(f, object, args);
                return Variant();
            } else {
                return Variant(std::invoke(f, object, args));
            }
        };
    }

    template <class F>
    static PutHandler putHandler(F f)
    {
        return [f = std::move(f)](void* self, DispatchArgs& args) { std::invoke(f, *static_cast<T*>(self), args); };
    }
};

} // namespace com
