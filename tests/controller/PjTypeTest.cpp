// The project type the template's macros read from the store.
#include "controller/Protect.h"

#include "controller/StoreCaption.h"
#include "tests/controller/ProposalTemplate.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace zarva {
namespace {

// The proposal text is spliced into a single proposal element as its attributes.
struct PjTypeCase {
    std::string proposal; // attributes of data/proposal
    std::string expected;
};

class PjTypeTest : public ::testing::TestWithParam<PjTypeCase> {};

TEST_P(PjTypeTest, NamesTheSubTypeOnlyForGrantTypesThatHaveOne)
{
    test::MessageRecorder messages;
    test::ProposalFolder folder;
    test::TemplateOptions options;
    // The store is placed directly in the template's label, so the controller reads it at creation
    // without initDoc.
    options.storeCaption = storeCaption("<data><proposal " + GetParam().proposal + "/></data>");
    const com::Dispatch document = test::openDocument(test::proposalTemplate(options), folder.file("p.docx"));
    const Protect controller(document);
    // The copy taken here lets the test show that GetPjType leaves the controller's store
    // untouched.
    const std::string before = controller.xmlText();

    EXPECT_EQ(controller.GetPjType(document), GetParam().expected);
    EXPECT_EQ(controller.xmlText(), before);
    EXPECT_TRUE(messages.texts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    GrantTypes, PjTypeTest,
    ::testing::Values(PjTypeCase{"grant_type_id=' 面上项目 ' sub_grant_type_id='x'", "面上项目"},
                      PjTypeCase{"grant_type_id='联合基金项目' sub_grant_type_id=' 培育项目 '", "联合基金项目-培育项目"},
                      PjTypeCase{"grant_type_id='专项基金项目' sub_grant_type_id=''", "专项基金项目-"},
                      PjTypeCase{"grant_type_id='专项基金项目'", "专项基金项目-"},
                      PjTypeCase{"grant_type_id='海外及港澳学者合作研究基金' sub_grant_type_id='两年期'",
                                 "海外及港澳学者合作研究基金-两年期"},
                      PjTypeCase{"", ""}));

} // namespace
} // namespace zarva
