// The controller on the generated sample template: the sample proposal filled in, and the older
// sample document moved into a fresh copy.
#include "controller/Protect.h"

#include "controller/StoreCaption.h"
#include "data/CodeTables.h"
#include "data/Document.h"
#include "data/Text.h"
#include "tests/controller/ProposalTemplate.h"
#include "tests/controller/SampleProposalValues.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zarva {
namespace {

using test::MessageRecorder;

class SampleTemplateTest : public ::testing::Test {
protected:
    // Code tables are reset before each test so lookups do not carry state across tests.
    void SetUp() override { resetCodeTables(); }

    // A copy of a generated file beside the sample data file.
    com::Dispatch copyOf(const std::string& generated, const std::string& name)
    {
        // With default options copy_file throws if the target already exists, so each name can be
        // used once per test. The generated file itself is never opened.
        std::filesystem::copy_file(generated, folder.file(name));
        return test::openDocument(folder.file(name));
    }

    test::ProposalFolder folder;
    MessageRecorder messages;
};

TEST_F(SampleTemplateTest, SampleProposalFillsTheTemplate)
{
    const com::Dispatch document = copyOf(SAMPLE_TEMPLATE, "proposal.docx");
    Protect controller(document);
    const std::string xml = test::sampleProposal();

    // initDoc returns true and leaves no message when the sample proposal fills the template.
    EXPECT_TRUE(controller.initDoc(xml, document));

    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    // Checks every value and member cell of the sample proposal against the filled document.
    test::expectSampleProposal(document);
    EXPECT_EQ(test::caption(document, "lblPrj_XML"), storeCaption(xml));
    EXPECT_TRUE(test::isProtected(document));
}

TEST_F(SampleTemplateTest, OlderSampleMovesIntoAFreshTemplate)
{
    const com::Dispatch older = copyOf(SAMPLE_OLD_PROPOSAL, "old.docx");
    const com::Dispatch fresh = copyOf(SAMPLE_TEMPLATE, "new.docx");
    // The older body is read before anything touches the older document.
    const std::string olderBody = test::sectionText(older, 7);
    Protect controller(older);

    const std::string xml = controller.GetRepairXML(older);
    EXPECT_TRUE(controller.initDoc(xml, fresh));

    const Document helper;
    // These values come from the older sample's store and fields, not from the test's sample
    // proposal.
    EXPECT_EQ(Trim(helper.GetAttrVal("data/proposal@ctitle", xml)), "南方红壤丘陵区小流域土壤侵蚀过程与植被恢复效应研究");
    EXPECT_EQ(Trim(helper.GetAttrVal("data/proposal@submit_date", xml)), "2008-9-15");
    EXPECT_EQ(Trim(helper.GetAttrVal("data/proposal@inv_no", xml)), "5");
    EXPECT_EQ(test::caption(fresh, "lblPrj_XML"), storeCaption(xml));
    EXPECT_EQ(test::caption(fresh, "lblDtl_ppsCName"), "南方红壤丘陵区小流域土壤侵蚀过程与植被恢复效应研究");
    EXPECT_EQ(test::caption(fresh, "lblDtl_AppCName"), "李文华");
    // Each field is compared with the same field in the older document, so the test holds whatever
    // values the older sample carries.
    for (const char* field : {"ffdPrj_Year", "ffdPrj_Month", "ffdPrj_Day", "ffdDtl_ppsCsummary", "ffdDtl_ppsEsummary",
                              "ffdDtl_ppsCKeyWords", "ffdMmb_TotalNo", "ffdMmb_mscanno", "budget2", "budget21",
                              "bgt_desc19"})
        EXPECT_EQ(test::formFieldResult(fresh, field), test::formFieldResult(older, field)) << field;
    // The whole body comes across, up to the section break (pasting may leave one more empty paragraph).
    ASSERT_TRUE(olderBody.ends_with("\f"));
    // The older body ends in a section break "\f". Dropping that character lets the fresh section
    // start with the same text even if pasting adds a paragraph.
    EXPECT_TRUE(test::sectionText(fresh, 7).starts_with(olderBody.substr(0, olderBody.size() - 1)));
    EXPECT_NE(olderBody.find("本项目拟在三个典型小流域布设径流小区"), std::string::npos);
    EXPECT_TRUE(test::isProtected(fresh));
    EXPECT_TRUE(test::isProtected(older));
    // Each recorded message becomes its own failure, so all of them are reported.
    for (const std::string& message : messages.texts()) ADD_FAILURE() << message;
}

} // namespace
} // namespace zarva
