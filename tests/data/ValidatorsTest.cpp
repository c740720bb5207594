/*
 * Table-driven checks of the text validators, plus parseInteger and parseNumber on accepted input.
 * The email, ID, integer, number and all-digits checks are shown to ignore surrounding blanks.
 */
#include "data/Validators.h"

#include <gtest/gtest.h>

#include <climits>

using namespace zarva;

namespace {

struct ValidityCase {
    const char* text;
    bool expected;
};

// Takes a plain function pointer, so each validator must have the form bool(std::string_view); a
// failing case is reported with its text.
void expectAll(bool (*validator)(std::string_view), std::initializer_list<ValidityCase> cases)
{
    for (const ValidityCase& c : cases)
        EXPECT_EQ(validator(c.text), c.expected) << "text: \"" << c.text << "\"";
}

} // namespace

TEST(ValidatorsTest, Email)
{
    // An address needs exactly one '@', a non-empty local part and a domain with a dot. No part
    // may start or end with a dot or repeat one, and non-ASCII letters are accepted.
    expectAll(IsValidEmail, {
        {"zhang@nsfc.cn", true},
        {"zhang.san@mail.nsfc.cn", true},
        {"  zhang@nsfc.cn \t", true},
        {"a@b.c", true},
        {"张三@大学.中国", true},
        {"zhang@nsfccn", false},
        {"zhang@ns@fc.cn", false},
        {"zhang@.nsfc.cn", false},
        {"zhang@nsfc..cn", false},
        {"zh..ang@nsfc.cn", false},
        {".zhang@nsfc.cn", false},
        {"@nsfc.cn", false},
        {"zh.ang@nsfccn", false},
        {"zhang@nsfccn.", false},
        {"zhang@nsfc.cn.", false},
        {"zhang.cn@", false},
        {"a@bc", false},
        {"a@.c", false},
        {"", false},
    });
}

TEST(ValidatorsTest, Phone)
{
    // Digits, blanks, parentheses, '-' and characters with a GBK form pass, and so does an empty
    // text; the order of ')(' is not checked. A '-' directly before '(' or ')', or directly after
    // '(', is refused, as are letters and '+'.
    expectAll(IsValidPhone, {
        {"(010)6232-7000", true},
        {"010 6232 7000", true},
        {"62327000转8001", true},
        {"6232丂", true}, // the second GBK byte of 丂 is "@": it belongs to the character
        {")(", true},
        {"", true},
        {"010-(6232", false},
        {"(-010)62327000", false},
        {"(010-)62327000", false},
        {"6232a", false},
        {"+86 10 6232", false},
        {"6232\U0001F600", false}, // no GBK form
    });
}

TEST(ValidatorsTest, IdNumber)
{
    // A valid number is 15 digits, or 17 digits followed by a digit or an X in either case; any
    // other length or character fails.
    expectAll(IsValidIdNumber, {
        {"110101800101001", true},
        {"110101198001010011", true},
        {"11010119800101001X", true},
        {"11010119800101001x", true},
        {" 11010119800101001X ", true},
        {"1101011980A1010011", false},
        {"11010119800101001-", false},
        {"1101011980010100", false},
        {"11010180010100X", false},
        {"11010119800101001中", false},
        {"", false},
    });
}

TEST(ValidatorsTest, Integer)
{
    // The range is that of a 32-bit int, so one past either end fails. One leading sign is
    // allowed, but not a space after it, two signs, hex, exponents or full-width digits.
    expectAll(IsInteger, {
        {"12", true},        {"-12", true},       {"+12", true},         {"007", true},
        {" 12 ", true},      {"2147483647", true}, {"-2147483648", true}, {"12.5", false},
        {"2147483648", false}, {"-2147483649", false}, {"", false},      {"-", false},
        {"+-5", false},      {"- 5", false},      {"1 2", false},        {"1e3", false},
        {"$1F", false},      {"0x1F", false},     {"１２", false},
    });
    EXPECT_EQ(parseInteger("-2147483648"), INT_MIN);
    EXPECT_EQ(parseInteger(" +7\t"), 7);
}

TEST(ValidatorsTest, Number)
{
    // Decimals with an optional sign, fraction and exponent pass. A lone dot, an exponent without
    // digits, inf, nan, hex, grouped digits and 1e400, which is beyond the range of a double, all
    // fail.
    expectAll(IsNumber, {
        {"12.5", true}, {"-12.5", true}, {"+.5", true},   {"5.", true},    {"1e3", true},
        {"1.5E-3", true}, {"1e+5", true}, {" 3.25 ", true}, {".", false},    {"-.", false},
        {"", false},    {"-", false},    {"1e", false},   {"e3", false},   {"-.e1", false},
        {"1.2.3", false}, {"+-1", false}, {"--1", false},  {"1,000", false}, {"inf", false},
        {"nan", false}, {"0x10", false}, {"1e400", false}, {"1 000", false},
    });
    EXPECT_EQ(parseNumber("-1.5e2"), -150.0);
    EXPECT_EQ(parseNumber(" 0.25 "), 0.25);
}

TEST(ValidatorsTest, AllDigits)
{
    // An empty text counts as all digits, while full-width digits do not.
    expectAll(IsAllDigits, {
        {"", true},
        {" 0123 ", true},
        {"12a", false},
        {"-1", false},
        {"1 2", false},
        {"１２", false},
    });
}
