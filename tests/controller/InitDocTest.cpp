// Filling a fresh template from the sample proposal: every value in its place with its exact text.
#include "controller/Protect.h"

#include "controller/StoreCaption.h"
#include "data/CodeTables.h"
#include "tests/controller/ProposalTemplate.h"
#include "tests/controller/SampleProposalValues.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarva {
namespace {

using test::MessageRecorder;

class InitDocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts by resetting the shared code tables, so no test depends on tables that
        // an earlier test left loaded.
        resetCodeTables();
        // The template is saved to disk and each test opens it from there, so every test reads the
        // same untouched file.
        test::saveProposalTemplate(path);
    }

    test::ProposalFolder folder;
    // The path is built from folder, so folder must be declared above it: members are initialised
    // in declaration order.
    const std::string path = folder.file("proposal.docx");
    // Collects every message the controller shows; an empty list means no step reported an error.
    MessageRecorder messages;
};

TEST_F(InitDocTest, SampleProposalLandsInEveryPlace)
{
    const com::Dispatch document = test::openDocument(path);
    Protect controller(document);
    const std::string xml = test::sampleProposal();

    // initDoc is given the same document the controller was created on, which receives the filled
    // values.
    EXPECT_TRUE(controller.initDoc(xml, document));

    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_TRUE(test::isProtected(document));
    test::expectSampleProposal(document);
    // The store label's caption holds the whole proposal in the form storeCaption gives it.
    EXPECT_EQ(test::caption(document, "lblPrj_XML"), storeCaption(xml));
    // ReadXmlStore reads the store back from the document's label, not from the controller's
    // memory.
    EXPECT_EQ(controller.ReadXmlStore(document), xml);
    // Filling leaves the controller's own copy of the store alone.
    EXPECT_NE(controller.xmlText(), xml);
}

TEST_F(InitDocTest, SurvivesSavingAndReopening)
{
    {
        const com::Dispatch document = test::openDocument(path);
        Protect controller(document);
        controller.initDoc(test::sampleProposal(), document);
        document.call("Save");
    }
    const com::Dispatch reopened = test::openDocument(path);
    EXPECT_TRUE(test::isProtected(reopened));
    // A controller created on the reopened file reads the saved store, which proves the store
    // survived the save.
    EXPECT_EQ(Protect(reopened).xmlText(), test::sampleProposal());
    EXPECT_EQ(test::bookmarkText(reopened, "bmkPrj_cname"), "周文博 " + std::string(10, ' '));
    EXPECT_EQ(test::formFieldResult(reopened, "budget21"), "80.00");
}

// A date that cannot be read leaves all three fields as they were rather than filling some of
// them.
TEST_F(InitDocTest, SubmitDateFillsTheThreeDateFields)
{
    // "x" is what the template held: a field the date does not fill keeps it.
    struct Case {
        const char* submitted;
        const char* year;
        const char* month;
        const char* day;
    } const cases[] = {
        {"2013-05-07", "3", "5", "7"},
        {" 2009-12-1 ", "9", "12", "1"},
        {"213-5-7", "x", "5", "7"}, // only a four-digit year gives the template its last digit
        {"2013-2-30", "x", "x", "x"},
        {"", "x", "x", "x"},
    };
    test::TemplateOptions options;
    // Presetting the three fields to "x" makes a field that was not written visible in the check.
    options.formFieldResults = {{"ffdPrj_Year", "x"}, {"ffdPrj_Month", "x"}, {"ffdPrj_Day", "x"}};
    for (const Case& c : cases) {
        // The template is saved again for each case, so one case's values cannot leak into the
        // next.
        test::saveProposalTemplate(path, options);
        const com::Dispatch document = test::openDocument(path);
        Protect controller(document);
        controller.initDoc("<data><proposal submit_date='" + std::string(c.submitted) +
                               "'/><organizations/><investigators/></data>",
                           document);
        EXPECT_EQ(test::formFieldResult(document, "ffdPrj_Year"), c.year) << c.submitted;
        EXPECT_EQ(test::formFieldResult(document, "ffdPrj_Month"), c.month) << c.submitted;
        EXPECT_EQ(test::formFieldResult(document, "ffdPrj_Day"), c.day) << c.submitted;
    }
}

TEST_F(InitDocTest, TextThatIsNoXmlChangesNothing)
{
    const com::Dispatch document = test::openDocument(path);
    Protect controller(document);
    // Malformed XML throws; the checks that follow show the label stays empty and the protection
    // stays on.
    EXPECT_THROW(controller.initDoc("<data>", document), std::exception);
    EXPECT_EQ(test::caption(document, "lblPrj_XML"), "");
    EXPECT_TRUE(test::isProtected(document));
}

} // namespace
} // namespace zarva
