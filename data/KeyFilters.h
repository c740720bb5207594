// What the edit fields call while the applicant types: key filters, character limits counted in
// GBK bytes, and the switch of the input method to half-width characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace zarva {

// The code that swallows a keystroke when a filter returns it.
inline constexpr char32_t kSwallowedKey = U'\0';

// Passes `key` (the typed character as a Unicode code point) when it is a digit "0"–"9", a control
// character with a code from 1 to 27, or DEL (127); returns kSwallowedKey for any other key.
char32_t FilterDigitKey(char32_t key);

// As FilterDigitKey, and also passes "(", ")", "-" and every character beyond ASCII. Keys arrive
// here as whole Unicode characters rather than as the separate bytes of a double-byte character,
// so a Chinese character (as in "转" for an extension) passes as one key; one without a GBK form
// passes too and is caught by IsValidPhone when the field is saved.
char32_t FilterPhoneKey(char32_t key);

// Byte limit for an edit field that holds at most `n` characters: 2·n while `text` (UTF-8) has
// fewer than n characters, so that n characters fit whatever their mix; otherwise the GBK byte
// length of its first n characters, so that cutting the text to the limit keeps exactly those.
std::size_t CharLimitToBytes(std::string_view text, std::size_t n);

// Switches the input method of `window` (the form's native window handle, opaque here) out of
// full-width mode when an edit field receives the focus. This platform lets the input method keep
// its own width setting, so the call does nothing; it stays so that every form calls it where the
// switch belongs.
void SetHalfWidthInput(void* window);

} // namespace zarva
