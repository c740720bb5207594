/*
 * Tests the keystroke filters, which return an allowed key unchanged and kSwallowedKey otherwise,
 * and CharLimitToBytes, which turns a limit in characters into a byte count in GBK.
 */
#include "data/KeyFilters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace zarva;

namespace {

// Builds `unit` repeated `times` times; zero or a negative count gives an empty string.
std::string repeated(std::string_view unit, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

} // namespace

TEST(KeyFiltersTest, DigitKeyPassesDigitsAndEditingKeysOnly)
{
    // Control codes 1 and 8, 27 and 127 pass as editing keys, while 0 and 28 are swallowed, as are
    // space, letters, signs and Chinese characters.
    const std::pair<char32_t, bool> cases[] = {
        {U'0', true}, {U'9', true}, {8, true},      {1, true},      {27, true},     {127, true},
        {0, false},   {28, false},  {U' ', false},  {U'a', false},  {U'-', false},  {U'中', false},
    };
    for (const auto& [key, passes] : cases)
        EXPECT_EQ(FilterDigitKey(key), passes ? key : kSwallowedKey) << "key " << static_cast<unsigned>(key);
}

TEST(KeyFiltersTest, PhoneKeyAlsoPassesParenthesesDashAndNonAscii)
{
    // Phone keys also allow '(', ')', '-' and anything above ASCII such as 0xB0, but '+' and space
    // are still swallowed.
    const std::pair<char32_t, bool> cases[] = {
        {U'7', true},   {8, true},      {U'(', true},   {U')', true},  {U'-', true},
        {U'转', true},  {0xB0, true},   {U'a', false},  {U'+', false}, {U' ', false},
    };
    for (const auto& [key, passes] : cases)
        EXPECT_EQ(FilterPhoneKey(key), passes ? key : kSwallowedKey) << "key " << static_cast<unsigned>(key);
}

TEST(KeyFiltersTest, CharLimitCountsTheFirstCharactersInGbkBytes)
{
    // A text shorter than the limit gives room for the limit in two-byte characters: "abc" and 24
    // "中" both give 25×2 = 50. Otherwise the result is the GBK length of the first 25 characters:
    // 10 "中" and 15 "a" give 20+15 = 35.
    const std::pair<std::string, std::size_t> cases[] = {
        {"abc", 50},
        {repeated("中", 24), 50},
        {repeated("中", 30), 50},
        {repeated("a", 30), 25},
        {repeated("中", 10) + repeated("a", 20), 35},
        {repeated("\U0001F600", 25), 25}, // no GBK form: stored as "?", one byte each
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(CharLimitToBytes(text, 25), bytes) << "text: " << text;
    // An empty text with a limit of zero gives zero bytes.
    EXPECT_EQ(CharLimitToBytes("", 0), 0u);
}
