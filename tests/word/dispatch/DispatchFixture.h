// The fixture of the dispatch tests: a small proposal-like document reached only through late-bound
// calls, a temporary folder, and the check that every object handed out was released.
#pragma once

#include "platform/com/Dispatch.h"
#include "platform/word/dispatch/DocumentDispatch.h"
#include "platform/word/dispatch/WordObject.h"
#include "tests/word/WordFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace word::dispatch::test {

class DispatchTest : public ::testing::Test {
protected:
    // The word layer's sample: section 1 (protected for forms) with the bookmarks "bmkA" (italic) and
    // "bmkB", the form fields "ffdName" and "ffdOff" (disabled, white highlight), a 2 × 3 table, the
    // label "lblPrj_XML" and the button "CmdProtecBB"; section 2 (open) with the bookmark "bmkFree"
    // and the hidden floating text box "tip".
    DispatchTest() : doc(documentDispatch(word::test::sampleBuilder().document(file("proposal.docx")))) {}

    // Every object handed out during the test has been released.
    void TearDown() override
    {
        doc = com::Dispatch();
        EXPECT_EQ(liveObjects().count(), 0);
    }

    std::string file(const std::string& name) const { return folder_.file(name); }

    // The bookmark "bmkTbl" around the table, as the template marks its member table.
    void markTable() const
    {
        doc.get("Bookmarks").call("Add", {"bmkTbl", doc.get("Tables").call("Item", {1}).get("Range")});
    }

    com::Dispatch bookmarkRange(const std::string& name) const
    {
        return doc.get("Bookmarks").call("Item", {name}).get("Range");
    }

    word::test::TempFolder folder_;
    com::Dispatch doc;
};

}  // namespace word::dispatch::test
