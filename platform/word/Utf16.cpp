// Counting UTF-8 text in UTF-16 units.
#include "platform/word/Utf16.h"

namespace word {

namespace {

// A four-byte UTF-8 sequence is a surrogate pair in UTF-16.
long unitsOfLeadByte(unsigned char byte) {
    if ((byte & 0xC0) == 0x80) return 0;
    return byte >= 0xF0 ? 2 : 1;
}

}  // namespace

long utf16Length(std::string_view utf8) {
    long units = 0;
    for (unsigned char byte : utf8) units += unitsOfLeadByte(byte);
    return units;
}

std::size_t byteOffsetOfUnit(std::string_view utf8, long units) {
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        long here = unitsOfLeadByte(static_cast<unsigned char>(utf8[offset]));
        if (here > 0 && units <= 0) break;
        units -= here;
        ++offset;
    }
    return offset;
}

}  // namespace word
