/*
 * Checks splitPath, which cuts an attribute path at its first '@' into element path and attribute
 * name. Also checks selectElement, which evaluates an XPath on a pugixml document and returns the
 * first matching element.
 */
#include "data/XmlPath.h"

#include <gtest/gtest.h>

using namespace zarva;

TEST(XmlPathTest, CutsAtTheFirstAt)
{
    const struct {
        std::string_view path, element, attribute;
    } cases[] = {
        {"data/proposal@ctitle", "data/proposal", "ctitle"},
        {"data@checked", "data", "checked"},
        {"data/organizations/organization[2]@cname", "data/organizations/organization[2]", "cname"},
        {"a@b@c", "a", "b@c"},
        {"data/proposal", "data/proposal", ""},
        {"@x", "", "x"},
    };
    for (const auto& c : cases) {
        const AttributePath parts = splitPath(c.path);
        EXPECT_EQ(parts.elementPath, c.element) << c.path;
        EXPECT_EQ(parts.attributeName, c.attribute) << c.path;
    }
}

TEST(XmlPathTest, SelectsElementsOnly)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<data checked='0'><o n='1'/><o n='2'/></data>"));
    // A step matching several elements gives the first of them.
    EXPECT_STREQ(selectElement(doc, "data/o[2]").attribute("n").value(), "2");
    EXPECT_STREQ(selectElement(doc, "data/o").attribute("n").value(), "1");
    EXPECT_FALSE(selectElement(doc, "data/o[3]"));
    // A path that ends in an attribute selects no element.
    EXPECT_FALSE(selectElement(doc, "data/@checked"));
    EXPECT_FALSE(selectElement(doc, "proposal"));
    // Empty or malformed paths, and expressions that give a number rather than nodes, throw
    // instead of selecting nothing.
    for (std::string_view invalid : {"", "data/[", "1+1", "data//"})
        EXPECT_THROW(selectElement(doc, invalid), pugi::xpath_exception) << invalid;
}
