// Print preparation and the tip text box on the filled sample: what printing hides, and that the
// screen look comes back exactly.
#include "platform/word/dispatch/FaultInjectingDispatch.h"
#include "tests/controller/FilledProposal.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace zarva {
namespace {

using word::dispatch::FaultPlan;
using Strings = std::vector<std::string>;

// Colour values the tests compare: silver is the controls' screen background and white the printed
// one.
constexpr long kSilver = 12632256;
constexpr long kWhite = 16777215;
constexpr long kRed = 255;

// The look of one control, read from its inline shape; the defaulted comparison lets a whole Look
// be compared at once.
struct ControlLook {
    std::string name;
    std::string caption;
    long backColor;
    long foreColor;
    double width;
    double height;
    bool operator==(const ControlLook&) const = default;
};

// gtest finds PrintTo by argument type and uses it to show a ControlLook in failure messages.
void PrintTo(const ControlLook& look, std::ostream* out)
{
    *out << look.name << " back " << look.backColor << " fore " << look.foreColor << " " << look.width << "×"
         << look.height;
}

// Everything the print preparation changes, as it stands.
struct Look {
    // Entry n-1 belongs to inline shape n, because inline shapes are numbered from 1.
    std::vector<ControlLook> controls; // by inline shape
    std::string prompt;
    bool tipVisible;
    long tipColor;
    // Fourteen flags, one for each of "bmkTemp2" to "bmkTemp15", in that order.
    std::vector<bool> printedNames; // "bmkTemp2" … "bmkTemp15" exist
    // The whole document text, which shows whether a filler word has been removed.
    std::string text;
    bool operator==(const Look&) const = default;
};

void PrintTo(const Look& look, std::ostream* out)
{
    for (const ControlLook& control : look.controls) {
        PrintTo(control, out);
        *out << "\n";
    }
    *out << "prompt " << look.prompt << ", tip " << look.tipVisible << " " << look.tipColor << ", printed names";
    for (const bool printed : look.printedNames) *out << " " << printed;
    *out << "\n" << look.text;
}

// The template keeps the tip as floating shape 17, where the controller finds it once its warning
// has been replaced.
com::Dispatch tipOf(const com::Dispatch& document) { return document.get("Shapes").call("Item", {17}); }

class PrintPreparationTest : public test::FilledProposalTest {
protected:
    // Inline shapes are numbered from 1.
    com::Dispatch shape(long n) const { return document.get("InlineShapes").call("Item", {n}); }
    com::Dispatch tip() const { return tipOf(document); }
    long tipColor() const { return tip().get("TextFrame").get("TextRange").get("Font").get("Color").toInt(); }

    Look look() const
    {
        Look look;
        // The shape count is read once when the loop starts.
        for (long n = 1, count = document.get("InlineShapes").get("Count").toInt(); n <= count; ++n) {
            const com::Dispatch control = shape(n).get("OLEFormat").get("Object");
            look.controls.push_back({control.get("Name").toText(), control.get("Caption").toText(),
                                     control.get("BackColor").toInt(), control.get("ForeColor").toInt(),
                                     control.get("Width").toDouble(), control.get("Height").toDouble()});
        }
        look.prompt = test::bookmarkText(document, "bkmChk_Prompt");
        look.tipVisible = tip().get("Visible").toBool();
        look.tipColor = tipColor();
        // This records whether each name bookmark exists rather than its text, so comparing looks
        // before and after shows any change in which bookmarks exist.
        for (int n = 2; n <= 15; ++n)
            look.printedNames.push_back(document.get("Bookmarks").call("Exists", {"bmkTemp" + std::to_string(n)}).toBool());
        look.text = document.get("Content").get("Text").toText();
        return look;
    }

