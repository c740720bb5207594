// The member table of a document dispatch object: argument counts checked, native errors translated.
#pragma once

#include "platform/com/ComError.h"
#include "platform/com/DispatchTable.h"
#include "platform/word/WordError.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace word::dispatch {

// The com::HRESULT a native failure carries to late-bound callers (inside DISP_E_EXCEPTION).
com::HRESULT hresultOf(const WordError& error);

// DISP_E_BADPARAMCOUNT unless the call passed between minArgs and maxArgs positional arguments.
void requireArgumentCount(const com::DispatchArgs& args, std::size_t minArgs, std::size_t maxArgs,
                          std::string_view member);

// True when argument i names an item rather than numbering it.
inline bool isName(const com::DispatchArgs& args, std::size_t i)
{
    return args.variant(i).type() == com::VT_BSTR;
}

// A DispatchTableOf<T> whose handlers run with their argument count checked and whose WordError
// becomes a ComError with the native message, so every caller sees why a call failed.
template <class T>
class Members : public com::DispatchTableOf<T> {
public:
    // A method taking between minArgs and maxArgs arguments.
    template <class F>
    Members& call(std::string_view name, std::size_t minArgs, std::size_t maxArgs, F handler)
    {
        com::DispatchTableOf<T>::method(name, guarded(name, minArgs, maxArgs, std::move(handler)));
        return *this;
    }
    // A read-only property without index.
    template <class F>
    Members& get(std::string_view name, F getter)
    {
        com::DispatchTableOf<T>::property(name, guarded(name, 0, 0, std::move(getter)));
        return *this;
    }
    // A read-write property without index.
    template <class G, class P>
    Members& getPut(std::string_view name, G getter, P putter)
    {
        com::DispatchTableOf<T>::property(name, guarded(name, 0, 0, std::move(getter)),
                                          guarded(name, 0, 0, std::move(putter)));
        return *this;
    }
    template <class P>
    Members& put(std::string_view name, P putter)
    {
        com::DispatchTableOf<T>::putOnly(name, guarded(name, 0, 0, std::move(putter)));
        return *this;
    }

private:
    template <class F>
    static auto guarded(std::string_view name, std::size_t minArgs, std::size_t maxArgs, F handler)
    {
        return [name = std::string(name), minArgs, maxArgs, handler = std::move(handler)](
                   T& self, com::DispatchArgs& args) {
            requireArgumentCount(args, minArgs, maxArgs, name);
            try {
                return std::invoke(handler, self, args);
            } catch (const WordError& error) {
                throw com::ComError(hresultOf(error), name + ": " + error.what());
            }
        };
    }
};

}  // namespace word::dispatch
