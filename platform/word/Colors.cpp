// Colour values between the automation model (R + 256·G + 65536·B, colour indexes) and the file.
#include "platform/word/Colors.h"

#include "platform/word/WordError.h"

#include <array>
#include <cstdio>

namespace word {

namespace {

struct IndexedColor {
    const char* highlight;
    const char* hex;
};

// Position in this table is the colour index: entry 0 is automatic (highlight "none", hex "auto"),
// 1 is black and 16 is light grey. The same index serves both font colours and highlight names.
constexpr std::array<IndexedColor, 17> kIndexed = {{
    {"none", "auto"},         {"black", "000000"},       {"blue", "0000FF"},       {"cyan", "00FFFF"},
    {"green", "00FF00"},      {"magenta", "FF00FF"},     {"red", "FF0000"},        {"yellow", "FFFF00"},
    {"white", "FFFFFF"},      {"darkBlue", "000080"},    {"darkCyan", "008080"},   {"darkGreen", "008000"},
    {"darkMagenta", "800080"}, {"darkRed", "800000"},    {"darkYellow", "808000"}, {"darkGray", "808080"},
    {"lightGray", "C0C0C0"},
}};

// Throws BadArgument for any index outside 0…16 rather than clamping, so highlightName and
// hexOfColorIndex reject bad input.
const IndexedColor& indexed(int index) {
    if (index < 0 || index >= static_cast<int>(kIndexed.size()))
        throw WordError(WordError::Kind::BadArgument, "there is no colour index " + std::to_string(index));
    return kIndexed[static_cast<std::size_t>(index)];
}

}  // namespace

std::string hexOfColor(long color) {
    if (color == kAutomaticColor) return "auto";
    // Only 0…0xFFFFFF is accepted besides kAutomaticColor; any other negative value throws.
    if (color < 0 || color > 0xFFFFFF) throw WordError(WordError::Kind::BadArgument, "not a colour: " + std::to_string(color));
    char hex[7];
    // The low byte is red, so the bytes are written in reverse order. For example 255 gives
    // "FF0000" and 65280 gives "00FF00".
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                  static_cast<unsigned>((color >> 8) & 0xFF), static_cast<unsigned>((color >> 16) & 0xFF));
    return hex;
}

long colorOfHex(const std::string& hex) {
    if (hex.empty() || hex == "auto") return kAutomaticColor;
    unsigned r = 0, g = 0, b = 0;
    // Exactly six hex digits are required; "FFF" or "#FF0000" throws.
    if (hex.size() != 6 || std::sscanf(hex.c_str(), "%2x%2x%2x", &r, &g, &b) != 3)
        throw WordError(WordError::Kind::BadArgument, "not a colour: " + hex);
    // For example "0080FF" gives r=0, g=128, b=255, which is 0 + 32768 + 16711680 = 16744448.
    return static_cast<long>(r + 256 * g + 65536 * b);
}

std::string hexOfColorIndex(int index) { return indexed(index).hex; }

std::string highlightName(int index) { return indexed(index).highlight; }

// A linear search over the 17 names. Both "none" and an unknown name give 0, so the two cases
// cannot be told apart.
int highlightIndex(const std::string& name) {
    for (std::size_t i = 0; i < kIndexed.size(); ++i)
        if (name == kIndexed[i].highlight) return static_cast<int>(i);
    return 0;
}

}  // namespace word
