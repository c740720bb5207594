// The fault-injecting proxy: chosen calls fail, objects taken through it are wrapped, calls are counted.
#include "platform/word/dispatch/FaultInjectingDispatch.h"

#include "tests/word/dispatch/DispatchFixture.h"
#include "tests/com/FailureOf.h"

#include <memory>

namespace word::dispatch::test {
namespace {

using com::Dispatch;
using com::test::failureOf;

// wrapped() reads the plan member at each call, so a test can replace plan and the next wrap uses
// the new one. All objects taken through one wrap share that plan and its call record.
class FaultInjectingDispatchTest : public DispatchTest {
protected:
    Dispatch wrapped() { return Dispatch(FaultInjectingDispatch::wrap(doc.object(), plan)); }

    // A write of the controller's shape: unprotect, write two bookmarks and a field, protect.
    static void writeProposal(const Dispatch& document)
    {
        document.call("UnProtect", {""});
        document.get("Bookmarks").call("Item", {"bmkA"}).get("Range").put("Text", "one");
        document.get("Bookmarks").call("Item", {"bmkB"}).get("Range").put("Text", "two");
        document.get("FormFields").call("Item", {"ffdName"}).put("Result", "three");
        document.call("Protect", {2, true, ""});
    }

    std::shared_ptr<FaultPlan> plan = std::make_shared<FaultPlan>();
};

TEST_F(FaultInjectingDispatchTest, FailsTheChosenOccurrenceOnObjectsTakenThroughIt)
{
    // The first Text put, on bmkA, goes through. The second, on bmkB, fails with the given code
    // and message, so bmkA reads "one" and bmkB keeps "beta".
    plan->add({.member = "text", .kind = FaultPlan::Kind::Put, .occurrence = 2, .hr = com::E_ACCESSDENIED,
               .message = "locked"});
    std::string message;
    EXPECT_EQ(failureOf([&] { writeProposal(wrapped()); }, &message), com::E_ACCESSDENIED);
    EXPECT_EQ(message, "locked");
    EXPECT_EQ(bookmarkRange("bmkA").get("Text").toText(), "one");
    EXPECT_EQ(bookmarkRange("bmkB").get("Text").toText(), "beta");
    // Gets of the same member are not puts: reading goes through.
    EXPECT_EQ(Dispatch(wrapped()).get("Bookmarks").call("Item", {"bmkB"}).get("Range").get("Text").toText(), "beta");
}

TEST_F(FaultInjectingDispatchTest, FailsEveryCallFromTheOccurrenceOn)
{
    // The rule gives no hr, and the failures come back as E_FAIL.
    plan->add({.member = "Item", .occurrence = 2, .andAfter = true});
    const Dispatch document = wrapped();
    EXPECT_EQ(failureOf([&] { document.get("Bookmarks").call("Item", {"bmkA"}); }), com::S_OK);
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(failureOf([&] { document.get("Bookmarks").call("Item", {"bmkA"}); }), com::E_FAIL) << attempt;
}

TEST_F(FaultInjectingDispatchTest, EveryRecordedCallCanBeFailedInTurn)
{
    writeProposal(wrapped());
    const std::vector<FaultPlan::Call> calls = plan->calls();
    // The 13 calls are UnProtect and Protect, three collection gets each followed by an Item call,
    // two Range gets, two Text puts and one Result put. Names are counted without case, so "text"
    // counts both "Text" puts.
    ASSERT_EQ(calls.size(), 13u);
    EXPECT_EQ(plan->count("text"), 2u);
    EXPECT_EQ(plan->count("Item"), 3u);

    // Each pass fails exactly one recorded call in a fresh plan and expects writeProposal to stop
    // with that fault and its message.
    for (const FaultPlan::Call& call : calls) {
        plan = std::make_shared<FaultPlan>();
        plan->add(FaultPlan::failing(call, com::E_FAIL, "fault in " + call.member));
        std::string message;
        EXPECT_EQ(failureOf([&] { writeProposal(wrapped()); }, &message), com::E_FAIL) << call.member;
        EXPECT_EQ(message, "fault in " + call.member);
    }
}

TEST_F(FaultInjectingDispatchTest, RangesPassedAsArgumentsReachTheServer)
{
    const Dispatch document = wrapped();
    Dispatch bookmarks = document.get("Bookmarks");
    // The range argument is taken through the proxy, yet Add moves bmkB on the real document, as
    // the direct read shows.
    bookmarks.call("Add", {"bmkB", bookmarks.call("Item", {"bmkA"}).get("Range")});
    EXPECT_EQ(bookmarkRange("bmkB").get("Text").toText(), "alpha");
    EXPECT_EQ(document.get("lblPrj_XML").get("Caption").toText(), "[@@KQRF][@@KQRF]");
}

}  // namespace
}  // namespace word::dispatch::test
