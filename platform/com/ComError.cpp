// Turning a failed HRESULT into an exception with the best message available.
#include "platform/com/ComError.h"

#include "platform/com/IErrorInfo.h"

namespace com {

void check(HRESULT hr, const std::string& context)
{
    if (SUCCEEDED(hr))
        return;
    std::string message = takeErrorDescription();
    if (message.empty())
        message = context.empty() ? describeHResult(hr) : context + ": " + describeHResult(hr);
    throw ComError(hr, message);
}

} // namespace com
