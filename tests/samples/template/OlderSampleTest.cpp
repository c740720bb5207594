// The older template's sample document carries what the repair of an old proposal reads.
#include "samples/template/OlderSample.h"

#include "TemplateFixture.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace zarva::tmpl {
namespace {

using word::WordDocument;

TEST(OlderSampleTest, KeepsItsStoreInTheOlderLabel) {
    WordDocument document = WordDocument::open(test::GeneratedFiles::get().olderPath());
    EXPECT_EQ(document.control(kStoreLabel).caption(), "");
    std::string caption = document.control(kOlderStoreLabel).caption();
    // The caption wraps the stored XML in the same 8-byte marker at each end. A length above 16
    // means something lies between the markers, and substr(8, size - 16) takes exactly that part.
    ASSERT_GT(caption.size(), 16u);
    EXPECT_EQ(caption.substr(0, 8), "[@@KQRF]");
    EXPECT_EQ(caption.substr(caption.size() - 8), "[@@KQRF]");

    pugi::xml_document store;
    ASSERT_TRUE(store.load_string(caption.substr(8, caption.size() - 16).c_str()));
    pugi::xml_node data = store.child("data");
    EXPECT_STREQ(data.attribute("doctype").value(), "KQRFProposal2005");
    EXPECT_STREQ(data.attribute("checked").value(), "0");
    // The store carries 24 budget entries and the first investigator's person, which the repair
    // reads.
    EXPECT_EQ(std::distance(data.child("prp_budgets").begin(), data.child("prp_budgets").end()), 24);
    EXPECT_STREQ(data.child("proposal").attribute("submit_date").value(), "2008-9-15");
    EXPECT_STREQ(data.child("investigators").first_child().child("person").attribute("cname").value(), "李文华");
}

TEST(OlderSampleTest, PrintsTheYearAfter200AndHoldsItsFieldsAndBody) {
    WordDocument document = WordDocument::open(test::GeneratedFiles::get().olderPath());
    // Cell text ends with a carriage return, which is cut off before comparing.
    std::string date = document.table(1).cell(13, 2).range().text();
    EXPECT_EQ(date.substr(0, date.find('\r')), "2008年9月15日");
    EXPECT_EQ(document.formField("budget21").result(), "32");
    EXPECT_EQ(document.formField("ffdMmb_TotalNo").result(), "5");
    EXPECT_EQ(document.control("lblDtl_AppCName").caption(), "李文华");
    std::string body = document.section(7).range().text();
    EXPECT_NE(body.find("红壤丘陵区"), std::string::npos);
    // rfind with position 0 matches only at the start, so this checks that the report bookmark
    // begins with the heading.
    EXPECT_EQ(document.bookmark("bkmRpt_FullReport").range().text().rfind("（一）立项依据与研究内容", 0), 0u);
    // The older template is protected for form fields, like the current one.
    EXPECT_EQ(document.protectionType(), WordDocument::kAllowOnlyFormFields);
}

}  // namespace
}  // namespace zarva::tmpl
