// Counting UTF-8 text in UTF-16 units.
#include "platform/word/Utf16.h"

namespace word {

namespace {

// A four-byte UTF-8 sequence is a surrogate pair in UTF-16.
long unitsOfLeadByte(unsigned char byte) {
    // Continuation bytes (10xxxxxx) add no unit, so each character is counted once at its lead
    // byte: "é" (C3 A9) counts 1, and a four-byte character counts 2 for its surrogate pair.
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
        // Stops only at a lead byte once the requested units are used up, so the offset always
        // falls on a character start. For "aé" (61 C3 A9), units 1 gives offset 1 and units 2
        // gives 3. A unit count that ends inside a surrogate pair leaves units at -1, so the
        // offset moves past that whole character.
        if (here > 0 && units <= 0) break;
        units -= here;
        ++offset;
    }
    return offset;
}

bool isStorableUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        unsigned char lead = static_cast<unsigned char>(bytes[i]);
        // The number of continuation bytes follows from the lead byte's pattern; -1 marks a stray
        // continuation byte or a lead of F8 and above.
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        // Fails when fewer than `extra` bytes remain after the lead.
        if (extra < 0 || bytes.size() - i <= static_cast<std::size_t>(extra)) return false;
        // The mask 0x3F >> extra keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // kSmallest rejects overlong forms: C0 80 decodes to 0, but a two-byte sequence must
        // encode at least 0x80.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE ||
            code == 0xFFFF)
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace word
