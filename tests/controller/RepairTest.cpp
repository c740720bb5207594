// Moving a proposal out of an older document into a fresh template: store, form fields and body text.
#include "controller/Protect.h"

#include "controller/StoreCaption.h"
#include "data/CodeTables.h"
#include "data/DefaultStore.h"
#include "data/Document.h"
#include "data/Text.h"
#include "tests/controller/ProposalTemplate.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace zarva {
namespace {

using test::MessageRecorder;

// This text fills the older document's body and is later searched for in section 7 of the fresh
// document.
constexpr const char* kOlderBody = "旧申请书正文：冰川观测方案与技术路线";

test::TemplateOptions olderDocument()
{
    test::TemplateOptions older;
    older.olderStoreLabel = true;
    // The older store label holds the full sample proposal. The form fields below then show which
    // values the repair reads from fields instead of from the store.
    older.olderStoreCaption = storeCaption(test::sampleProposal());
    older.bodyText = kOlderBody;
    // Year "9", month "4" and day "20" come back as submit_date "2009-4-20". budget21 becomes
    // requested_amount, and ffdMmb_TotalNo becomes inv_no. "不读回" in the keyword field does not
    // replace the store's keywords.
    older.formFieldResults = {
        {"ffdPrj_Year", "9"},           {"ffdPrj_Month", "4"},           {"ffdPrj_Day", "20"},
        {"ffdDtl_ppsCsummary", "　修改后的中文摘要　"}, {"ffdDtl_ppsEsummary", "Revised abstract"},
        {"ffdDtl_ppsCKeyWords", "不读回"}, {"budget21", "66.00"},         {"ffdMmb_TotalNo", "11"},
        {"ffdMmb_seniorno", "4"},       {"budget1", "40.00"},            {"bgt_desc1", "研究经费合计"},
        {"budget24", "12.50"},
    };
    return older;
}

class RepairTest : public ::testing::Test {
protected:
    void SetUp() override { resetCodeTables(); }

    std::string attribute(const std::string& path, const std::string& xml) const
    {
        // Reads an attribute at an XML path and trims it, because values as read can carry a
        // trailing blank.
        return Trim(Document().GetAttrVal(path, xml));
    }

