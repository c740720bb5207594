// The document-protection password hash of WordprocessingML: legacy 32-bit key, salted, spun SHA.
#include "platform/word/PasswordHash.h"

#include "platform/word/WordError.h"

#include <array>
#include <cstdio>
#include <vector>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace word {

namespace {

// Starting value of the high word of the legacy key, chosen by password length: a password of n
// UTF-16 units starts from entry n - 1.
constexpr std::array<std::uint16_t, 15> kInitialCode = {0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C,
                                                        0x0E10, 0xF1CE, 0x313E, 0x1872, 0xE139,
                                                        0xD40F, 0x84F9, 0x280C, 0xA96A, 0x4EC3};

// Rows XORed into the high word. Character i of an n-character password uses row 15 - n + i, so
// the last character always uses the final row. Column b is applied when bit b of that character's
// byte is set, and only bits 0 to 6 are tested.
constexpr std::uint16_t kEncryptionMatrix[15][7] = {
    {0xAEFC, 0x4DD9, 0x9BB2, 0x2745, 0x4E8A, 0x9D14, 0x2A09},
    {0x7B61, 0xF6C2, 0xFDA5, 0xEB6B, 0xC6F7, 0x9DCF, 0x2BBF},
    {0x4563, 0x8AC6, 0x05AD, 0x0B5A, 0x16B4, 0x2D68, 0x5AD0},
    {0x0375, 0x06EA, 0x0DD4, 0x1BA8, 0x3750, 0x6EA0, 0xDD40},
    {0xD849, 0xA0B3, 0x5147, 0xA28E, 0x553D, 0xAA7A, 0x44D5},
    {0x6F45, 0xDE8A, 0xAD35, 0x4A4B, 0x9496, 0x390D, 0x721A},
    {0xEB23, 0xC667, 0x9CEF, 0x29FF, 0x53FE, 0xA7FC, 0x5FD9},
    {0x47D3, 0x8FA6, 0x0F6D, 0x1EDA, 0x3DB4, 0x7B68, 0xF6D0},
    {0xB861, 0x60E3, 0xC1C6, 0x93AD, 0x377B, 0x6EF6, 0xDDEC},
    {0x45A0, 0x8B40, 0x06A1, 0x0D42, 0x1A84, 0x3508, 0x6A10},
    {0xAA51, 0x4483, 0x8906, 0x022D, 0x045A, 0x08B4, 0x1168},
    {0x76B4, 0xED68, 0xCAF1, 0x85C3, 0x1BA7, 0x374E, 0x6E9C},
    {0x3730, 0x6E60, 0xDCC0, 0xA9A1, 0x4363, 0x86C6, 0x1DAD},
    {0x3331, 0x6662, 0xCCC4, 0x89A9, 0x0373, 0x06E6, 0x0DCC},
    {0x1021, 0x2042, 0x4084, 0x8108, 0x1231, 0x2462, 0x48C4},
};

// Converts UTF-8 to UTF-16 by reading the lead byte alone to decide how many continuation bytes
// follow, then appending each continuation byte's low six bits. For example, C3 A9 gives 0x03 from
// the lead, then (0x03 << 6) | 0x29 = 0xE9.
std::u16string utf16Of(const std::string& utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        // The bound keeps reads inside the string when the input ends partway through a sequence.
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // Advances past the whole sequence even if the loop above stopped early; the outer loop
        // test then ends the scan.
        i += static_cast<std::size_t>(extra) + 1;
        // Code points from 0x10000 up become a surrogate pair: U+1F600 minus 0x10000 is 0xF600,
        // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

// Rotates within 15 bits: bit 14 moves to bit 0 and bit 15 is always cleared, so 0x4001 becomes
// 0x0003.
std::uint16_t rotateLeft15(std::uint16_t value) {
    return static_cast<std::uint16_t>(((value >> 14) & 1) | ((value << 1) & 0x7FFF));
}

// Accepts only padded base64, so the length must be a multiple of four.
std::vector<unsigned char> decodeBase64(const std::string& text) {
    if (text.size() % 4 != 0) throw WordError(WordError::Kind::BadArgument, "the protection salt is not base64");
    // EVP_DecodeBlock writes three bytes per four characters and counts padding as zero bytes, so
    // the trailing '=' count is removed below: "QQ==" decodes to 3 bytes and is trimmed to 1.
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                 static_cast<int>(text.size()));
    if (length < 0) throw WordError(WordError::Kind::BadArgument, "the protection salt is not base64");
    std::size_t padding = 0;
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it) ++padding;
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

std::string encodeBase64(const unsigned char* bytes, std::size_t size) {
    // Sized for padded output, so 16 salt bytes need 4 * 6 = 24 characters; the string is then cut
    // to the length EVP_EncodeBlock reports.
    std::string text(4 * ((size + 2) / 3), '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(size));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Maps the cryptAlgorithmSid numbers from the header to OpenSSL digests; any other number throws
// BadArgument before any hashing starts.
const EVP_MD* digestOfSid(int sid) {
    switch (sid) {
    case 4: return EVP_sha1();
    case 12: return EVP_sha256();
    case 13: return EVP_sha384();
    case 14: return EVP_sha512();
    default: throw WordError(WordError::Kind::BadArgument, "unsupported protection hash algorithm " + std::to_string(sid));
    }
}

// Owns one OpenSSL digest context and reuses it for every round; copying is deleted so the context
// is freed once.
class Digest {
public:
    explicit Digest(const EVP_MD* md) : md_(md), context_(EVP_MD_CTX_new()) {
        if (!context_) throw std::bad_alloc();
    }
    ~Digest() { EVP_MD_CTX_free(context_); }
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    // Hashes a followed by b. Each call begins with EVP_DigestInit_ex, so nothing carries over
    // from the previous round. The output is sized by the digest, 64 bytes for SHA-512, and any
    // failing step throws.
    std::vector<unsigned char> of(const unsigned char* a, std::size_t aSize, const unsigned char* b, std::size_t bSize) {
        std::vector<unsigned char> out(static_cast<std::size_t>(EVP_MD_get_size(md_)));
        unsigned int length = 0;
        if (EVP_DigestInit_ex(context_, md_, nullptr) != 1 || EVP_DigestUpdate(context_, a, aSize) != 1 ||
            EVP_DigestUpdate(context_, b, bSize) != 1 || EVP_DigestFinal_ex(context_, out.data(), &length) != 1)
            throw WordError(WordError::Kind::BadArgument, "the password hash could not be computed");
        return out;
    }

private:
    const EVP_MD* md_;
    EVP_MD_CTX* context_;
};

}  // namespace

std::uint32_t legacyPasswordKey(const std::string& passwordUtf8) {
    std::u16string password = utf16Of(passwordUtf8);
    // Only the first 15 UTF-16 units count, matching the 15 table rows; an empty password gives
    // key 0.
    if (password.size() > 15) password.resize(15);
    const std::size_t length = password.size();
    if (length == 0) return 0;
    std::vector<std::uint8_t> bytes;
    for (char16_t unit : password) {
        std::uint8_t low = static_cast<std::uint8_t>(unit & 0xFF);
        // Each unit is reduced to one byte: its low byte, or its high byte when the low byte is
        // zero, so U+0100 yields 0x01.
        bytes.push_back(low != 0 ? low : static_cast<std::uint8_t>(unit >> 8));
    }
    // For a three-unit password this starts from kInitialCode[2], and the loop uses matrix rows
    // 12, 13 and 14.
    std::uint16_t high = kInitialCode[length - 1];
    for (std::size_t i = 0; i < length; ++i)
        for (int bit = 0; bit < 7; ++bit)
            if (bytes[i] & (1 << bit)) high ^= kEncryptionMatrix[15 - length + i][bit];
    std::uint16_t low = 0;
    // Folds the bytes from last to first, rotating before each XOR. For bytes 0x61 0x62 this gives
    // rotate(0x62) ^ 0x61 = 0xC4 ^ 0x61 = 0xA5 before the final step.
    for (std::size_t i = length; i-- > 0;) low = rotateLeft15(low) ^ bytes[i];
    // One last rotation, then the length and a fixed constant are mixed into the low word.
    low = rotateLeft15(low) ^ static_cast<std::uint16_t>(length) ^ 0xCE4B;
    return (static_cast<std::uint32_t>(high) << 16) | low;
}

// Writes the lowest byte first, so key 0x12345678 gives "78563412". The buffer holds the eight
// digits plus the terminating NUL.
std::string legacyKeyText(std::uint32_t key) {
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF,
                  (key >> 24) & 0xFF);
    return text;
}

std::string protectionHash(const std::string& passwordUtf8, const std::string& saltBase64, long spinCount,
                           int algorithmSid) {
    Digest digest(digestOfSid(algorithmSid));
    std::vector<unsigned char> salt = decodeBase64(saltBase64);
    // Widens the key text to UTF-16LE by following each ASCII hex digit with a zero byte, 16 bytes
    // in all.
    std::vector<unsigned char> keyText;
    for (char c : legacyKeyText(legacyPasswordKey(passwordUtf8))) {
        keyText.push_back(static_cast<unsigned char>(c));
        keyText.push_back(0);
    }
    // The first round hashes the salt followed by the key text.
    std::vector<unsigned char> hash = digest.of(salt.data(), salt.size(), keyText.data(), keyText.size());
    // A spin count of zero or less leaves only this first hash.
    for (long i = 0; i < spinCount; ++i) {
        // The round number as four bytes, least significant first: round 258 is 02 01 00 00.
        const unsigned char counter[4] = {static_cast<unsigned char>(i), static_cast<unsigned char>(i >> 8),
                                          static_cast<unsigned char>(i >> 16), static_cast<unsigned char>(i >> 24)};
        hash = digest.of(hash.data(), hash.size(), counter, sizeof counter);
    }
    return encodeBase64(hash.data(), hash.size());
}

// Sixteen bytes from OpenSSL's generator, which give 24 base64 characters; a failing generator
// throws rather than returning a salt.
std::string randomSaltBase64() {
    unsigned char salt[16];
    if (RAND_bytes(salt, sizeof salt) != 1)
        throw WordError(WordError::Kind::BadArgument, "no random bytes for the protection salt");
    return encodeBase64(salt, sizeof salt);
}

}  // namespace word
