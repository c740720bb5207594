// Password scrambling and its six-bit text form.
#include "data/EncodePassword.h"

#include "data/Text.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zarva {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint32_t kMultiplier = 24372;
constexpr std::uint32_t kIncrement = 95086;

// Each output byte feeds the key for the next one, so a change in one byte changes all that follow.
std::vector<std::uint8_t> scramble(std::string_view bytes, std::uint16_t key)
{
    std::vector<std::uint8_t> out;
    out.reserve(bytes.size());
    std::uint32_t k = key;
    for (const char c : bytes) {
        const auto scrambled = static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ (k >> 8));
        out.push_back(scrambled);
        k = ((scrambled + k) * kMultiplier + kIncrement) & 0xFFFFu;
    }
    return out;
}

// A group of n bytes (first byte lowest) becomes n + 1 characters, six bits each from the bottom.
void appendGroup(std::string& text, const std::uint8_t* group, std::size_t n)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < n; ++i)
        value |= static_cast<std::uint32_t>(group[i]) << (8 * i);
    for (std::size_t i = 0; i <= n; ++i)
        text.push_back(kAlphabet[(value >> (6 * i)) & 63u]);
}

} // namespace

std::string EncodePassword(std::string_view text, std::uint16_t key)
{
    const std::vector<std::uint8_t> bytes = scramble(toGbk(text), key);
    std::string encoded;
    encoded.reserve(bytes.size() + (bytes.size() + 2) / 3);
    for (std::size_t i = 0; i < bytes.size(); i += 3)
        appendGroup(encoded, bytes.data() + i, std::min<std::size_t>(3, bytes.size() - i));
    return encoded;
}

} // namespace zarva
