/*
 * Pins down EncodePassword under kPasswordKey: how long its output is, which characters it may
 * use, exact results for sample inputs, and whether the key and earlier bytes affect later
 * characters. Each test calls the function directly with kPasswordKey or a neighbouring key.
 */
#include "data/EncodePassword.h"

#include <gtest/gtest.h>

#include <string>

using namespace zarva;

TEST(EncodePasswordTest, LengthGrowsByOneCharacterPerStartedGroupOfThreeBytes)
{
    // Lengths follow ceil(4n/3) over the byte count n, with no padding. For example, "abcdefgh" is
    // 8 bytes: two full groups of 3 give 8 characters and the 2 bytes left over give 3 more, 11.
    // The Chinese cases match a 2-byte GBK form rather than UTF-8, so "密码测试" is 8 bytes and gives
    // 11.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"a", 2}, {"ab", 3}, {"abc", 4}, {"abcdef", 8}, {"abcdefgh", 11}, {"中", 3}, {"密码测试", 11},
    };
    for (const auto& [text, length] : cases)
        EXPECT_EQ(EncodePassword(text, kPasswordKey).size(), length) << text;
}

TEST(EncodePasswordTest, WritesOnlyTheBase64AlphabetWithoutPadding)
{
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The inputs include bytes that are not valid UTF-8 and multi-byte text, and no output may
    // hold '=' or any other character outside the alphabet.
    for (const char* text : {"a", "ab", "kora1987", "~~~~~~~~", "\xFF\xFE", "密码测试"}) {
        const std::string encoded = EncodePassword(text, kPasswordKey);
        EXPECT_EQ(encoded.find_first_not_of(alphabet), std::string::npos) << text << " -> " << encoded;
    }
}

// Expected values worked out from the scrambling and grouping rules independently of this code.
TEST(EncodePasswordTest, MatchesWorkedExamples)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a", "jB"},
        {"ab", "j5F"},
        {"abc123", "j5lrwX0Y"},
        {"kora1987", "phh5AeITU8J"},
        {"12345678", "zAlLzxCYQaD"},
        {"密码测试", "B3ub7I/He4P"},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(EncodePassword(text, kPasswordKey), encoded) << text;
}

TEST(EncodePasswordTest, KeyAndEveryEarlierByteChangeTheResult)
{
    // Changing only the key by one must change the result.
    EXPECT_NE(EncodePassword("abcdefgh", kPasswordKey), EncodePassword("abcdefgh", kPasswordKey + 1));
    const std::string a = EncodePassword("abcdefgh", kPasswordKey);
    const std::string b = EncodePassword("xbcdefgh", kPasswordKey);
    // Only the first byte differs, yet characters from index 4 on, which come from the second and
    // later 3-byte groups, must differ too.
    EXPECT_NE(a.substr(4), b.substr(4)) << "the first byte feeds the key of all later ones";
}
