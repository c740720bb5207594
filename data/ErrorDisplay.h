// The three ways the system shows an error or a note to the applicant.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zarva {

// The text ShowError shows: "Call " + location + "Error Msg:" + message, with no blanks added.
std::string errorText(const std::exception& error, std::string_view location);

// Shows errorText(error, location) in a plain modal message box.
void ShowError(const std::exception& error, std::string_view location);

// Shows the exception's message unchanged (the form for EValidException).
void ShowValidMessage(const std::exception& error);

// Shows the text in a plain modal message box.
void ShowText(std::string_view text);

} // namespace zarva
