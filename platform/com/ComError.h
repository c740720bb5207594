// ComError, the C++ exception that carries a failed HRESULT and its message.
#pragma once

#include "platform/com/HResult.h"

#include <stdexcept>
#include <string>

namespace com {

class ComError : public std::runtime_error {
public:
    // An empty message is replaced by the standard description of the code.
    ComError(HRESULT hr, const std::string& message)
        : std::runtime_error(message.empty() ? describeHResult(hr) : message), hr_(hr)
    {
    }
    explicit ComError(HRESULT hr) : ComError(hr, std::string()) {}

    HRESULT hr() const { return hr_; }

private:
    HRESULT hr_;
};

// Throws ComError when `hr` is a failure; the message is the thread's error description if a
// failing call left one, else `context` with the standard description of the code.
void check(HRESULT hr, const std::string& context = {});

} // namespace com