    test::ProposalFolder folder;
    MessageRecorder messages;
};

TEST_F(RepairTest, OlderDocumentCarriesAcrossWithItsFormFieldsAndBody)
{
    const com::Dispatch older = test::openDocument(test::proposalTemplate(olderDocument()), folder.file("old.docx"));
    const std::string freshPath = folder.file("new.docx");
    const com::Dispatch fresh = test::openDocument(test::proposalTemplate(), freshPath);
    Protect controller(older);

    // Collects the proposal from the older document's store label, its form fields and its body.
    const std::string xml = controller.GetRepairXML(older);

    EXPECT_EQ(attribute("data/proposal@ctitle", xml), "青藏高原东缘冰川消融对流域水文过程的影响机制");
    EXPECT_EQ(attribute("data/proposal@submit_date", xml), "2009-4-20");
    // The full-width spaces around the summary field's text are trimmed away.
    EXPECT_EQ(attribute("data/proposal@csummary", xml), "修改后的中文摘要");
    EXPECT_EQ(attribute("data/proposal@requested_amount", xml), "66.00");
    EXPECT_EQ(attribute("data/proposal@inv_no", xml), "11");
    EXPECT_EQ(attribute("data/proposal@ckeywords", xml), "气候变化;流域水文;冰川;青藏高原;水资源");
    // budget1 fills the first prp_budget and budget24 the 24th. budget2 is not among the older
    // fields, so its amount is empty.
    EXPECT_EQ(attribute("data/prp_budgets/prp_budget@amount", xml), "40.00");
    EXPECT_EQ(attribute("data/prp_budgets/prp_budget[24]@amount", xml), "12.50");
    EXPECT_EQ(attribute("data/prp_budgets/prp_budget[2]@amount", xml), "");
    // The ten investigators come from the stored sample proposal.
    EXPECT_EQ(Document().ChildCount(xml, "data/investigators"), 10u);
    // Collecting writes nothing into the older document.
    EXPECT_EQ(test::caption(older, "lblPrj_XML"), "");

    EXPECT_TRUE(controller.initDoc(xml, fresh));

    // front() is only evaluated when the expectation fails, that is when the list is not empty.
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_EQ(test::caption(fresh, "lblPrj_XML"), storeCaption(xml));
    EXPECT_EQ(test::formFieldResult(fresh, "ffdPrj_Year"), "9");
    EXPECT_EQ(test::formFieldResult(fresh, "ffdPrj_Month"), "4");
    EXPECT_EQ(test::formFieldResult(fresh, "ffdPrj_Day"), "20");
    EXPECT_EQ(test::formFieldResult(fresh, "ffdDtl_ppsCsummary"), "修改后的中文摘要");
    EXPECT_EQ(test::formFieldResult(fresh, "budget21"), "66.00");
    EXPECT_EQ(test::formFieldResult(fresh, "bgt_desc1"), "研究经费合计");
    EXPECT_EQ(test::caption(fresh, "lblDtl_AppCName"), "周文博");
    // The older body is moved into section 7, and the template's outline text "撰写提纲" is gone.
    EXPECT_NE(test::sectionText(fresh, 7).find(kOlderBody), std::string::npos) << test::sectionText(fresh, 7);
    EXPECT_EQ(test::sectionText(fresh, 7).find("撰写提纲"), std::string::npos);
    EXPECT_TRUE(test::isProtected(fresh));
    EXPECT_TRUE(test::isProtected(older));

    // The body keeps its formatting: saved and read back, its run is still bold.
    fresh.call("Save");
    // The document is saved and its package reloaded. Then the run holding the body text is found
    // by XPath, and its w:rPr must still hold w:b.
    word::Package saved = word::Package::load(freshPath);
    const pugi::xml_node run = saved.xml("word/document.xml")
                                   .select_node(("//w:r[w:t[contains(., '" + std::string(kOlderBody) + "')]]").c_str())
                                   .node();
    ASSERT_TRUE(run);
    EXPECT_TRUE(run.child("w:rPr").child("w:b"));
}

TEST_F(RepairTest, StoreFallsBackToTheOlderLabelThenToTheDefault)
{
    test::TemplateOptions older;
    older.olderStoreLabel = true;
    older.olderStoreCaption = storeCaption("<data checked='0'><proposal ctitle='旧标签'/></data>");
    const com::Dispatch withOlderLabel = test::openDocument(test::proposalTemplate(older), folder.file("a.docx"));
    Protect controller(withOlderLabel);
    // Only the older label exists, so its XML is read.
    EXPECT_EQ(controller.ReadRepairXmlStore(withOlderLabel), "<data checked='0'><proposal ctitle='旧标签'/></data>");

    const com::Dispatch withoutStore = test::openDocument(test::proposalTemplate(), folder.file("b.docx"));
    // With neither label present, the default store is returned.
    EXPECT_EQ(controller.ReadRepairXmlStore(withoutStore), kDefaultStore);

    older.storeCaption = storeCaption("<data><proposal ctitle='新标签'/></data>");
    const com::Dispatch withBoth = test::openDocument(test::proposalTemplate(older), folder.file("c.docx"));
    // With both labels present, the newer label wins.
    EXPECT_EQ(controller.ReadRepairXmlStore(withBoth), "<data><proposal ctitle='新标签'/></data>");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(RepairTest, WithoutRepairTheTemplateBodyStays)
{
    const com::Dispatch fresh = test::openDocument(test::proposalTemplate(), folder.file("new.docx"));
    Protect controller(fresh);
    // Filling without a repair leaves the template's outline text in section 7.
    controller.initDoc(test::sampleProposal(), fresh);
    EXPECT_NE(test::sectionText(fresh, 7).find("撰写提纲"), std::string::npos);
}

} // namespace
} // namespace zarva
