// Validators of what the applicant types: e-mail addresses, telephone numbers, identity-card
// numbers and numbers. Texts are UTF-8; each validator returns false for bad input, never raises.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zarva {

// On the trimmed text: at least 5 characters, exactly one "@", at least one "."; neither "@" nor
// "." begins or ends the text; no "@." and no ".."; the last "." stands after the "@".
bool IsValidEmail(std::string_view text);

// On the GBK form of the trimmed text: no "(-" and no "-)"; every byte is a decimal digit, a blank,
// "(", ")", "-" or part of a double-byte character (so "转" for an extension passes, while a
// character without a GBK form does not); and as many ")" as "(" over the whole text. An empty
// text passes; callers that need a number check for emptiness first.
bool IsValidPhone(std::string_view text);

// The trimmed text is 15 decimal digits, or 17 decimal digits followed by a digit or a Latin
// letter of either case.
bool IsValidIdNumber(std::string_view text);

// The value of a whole number in the signed 32-bit range: an optional "+" or "-" and decimal
// digits. Blanks and control characters around it are ignored (the store and the form fields
// carry trailing blanks); hexadecimal forms, inner blanks and digit grouping are not numbers.
std::optional<std::int32_t> parseInteger(std::string_view text);

// The value of a decimal number: an optional sign, digits with an optional "." and fraction (at
// least one digit in all, so a lone "." is no number), and an optional exponent "e" or "E" with an
// optional sign and digits. Blanks and control characters around it are ignored. A number beyond
// the range of a double (either way) is no number.
std::optional<double> parseNumber(std::string_view text);

// True when parseInteger gives a value.
bool IsInteger(std::string_view text);

// True when parseNumber gives a value.
bool IsNumber(std::string_view text);

// Every character of the trimmed text is "0"–"9"; an empty text is true.
bool IsAllDigits(std::string_view text);

// Always true: the discipline-code searches take every text.
bool AlwaysValid(std::string_view text);

} // namespace zarva