    // Text of the bookmark that printing fills with a name for label n.
    std::string printedName(int n) const { return test::bookmarkText(document, "bmkTemp" + std::to_string(n)); }
};

TEST_F(PrintPreparationTest, PrintingHidesButtonsAndPlaceholdersAndWritesTheNamesBesideTheLabels)
{
    // The tenth member label is given the placeholder caption, so printing has a placeholder to
    // hide.
    setCaption("lblMmb_CName10", "[在此录入修改]");

    controller->ForPrint(document, true);

    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    const Look printed = look();
    for (const ControlLook& control : printed.controls) {
        EXPECT_EQ(control.backColor, kWhite) << control.name;
        if (control.name == "CmdProtecBB" || control.name == "cmdProtectBakBak" || control.name == "CmdShowOutline") {
            EXPECT_EQ(control.width, 1.0) << control.name;
            EXPECT_EQ(control.height, 1.0) << control.name;
        }
    }
    // Shapes 2 to 15 sit at indexes 1 to 14 of controls, and each one shrinks to 1×1.
    for (long n = 2; n <= 15; ++n) {
        EXPECT_EQ(printed.controls[static_cast<std::size_t>(n - 1)].width, 1.0) << n;
        EXPECT_EQ(printed.controls[static_cast<std::size_t>(n - 1)].height, 1.0) << n;
    }
    // The label holding the placeholder turns white, while its neighbour keeps foreground 0.
    EXPECT_EQ(printed.controls[14].foreColor, kWhite) << "the placeholder is not printed";
    EXPECT_EQ(printed.controls[13].foreColor, 0);
    EXPECT_EQ(printed.prompt, "");
    EXPECT_EQ(printedName(2), "周文博");
    EXPECT_EQ(printedName(3), "青藏高原东缘冰川消融对流域水文过程的影响机制");
    EXPECT_EQ(printedName(15), "");
    // The name stands right after its label.
    EXPECT_EQ(document.get("Bookmarks").call("Item", {"bmkTemp2"}).get("Range").get("Start").toInt(),
              shape(2).get("Range").get("End").toInt());
    // The "xingming" filler is removed from the member table's name cells.
    EXPECT_EQ(printed.text.find("xingming"), std::string::npos);
    EXPECT_TRUE(test::isProtected(document));
}

TEST_F(PrintPreparationTest, ScreenLookComesBackExactlyAfterPrinting)
{
    setCaption("lblMmb_CName10", "[在此录入修改]");
    // The document's macros show the tip on opening.
    controller->ShowHideTip(document, true, "");
    const Look screen = look();
    ASSERT_NE(screen.text.find("xingming"), std::string::npos);

    // Preparing for print twice before restoring shows that a second preparation does not lose the
    // saved screen look.
    controller->ForPrint(document, true);
    controller->ForPrint(document, true);
    controller->ForPrint(document, false);

    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    // The expected look is the screen look less the eight characters of "xingming", the only
    // change the restore does not undo.
    Look expected = screen;
    // The filler in the applicant's name cell goes at the first print and does not come back.
    expected.text.erase(expected.text.find("xingming"), 8);
    EXPECT_EQ(look(), expected);
    // Before printing, every control had the silver background.
    for (const ControlLook& control : screen.controls) EXPECT_EQ(control.backColor, kSilver) << control.name;
    EXPECT_TRUE(test::isProtected(document));
}

TEST_F(PrintPreparationTest, CheckProtectedDocumentPrintsWithoutTheTip)
{
    // The fixture's checkProtect discards its own messages, so later checks see only what ForPrint
    // reports.
    checkProtect("pass1234");

    controller->ForPrint(document, true);
    // The tip stays hidden after both print preparation and restoring on a check-protected
    // document, and the protect button keeps its unprotect caption.
    EXPECT_FALSE(tip().get("Visible").toBool());
    controller->ForPrint(document, false);
    EXPECT_FALSE(tip().get("Visible").toBool());
    EXPECT_EQ(test::caption(document, "CmdProtecBB"), "解除保护");
}

TEST_F(PrintPreparationTest, FailingStepIsShownAndTheLabelsAreStillPrepared)
{
    // The plan makes access to the "cmdProtectBakBak" member fail, and wrap puts that failure
    // between the controller and the document.
    const auto plan = std::make_shared<FaultPlan>();
    plan->add({.member = "cmdProtectBakBak"});
    const com::Dispatch failing(word::dispatch::FaultInjectingDispatch::wrap(document.object(), plan));

    controller->ForPrint(failing, true);

    // The failing step is reported exactly once, and preparation goes on past it.
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].starts_with("Call ForPrintError Msg:")) << messages.texts()[0];
    // The names were still written, and the document still ends protected.
    EXPECT_EQ(printedName(2), "周文博");
    EXPECT_TRUE(test::isProtected(document));
}

