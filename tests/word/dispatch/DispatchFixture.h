// The fixture of the dispatch tests: a small proposal-like document reached only through late-bound
// calls, a temporary folder, and the check that every object handed out was released.
#pragma once

#include "platform/com/Dispatch.h"
#include "platform/word/DocumentBuilder.h"
#include "platform/word/dispatch/DocumentDispatch.h"
#include "platform/word/dispatch/WordObject.h"
#include "tests/word/WordFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace word::dispatch::test {

// Section 1 (protected for forms): a title, bookmarks "bmkA" (italic) and "bmkB", the form fields
// "ffdName" and "ffdOff" (disabled, white highlight), the bookmark "bmkTbl" around a 2 × 3 table,
// the label "lblPrj_XML" and the button "CmdProtecBB". Section 2 (open): the bookmark "bmkFree"
// and the hidden floating text box "tip".
inline DocumentBuilder proposalBuilder()
{
    DocumentBuilder b;
    b.paragraph().text("Title", {.bold = true});
    b.paragraph().text("A: ").bookmark("bmkA", "alpha", {.italic = true}).text(" B: ").bookmark("bmkB", "beta");
    b.paragraph().text("Name: ").formField({.name = "ffdName", .result = "Ann"});
    b.paragraph().text("Fixed: ").formField({.name = "ffdOff", .enabled = false, .highlight = 8});
    b.paragraph().text("Team:").bookmarkStart("bmkTbl");
    b.beginTable(2, 3).cell(1, 1).text("r1c1").cell(2, 3).text("r2c3").endTable();
    b.paragraph().bookmarkEnd("bmkTbl").text("After");
    b.paragraph().control({.name = "lblPrj_XML", .caption = "[@@KQRF][@@KQRF]"});
    b.control({.name = "CmdProtecBB", .caption = "Check", .width = 75, .height = 18.75, .backColor = 0x00FF00,
               .button = true});
    b.endSection(true);
    b.paragraph().text("Free: ").bookmark("bmkFree", "open");
    b.paragraph().floatingTextBox({.name = "tip", .text = "Tip text", .visible = false});
    b.lastSectionProtected(false);
    return b;
}

class DispatchTest : public ::testing::Test {
protected:
    DispatchTest() : doc(documentDispatch(proposalBuilder().document(file("proposal.docx")))) {}

    // Every object handed out during the test has been released.
    void TearDown() override
    {
        doc = com::Dispatch();
        EXPECT_EQ(liveObjects().count(), 0);
    }

    std::string file(const std::string& name) const { return folder_.file(name); }

    com::Dispatch bookmarkRange(const std::string& name) const
    {
        return doc.get("Bookmarks").call("Item", {name}).get("Range");
    }

    word::test::TempFolder folder_;
    com::Dispatch doc;
};

}  // namespace word::dispatch::test
