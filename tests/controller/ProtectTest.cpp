// The controller's creation, its store in the document and the version counter.
#include "controller/Protect.h"

#include "tests/controller/ProposalTemplate.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

namespace zarva {
namespace {

using test::MessageRecorder;

TEST(ProtectTest, SmokeInitDoc)
{
    MessageRecorder messages;
    test::ProposalFolder folder;
    const std::string path = folder.file("proposal.docx");
    test::saveProposalTemplate(path);
    const com::Dispatch document = test::openDocument(path);
    Protect controller(document);
    EXPECT_TRUE(controller.initDoc(test::sampleProposal(), document));
    for (const auto& t : messages.texts()) std::cerr << "MSG " << t << "\n";
    for (const char* b : {"bmkDtl_AppNation", "bmkchk_AppCName", "bmkDtl_ppslabno1", "bmkPrj_cname", "ffdDtl_ppsCKeyWords", "bmkDtl_Research_direction"})
        std::cerr << b << " [" << test::bookmarkText(document, b) << "]\n";
    std::cerr << "caption [" << test::caption(document, "lblDtl_AppCName") << "]\n";
    std::cerr << "cell [" << test::cellText(document, "bkmPrt_MmbCName3", 3, 3) << "]\n";
    std::cerr << "ff [" << test::formFieldResult(document, "ffdDtl_ppsCsummary") << "]\n";
    std::cerr << "ffk [" << test::formFieldResult(document, "ffdDtl_ppsCKeyWords") << "]\n";
    std::cerr << "prot " << test::isProtected(document) << "\n";
}

} // namespace
} // namespace zarva
