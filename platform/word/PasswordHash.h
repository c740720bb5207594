// The document-protection password hash of WordprocessingML: legacy 32-bit key, salted, spun SHA.
#pragma once

#include <cstdint>
#include <string>

namespace word {

// The legacy key of a password (at most its first 15 UTF-16 characters count).
std::uint32_t legacyPasswordKey(const std::string& passwordUtf8);

// The key as stored text: its four bytes little-endian, as upper-case hex (8 characters).
std::string legacyKeyText(std::uint32_t key);

// base64(hash) where hash = SHA(salt ‖ keyText in UTF-16LE), then spinCount times
// hash = SHA(hash ‖ i as 4 bytes little-endian). The algorithm is named as a cryptAlgorithmSid
// (4 SHA-1, 12 SHA-256, 13 SHA-384, 14 SHA-512). Throws WordError(BadArgument) for bad base64
// or an unknown algorithm.
std::string protectionHash(const std::string& passwordUtf8, const std::string& saltBase64, long spinCount,
                           int algorithmSid = 14);

// Sixteen random bytes from the system's secure generator, in base64.
std::string randomSaltBase64();

}  // namespace word
