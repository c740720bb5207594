/*
 * Checks that RecordWriter writes a GB2312 declaration and one root element, with attributes in
 * the order they were first set and values trimmed. Awkward values must read back unchanged, both
 * from its text and after merging into the default store. Names that are not XML names throw
 * std::invalid_argument.
 */
#include "data/DefaultStore.h"
#include "data/Document.h"
#include "data/RecordWriter.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarva;

TEST(RecordWriterTest, WritesDeclarationRootAndAttributesInOrder)
{
    RecordWriter record("investigator");
    // Blanks and line breaks around values are trimmed, and an empty value is still written.
    record.set({{"psn_code", ""}, {"ethnicity", " 01 "}}).set("duration", "\t6\r\n");
    record.appendChild("person").set({{"cname", "张三"}, {"gender", "M"}});
    // After appendChild this set lands on the child, replacing its cname in place; the root gets
    // no cname.
    record.set("cname", "李四");
    EXPECT_EQ(record.xml(), "<?xml version=\"1.0\" encoding=\"GB2312\"?>"
                            "<investigator psn_code=\"\" ethnicity=\"01\" duration=\"6\">"
                            "<person cname=\"李四\" gender=\"M\"/></investigator>");
}

TEST(RecordWriterTest, HostileValuesSurviveTheRecordAndTheStore)
{
    const std::string values[] = {"\"q\" 'a' <b> & c", "x[@@KQRF]y", "line1\nline2\r\n\tend", "单位“名称”", "]]>"};
    const Document document;
    test::MessageRecorder recorder;
    for (const std::string& value : values) {
        RecordWriter record("organization");
        record.set({{"org_no", "12345678"}, {"cname", value}});
        const std::string xml = record.xml();
        // The store delimiter must never appear literally in the record text.
        EXPECT_EQ(xml.find("[@@KQRF]"), std::string::npos);
        // GetAttrVal returns the value followed by one space.
        EXPECT_EQ(document.GetAttrVal("organization@cname", xml), value + " ");
        std::string store(kDefaultStore);
        // The record is merged under data/organizations in a copy of the default store, must read
        // back the same there, and must raise no message box.
        document.UpdateChildData(store, "data/organizations", store, xml, 0);
        EXPECT_EQ(document.GetAttrVal("data/organizations/organization@cname", store), value + " ");
    }
    EXPECT_TRUE(recorder.shown.empty());
}

TEST(RecordWriterTest, RefusesNamesThatWouldBreakTheText)
{
    EXPECT_THROW(RecordWriter("1proposal"), std::invalid_argument);
    RecordWriter record("proposal");
    EXPECT_THROW(record.set("c title", "x"), std::invalid_argument);
    EXPECT_THROW(record.appendChild(""), std::invalid_argument);
}
