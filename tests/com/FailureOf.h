// failureOf: runs a call and returns the HRESULT of the ComError it throws (S_OK when none).
#pragma once

#include "platform/com/ComError.h"

#include <functional>
#include <string>

namespace com::test {

inline HRESULT failureOf(const std::function<void()>& call, std::string* message = nullptr)
{
    try {
        call();
    } catch (const ComError& error) {
        if (message != nullptr)
            *message = error.what();
        return error.hr();
    }
    return S_OK;
}

} // namespace com::test
