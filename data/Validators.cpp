// The validators, each as the list of rules its header states, checked in that order.
#include "data/Validators.h"

#include "data/Text.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace zarva {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool isPhoneByte(char c) { return isDigit(c) || c == ' ' || c == '(' || c == ')' || c == '-'; }

bool isGbkLeadByte(char c) { return static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) <= 0xFE; }

// Every byte is allowed on its own or belongs to a double-byte character; walking by character
// keeps a trail byte in the ASCII range (the "@" of 丂, a letter) from failing the text.
bool hasOnlyPhoneCharacters(std::string_view gbk)
{
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        if (isGbkLeadByte(gbk[i]) && i + 1 < gbk.size())
            ++i;
        else if (!isPhoneByte(gbk[i]))
            return false;
    }
    return true;
}

// A signed number text split for conversion: `number` keeps a "-" but drops a "+", which the
// conversion does not take; `magnitude` is the text after the one sign allowed.
struct SignedText {
    std::string_view number;
    std::string_view magnitude;
};

SignedText splitSign(std::string_view text)
{
    if (text.starts_with('-'))
        return {text, text.substr(1)};
    if (text.starts_with('+'))
        return {text.substr(1), text.substr(1)};
    return {text, text};
}

// The value when the conversion reads the whole text and the value fits T.
template <typename T>
std::optional<T> convertWhole(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// With a digit or "." first and only these characters, what the conversion reads whole is exactly
// the number form parseNumber takes; "inf", "nan" and hexadecimal stay out.
bool isNumberBody(std::string_view body)
{
    const bool startsRight = !body.empty() && (isDigit(body.front()) || body.front() == '.');
    return startsRight && body.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
}

} // namespace

bool IsValidEmail(std::string_view text)
{
    const std::string address = Trim(text);
    const std::size_t at = address.find('@');
    const std::size_t firstDot = address.find('.');
    if (gbkByteLength(address) < 5 || at == std::string::npos)
        return false;
    if (address.find('@', at + 1) != std::string::npos || firstDot == std::string::npos)
        return false;
    if (at == 0 || firstDot == 0)
        return false;
    // A trailing "." after another one is as wrong as a lone trailing one.
    if (address.back() == '@' || address.back() == '.')
        return false;
    if (contains(address, "@.") || contains(address, ".."))
        return false;
    return address.rfind('.') > at;
}

bool IsValidPhone(std::string_view text)
{
    const std::string number = Trim(text);
    if (contains(number, "(-") || contains(number, "-)"))
        return false;
    if (!hasOnlyPhoneCharacters(toGbk(number)))
        return false;
    return std::count(number.begin(), number.end(), '(') == std::count(number.begin(), number.end(), ')');
}

bool IsValidIdNumber(std::string_view text)
{
    const std::string number = Trim(text);
    if (number.size() == 15)
        return allDigits(number);
    if (number.size() == 18)
        return allDigits(std::string_view(number).substr(0, 17)) && (isDigit(number[17]) || isLatinLetter(number[17]));
    return false;
}

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    const std::string trimmed = Trim(text);
    const SignedText parts = splitSign(trimmed);
    if (parts.magnitude.empty() || !allDigits(parts.magnitude))
        return std::nullopt;
    return convertWhole<std::int32_t>(parts.number);
}

std::optional<double> parseNumber(std::string_view text)
{
    const std::string trimmed = Trim(text);
    const SignedText parts = splitSign(trimmed);
    if (!isNumberBody(parts.magnitude))
        return std::nullopt;
    return convertWhole<double>(parts.number);
}

bool IsInteger(std::string_view text) { return parseInteger(text).has_value(); }

bool IsNumber(std::string_view text) { return parseNumber(text).has_value(); }

bool IsAllDigits(std::string_view text) { return allDigits(Trim(text)); }

bool AlwaysValid(std::string_view) { return true; }

} // namespace zarva
