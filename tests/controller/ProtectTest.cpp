// The controller's creation, its store in the document and the version counter.
#include "controller/Protect.h"

#include "controller/StoreCaption.h"
#include "data/DataFilePath.h"
#include "data/DefaultStore.h"
#include "platform/word/DocumentBuilder.h"
#include "tests/controller/ProposalTemplate.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <regex>

namespace zarva {
namespace {

using test::MessageRecorder;

// Every document is built in memory at a file in a folder that also holds the sample data file.
class ProtectTest : public ::testing::Test {
protected:
    // The caption is placed as-is in the store label.
    com::Dispatch documentWithStore(const std::string& caption, const std::string& name = "proposal.docx")
    {
        test::TemplateOptions options;
        options.storeCaption = caption;
        return test::openDocument(test::proposalTemplate(options), folder.file(name));
    }

    // The protection is lifted before the edit, and the bookmark is added again over the new text
    // so that "version" still covers exactly that text.
    void setVersion(const com::Dispatch& document, const std::string& text)
    {
        document.call("UnProtect", {"482913"});
        const com::Dispatch range = document.get("Bookmarks").call("Item", {"version"}).get("Range");
        range.put("Text", text);
        document.get("Bookmarks").call("Add", {"version", range});
    }

    test::ProposalFolder folder;
    MessageRecorder messages;
};

TEST_F(ProtectTest, CreationReadsTheStoreAndFindsTheDataFileBesideTheDocument)
{
    // Creation reads the store from the label and points DataFilePath at the data file beside the
    // document.
    const com::Dispatch document = documentWithStore(storeCaption("<data checked='1'/>"));
    const Protect controller(document);
    EXPECT_EQ(controller.xmlText(), "<data checked='1'/>");
    EXPECT_EQ(DataFilePath(), folder.file("Const2013.dat"));
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ProtectTest, CreationFailureIsShownAndTheControllerStillExists)
{
    // A known value is set first, so the test can show that failed creation leaves the path alone.
    SetDataFilePath("unchanged");
    const std::string path = folder.file("bare.docx");
    // A document without a store label makes creation fail.
    word::DocumentBuilder().paragraph().text("没有存储标签").save(path);
    const com::Dispatch document = test::openDocument(path);

    const Protect controller(document);

    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].starts_with("Call Protect.CreateError Msg:")) << messages.texts()[0];
    EXPECT_EQ(controller.xmlText(), "");
    EXPECT_EQ(DataFilePath(), "unchanged");
}

TEST_F(ProtectTest, CaptionsWithoutAStoreReadAsTheDefault)
{
    // An empty caption, an empty store between the markers, XML without the markers, and the
    // placeholder all read as kDefaultStore.
    for (const char* caption : {"", "[@@KQRF][@@KQRF]", "<data checked='1'/>", "[在此录入修改]"}) {
        const com::Dispatch document = documentWithStore(caption);
        EXPECT_EQ(Protect(document).ReadXmlStore(document), kDefaultStore) << caption;
    }
}

TEST_F(ProtectTest, WrittenStoreReadsBackVerbatim)
{
    const com::Dispatch document = documentWithStore("");
    Protect controller(document);
    const std::string xml = test::sampleProposal();
    // The form protection is lifted before WriteXmlStore is called.
    document.call("UnProtect", {"482913"});
    controller.WriteXmlStore(document, xml);
    // The store is written as the XML between two markers.
    EXPECT_EQ(test::caption(document, "lblPrj_XML"), "[@@KQRF]" + xml + "[@@KQRF]");
    EXPECT_EQ(controller.ReadXmlStore(document), xml);
}

TEST_F(ProtectTest, UpdateVersionCountsUpWithARandomTail)
{
    struct Case {
        const char* stored;
        const char* nextPrefix;
    } const cases[] = {{"1.041.733", "1.042."}, {"", "1.001."}, {"1.999.000", "1.000."}};
    for (const Case& c : cases) {
        const com::Dispatch document = documentWithStore("");
        Protect controller(document);
        setVersion(document, c.stored);
        const std::string next = controller.UpdateVersion(document);
        // The last three digits are random, so they are matched only as a pattern.
        const std::regex expected(std::string(c.nextPrefix) + "[0-9]{3}");
        EXPECT_TRUE(std::regex_match(next, expected)) << next;
        EXPECT_EQ(test::bookmarkText(document, "version"), next);
    }
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(ProtectTest, UnreadableVersionIsReportedAndKept)
{
    const com::Dispatch document = documentWithStore("");
    Protect controller(document);
    // A version that cannot be read is returned and left unchanged, with a single reported error.
    setVersion(document, "v1.abc");
    EXPECT_EQ(controller.UpdateVersion(document), "v1.abc");
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].starts_with("Call Protect.UpdateVersionError Msg:")) << messages.texts()[0];
    EXPECT_EQ(test::bookmarkText(document, "version"), "v1.abc");
}

} // namespace
} // namespace zarva
