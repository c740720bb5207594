// Key filters, the GBK character limit and the input-method switch of the edit fields.
#include "data/KeyFilters.h"

#include "data/Text.h"

namespace zarva {
namespace {

// Codes 1 to 27 cover the ASCII editing controls, such as backspace (8), tab (9), Enter (13) and
// Escape (27).
constexpr char32_t kLastControlKey = 27;
constexpr char32_t kDeleteKey = 127;

bool isDigitKey(char32_t key) { return key >= U'0' && key <= U'9'; }

// Code 0 is left out because it is kSwallowedKey itself.
bool isEditingKey(char32_t key) { return (key >= 1 && key <= kLastControlKey) || key == kDeleteKey; }

} // namespace

char32_t FilterDigitKey(char32_t key)
{
    return isDigitKey(key) || isEditingKey(key) ? key : kSwallowedKey;
}

char32_t FilterPhoneKey(char32_t key)
{
    // Every code above DEL passes here, so non-ASCII keys never reach FilterDigitKey; only ASCII
    // keys other than the three marks fall through to the digit filter.
    const bool phoneKey = key == U'(' || key == U')' || key == U'-' || key > kDeleteKey;
    return phoneKey ? key : FilterDigitKey(key);
}

std::size_t CharLimitToBytes(std::string_view text, std::size_t n)
{
    // Example with n = 10: "ab" gives 20 bytes, ten ASCII letters give 10, and twelve Chinese
    // characters give the GBK length of the first ten, 20.
    if (characterCount(text) < n)
        return 2 * n;
    return gbkByteLength(firstCharacters(text, n));
}

void SetHalfWidthInput(void*) {}

} // namespace zarva
