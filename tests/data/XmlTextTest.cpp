/*
 * Checks parseXml, which accepts exactly one root element with only blanks, comments and a
 * declaration around it. Also checks serialiseXml, which writes without indentation and keeps an
 * existing declaration, and isXmlName. The store delimiter must never appear literally in
 * serialised text, and very deep nesting must round-trip.
 */
#include "data/XmlText.h"

#include <gtest/gtest.h>

using namespace zarva;

namespace {

// Parses text, expecting success, and returns it written out again.
std::string reserialised(std::string_view text)
{
    pugi::xml_document doc;
    EXPECT_TRUE(parseXml(doc, text)) << text;
    return serialiseXml(doc);
}

} // namespace

TEST(XmlTextTest, AcceptsOneDocumentOnly)
{
    // The whole view is read, so content after an embedded NUL counts as trailing text and fails
    // the parse.
    const struct {
        std::string_view text;
        bool parses;
    } cases[] = {
        {"<data/>", true},
        {"  <data/>\r\n", true},
        {"<?xml version=\"1.0\" encoding=\"GB2312\"?><proposal ctitle=\"x\"/>", true},
        {"<!-- note --><data/>", true},
        {"", false},
        {"abc", false},
        {"<?xml version=\"1.0\"?>", false},
        {"<data>", false},
        {"<data/><data/>", false},
        {"abc<data/>", false},
        {"<data/>abc", false},
        {std::string_view("<data/>\0<x/>", 12), false},
    };
    for (const auto& c : cases) {
        pugi::xml_document doc;
        EXPECT_EQ(parseXml(doc, c.text), c.parses) << c.text;
        // A failed parse must leave the document without a root element.
        EXPECT_EQ(static_cast<bool>(doc.document_element()), c.parses) << c.text;
    }
}

TEST(XmlTextTest, SerialisesCompactlyAndKeepsAnExistingDeclaration)
{
    EXPECT_EQ(reserialised("<data a='1'>\n  <proposal />\n</data>"), "<data a=\"1\"><proposal/></data>");
    EXPECT_EQ(reserialised("<?xml version='1.0' encoding='GB2312'?><proposal/>"),
              "<?xml version=\"1.0\" encoding=\"GB2312\"?><proposal/>");
}

TEST(XmlTextTest, StoreDelimiterNeverAppearsLiterally)
{
    // The delimiter appears in an attribute, in text and in CDATA; the output must never show it
    // literally, yet all of it must read back the same.
    const std::string text = reserialised("<data a='x[@@KQRF]y[@@KQRF]'>[@@KQRF]<![CDATA[[@@KQRF]]]></data>");
    EXPECT_EQ(text.find("[@@KQRF]"), std::string::npos) << text;
    pugi::xml_document doc;
    ASSERT_TRUE(parseXml(doc, text));
    EXPECT_STREQ(doc.child("data").attribute("a").value(), "x[@@KQRF]y[@@KQRF]");
    EXPECT_STREQ(doc.child("data").text().get(), "[@@KQRF][@@KQRF]");
}

TEST(XmlTextTest, RecognisesXmlNames)
{
    for (std::string_view name : {"ctitle", "Research_direction", "a-b.c", "_x", "项目"}) EXPECT_TRUE(isXmlName(name)) << name;
    // Names may not be empty, start with a digit or '-', or contain spaces, quotes, '=' or '<'.
    for (std::string_view name : {"", "1a", "a b", "a\"", "a=b", "-a", "a<"}) EXPECT_FALSE(isXmlName(name)) << name;
}

TEST(XmlTextTest, DeepNestingNeitherCrashesNorLosesText)
{
    // 200000 levels deep; the round trip must neither crash nor drop the text.
    const std::size_t depth = 200000;
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "<a>";
    text += "<![CDATA[x]]>";
    for (std::size_t i = 0; i < depth; ++i) text += "</a>";
    const std::string out = reserialised(text);
    // The 12 bytes saved are "<![CDATA[" and "]]>", so the character comes back as plain text.
    EXPECT_EQ(out.size(), text.size() - 12);
    EXPECT_NE(out.find("<a>x</a>"), std::string::npos);
}