TEST_F(PrintPreparationTest, TipShowsATextInRedAndOtherwiseTurnsWhite)
{
    // Traces: empty text makes the colour white and leaves the tip's text alone; non-empty text
    // makes it red and replaces the text, even when the tip is hidden.
    struct Case {
        bool show;
        std::string text;
        bool visible;
        long color;
        std::string shown; // the tip's text afterwards; empty: unchanged
    };
    const std::string original = tip().get("TextFrame").get("TextRange").get("Text").toText();
    const Case cases[] = {
        {true, "", true, kWhite, ""},
        {false, "", false, kWhite, ""},
        {true, "请先保存申请书", true, kRed, "请先保存申请书"},
        {false, "请稍候", false, kRed, "请稍候"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh fixture, so text written in an earlier case does not change what
        // "unchanged" means.
        test::FilledProposal fresh;
        fresh.controller->ShowHideTip(fresh.document, c.show, c.text);
        const com::Dispatch box = tipOf(fresh.document);
        EXPECT_EQ(box.get("Visible").toBool(), c.visible) << c.text;
        EXPECT_EQ(box.get("TextFrame").get("TextRange").get("Font").get("Color").toInt(), c.color) << c.text;
        EXPECT_EQ(box.get("TextFrame").get("TextRange").get("Text").toText(), c.shown.empty() ? original : c.shown);
        EXPECT_TRUE(test::isProtected(fresh.document));
    }
}

TEST_F(PrintPreparationTest, TipIsFoundAgainAfterItsWarningWasReplaced)
{
    // Reads the text of every floating shape, numbered from 1.
    const auto shapeTexts = [&] {
        std::vector<std::string> texts;
        for (long n = 1, count = document.get("Shapes").get("Count").toInt(); n <= count; ++n)
            texts.push_back(document.get("Shapes").call("Item", {n}).get("TextFrame").get("TextRange").get("Text").toText());
        return texts;
    };
    std::vector<std::string> expected = shapeTexts();
    struct Step {
        bool show;
        std::string text;
        long color;
        std::string shown;
    };
    // Traces: hiding with empty text turns the tip white but keeps the earlier warning; a new text
    // then replaces that warning.
    const Step steps[] = {
        {true, "请先保存申请书", kRed, "请先保存申请书"},
        {false, "", kWhite, "请先保存申请书"},
        {true, "请稍候", kRed, "请稍候"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        controller->ShowHideTip(document, step.show, step.text);
        EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
        EXPECT_EQ(tip().get("Visible").toBool(), step.show);
        EXPECT_EQ(tipColor(), step.color);
        // Index 16 is shape 17, the tip.
        expected.at(16) = step.shown;
        // Comparing every shape's text shows that each step changes only the tip.
        EXPECT_EQ(shapeTexts(), expected) << "only the tip changes";
    }
}

TEST_F(PrintPreparationTest, TipColourFallsBackToTheColourIndexAndThenReports)
{
    const auto plan = std::make_shared<FaultPlan>();
    // Writes to the tip's font Color fail from here on.
    plan->add({.member = "Color", .kind = FaultPlan::Kind::Put, .andAfter = true});
    const com::Dispatch failing(word::dispatch::FaultInjectingDispatch::wrap(tip().object(), plan));
    // As inside ShowHideTip, which lifts the form protection around it.
    document.call("UnProtect", {"482913"});

    // ShowHip is called directly on the wrapped tip; when the Color write fails, it sets
    // ColorIndex once and the tip still ends red.
    Protect::ShowHip(failing, true);
    EXPECT_TRUE(messages.texts().empty()) << messages.texts().front();
    EXPECT_EQ(tipColor(), kRed);
    EXPECT_EQ(plan->count("ColorIndex"), 1u);

    // When ColorIndex fails as well, there is nothing left to fall back to, so the error is
    // reported once.
    plan->add({.member = "ColorIndex", .kind = FaultPlan::Kind::Put});
    Protect::ShowHip(failing, false);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_TRUE(messages.texts()[0].starts_with("Call Protect.ShowHipError Msg:")) << messages.texts()[0];
}

} // namespace
} // namespace zarva
