// Colour values between the automation model (R + 256·G + 65536·B, colour indexes) and the file.
#pragma once

#include <string>

namespace word {

// The automation model's "automatic" colour.
constexpr long kAutomaticColor = -16777216;

// "RRGGBB" of an automation colour; "auto" for kAutomaticColor.
std::string hexOfColor(long color);
// The automation colour of "RRGGBB" or "auto" (kAutomaticColor); throws for anything else.
long colorOfHex(const std::string& hex);

// "RRGGBB" of a font colour index (0 automatic → "auto", 1 black … 16 light grey).
std::string hexOfColorIndex(int index);
// The highlight name of a colour index (0 → "none") and back (unknown names → 0).
std::string highlightName(int index);
int highlightIndex(const std::string& name);

}  // namespace word
