// The store's caption format and the version counter's number format.
#include "controller/StoreCaption.h"

#include "controller/Protect.h"

#include <gtest/gtest.h>

namespace zarva {
namespace {

TEST(StoreCaptionTest, XmlBetweenTheMarkers)
{
    struct Case {
        const char* caption;
        const char* xml;
    } const cases[] = {
        {"[@@KQRF]<data checked='0'/>[@@KQRF]", "<data checked='0'/>"},
        {"[@@KQRF][@@KQRF]", ""},
        {"[@@KQRF]", ""},
        {"<data/>", ""},
        {"", ""},
        // Eight characters go at each end whatever they are, so a stray one costs the XML its ends.
        {"x[@@KQRF]<data/>[@@KQRF]y", "]<data/>["},
        {"[@@KQRF]<data name='周文博'/>[@@KQRF]", "<data name='周文博'/>"},
        {"周[@@KQRF]<a/>[@@KQRF]", "]<a/>"},
    };
    for (const Case& c : cases) EXPECT_EQ(xmlOfStoreCaption(c.caption), c.xml) << c.caption;
}

TEST(StoreCaptionTest, WrittenCaptionsRoundTrip)
{
    for (const char* xml : {"<data/>", "<data a='[@@KQRF]'/>", "<data a='冰川'>\n</data>"})
        EXPECT_EQ(xmlOfStoreCaption(storeCaption(xml)), xml);
}

TEST(StoreCaptionTest, FormatNumKeepsTheLastDigits)
{
    EXPECT_EQ(Protect::FormatNum(3, 42), "042");
    EXPECT_EQ(Protect::FormatNum(3, 0), "000");
    EXPECT_EQ(Protect::FormatNum(3, 1000), "000");
    EXPECT_EQ(Protect::FormatNum(3, 999), "999");
    EXPECT_EQ(Protect::FormatNum(5, 7), "00007");
}

} // namespace
} // namespace zarva
