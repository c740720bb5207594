// Error display over the message seam.
#include "data/ErrorDisplay.h"

#include "data/MessageSeam.h"

namespace zarva {

std::string errorText(const std::exception& error, std::string_view location)
{
    // No separators are added: location "X" and message "m" give "Call XError Msg:m".
    return "Call " + std::string(location) + "Error Msg:" + error.what();
}

void ShowError(const std::exception& error, std::string_view location)
{
    ShowText(errorText(error, location));
}

void ShowValidMessage(const std::exception& error) { ShowText(error.what()); }

// All three display functions end here, showing through messageSeam() with only an OK button.
void ShowText(std::string_view text) { messageSeam().show(text, {}, MessageButtons::Ok); }

} // namespace zarva
