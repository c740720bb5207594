// The encoding under which the applicant's document password is stored and compared.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarva {

// The key the controller passes whenever it stores or checks a password.
inline constexpr std::uint16_t kPasswordKey = 613;

// What the password dialogs leave as the password when the applicant cancelled them.
inline constexpr std::string_view kCancelledPassword = "NULL";

// Encodes `text` (UTF-8; its GBK bytes are what is encoded) under `key`: each byte is scrambled
// with a running 16-bit key, then every group of three bytes becomes four characters of the Base64
// alphabet, least significant six bits first, without padding (n bytes give n + ceil(n / 3)
// characters). Equal texts give equal results; an empty text gives an empty result.
std::string EncodePassword(std::string_view text, std::uint16_t key);

} // namespace zarva
