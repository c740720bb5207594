// TDocument through the front door: created by its ProgID, called late-bound and through its vtable.
#include "automation/ITDocument.h"
#include "data/DataFilePath.h"
#include "data/MessageSeam.h"
#include "platform/com/Activation.h"
#include "platform/com/ComError.h"
#include "platform/com/IErrorInfo.h"
#include "tests/automation/ZarvaFixture.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zarva {
namespace {

// A message seam whose boxes cannot be shown.
class BrokenMessageSeam final : public MessageSeam {
public:
    // The seam installs itself on construction and restores the previous seam on destruction, so
    // the replacement lasts only for the scope in which it is declared.
    BrokenMessageSeam() : previous_(installMessageSeam(this)) {}
    ~BrokenMessageSeam() override { installMessageSeam(previous_); }
    MessageAnswer show(std::string_view, std::string_view, MessageButtons) override
    {
        // Throwing here stands for a box that cannot be displayed; the test that uses this seam
        // checks that the error then comes back as an HRESULT with its description.
        throw std::runtime_error("no screen");
    }

private:
    MessageSeam* previous_;
};

class TDocumentTest : public ::testing::Test {
protected:
    // A sentinel path lets a test see whether any call made a controller, because making one
    // points the data file path at the document's folder.
    void SetUp() override { SetDataFilePath("no controller made it"); }
    void TearDown() override
    {
        // Dispose runs only when creation produced an object, so no controller carries over into
        // the next test.
        if (object.isObject())
            object.call("Dispose");
    }

    // The vtable interface of the object, for the HRESULTs the late-bound path turns into exceptions.
    com::ComPtr<ITDocument> vtable() const
    {
        void* raw = nullptr;
        // EXPECT is used because ASSERT cannot appear in a function that returns a value; adopt
        // takes over the reference that QueryInterface added.
        EXPECT_EQ(object.object()->QueryInterface(ITDocument::iid, &raw), com::S_OK);
        return com::ComPtr<ITDocument>::adopt(static_cast<ITDocument*>(raw));
    }

    // Members are built in declaration order: the fixture registers the library before the
    // createObject call at the object member's initialiser uses the ProgID, and the recorder is in
    // place before any call can show a message.
    test::ZarvaFixture fixture;
    test::MessageRecorder messages;
    com::Dispatch object = com::createObject("Zarva_Proposal.TDocument");
};

TEST_F(TDocumentTest, ServesEveryMethodByNameAtItsDispid)
{
    const char* names[] = {"ClickButton", "ForPrint",     "isChecked", "ShowHideTip", "ShowAddMemberDlg", "ShowOrgDlg",
                           "ShowProject", "GetPjType", "GetRepairXML", "initDoc", "Dispose", "GetVersion"};
    // Dispids start at 201 and rise by one in the order of the names, so ClickButton is 201 and
    // GetVersion is 212.
    com::DISPID expected = 201;
    for (const char* name : names)
        EXPECT_EQ(object.idOf(name), expected++) << name;
}

TEST_F(TDocumentTest, GetVersionBeforeAnythingElseAnswersWithoutMakingAController)
{
    EXPECT_EQ(object.call("GetVersion").toText(), "2013");
    // The sentinel is untouched, which shows that GetVersion made no controller.
    EXPECT_EQ(DataFilePath(), "no controller made it");
    EXPECT_TRUE(messages.texts().empty());
}

TEST_F(TDocumentTest, FillsAFreshTemplateAndReadsItBackLateBound)
{
    const com::Dispatch document = fixture.openTemplateCopy("fresh.docx");
    object.call("initDoc", {test::readFile(SAMPLE_PROPOSAL_FILE), document});

    EXPECT_EQ(object.call("GetPjType", {document}).toText(), "面上项目");
    EXPECT_NE(object.call("GetRepairXML", {document}).toText().find("青藏高原东缘冰川消融对流域水文过程的影响机制"),
              std::string::npos);
    EXPECT_EQ(DataFilePath(), fixture.file("Const2013.dat"));
    EXPECT_TRUE(messages.texts().empty()) << messages.texts()[0];
}

TEST_F(TDocumentTest, OneControllerServesEveryObjectUntilDisposedAndDisposingTwiceDoesNothing)
{
    const com::Dispatch first = fixture.openTemplateCopy("first.docx");
    // This copy sits in its own subfolder with its own data file, so the data file path tells
    // which document the current controller was made from.
    const com::Dispatch second = fixture.openTemplateCopy("second.docx", "elsewhere");
    object.call("GetPjType", {first});
    // A second object of the process shares the controller made with the first document.
    const com::Dispatch other = com::createObject("Zarva_Proposal.TDocument");
    other.call("GetPjType", {second});
    // The path still names the first folder, so the second object reused the controller made for
    // the first document.
    EXPECT_EQ(DataFilePath(), fixture.file("Const2013.dat"));

    const auto calls = vtable();
    // Both Dispose calls answer S_OK; the next call then builds a new controller from the second
    // document, which moves the path into the subfolder.
    EXPECT_EQ(calls->Dispose(), com::S_OK);
    EXPECT_EQ(calls->Dispose(), com::S_OK);
    other.call("GetPjType", {second});
    EXPECT_EQ(DataFilePath(), fixture.file("elsewhere/Const2013.dat"));
}

TEST_F(TDocumentTest, AFailingCallIsShownAndTheNextCallWorksWithANewController)
{
    const com::Dispatch bare = fixture.openBareDocument("bare.docx");
    const com::Dispatch good = fixture.openTemplateCopy("good.docx", "elsewhere");

    // The bare document has no store label, so the call fails and answers empty text; two messages
    // are shown, the first naming Protect.CreateError and the second with an empty caption.
    EXPECT_EQ(object.call("GetPjType", {bare}).toText(), "");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.texts()[0].starts_with("Call Protect.CreateError Msg:")) << messages.texts()[0];
    EXPECT_EQ(messages.shown[1].caption, "");
    EXPECT_FALSE(messages.texts()[1].empty());

    object.call("initDoc", {test::readFile(SAMPLE_PROPOSAL_FILE), good});
    EXPECT_EQ(object.call("GetPjType", {good}).toText(), "面上项目");
    EXPECT_EQ(DataFilePath(), fixture.file("elsewhere/Const2013.dat"));
    // The count is unchanged, so the new controller showed nothing.
    EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(TDocumentTest, AFailedInitDocShowsTheBareMessageAndAnswersSuccess)
{
    const com::Dispatch document = fixture.openTemplateCopy("fresh.docx");
    // Invalid XML shows one message, a fixed prefix followed by the XML as given, with an empty
    // caption; call returning normally shows that initDoc still answered success.
    object.call("initDoc", {"not xml", document});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "无法加载xml串not xml");
    EXPECT_EQ(messages.shown[0].caption, "");
}

TEST_F(TDocumentTest, AnErrorThatCannotBeShownIsReturnedWithItsText)
{
    const com::Dispatch document = fixture.openTemplateCopy("fresh.docx");
    com::Variant objDoc(document.object());
    com::Bstr xml("not xml");
    // raw only borrows the string, and xml keeps ownership of it.
    com::BSTR raw = xml.get();
    // With the seam throwing, the vtable call returns E_FAIL and leaves the message as error info,
    // which takeErrorDescription reads.
    BrokenMessageSeam broken;

    EXPECT_EQ(vtable()->initDoc(&raw, &objDoc), com::E_FAIL);
    EXPECT_EQ(com::takeErrorDescription(), "无法加载xml串not xml");
}

TEST_F(TDocumentTest, ResultsStartEmptyAndMissingPointersAreRefused)
{
    const auto calls = vtable();
    com::BSTR text = com::bstrFromUtf8("stale");
    // text now holds a freed, non-null pointer, so the check after the call shows that GetPjType
    // wrote null into its result even while refusing the missing document pointer.
    com::SysFreeString(text);
    EXPECT_EQ(calls->GetPjType(nullptr, &text), com::E_POINTER);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(calls->GetVersion(nullptr), com::E_POINTER);
    EXPECT_EQ(calls->initDoc(nullptr, nullptr), com::E_POINTER);
}

TEST_F(TDocumentTest, NoTipStaysVisibleOnACheckedDocument)
{
    // The test runs once on an open copy and once on a copy unprotected with its protect button
    // relabelled, which the controller reads as checked.
    for (const bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        const com::Dispatch document = fixture.openTemplateCopy(checked ? "checked.docx" : "open.docx");
        if (checked) {
            document.call("UnProtect", {"482913"});
            document.get("CmdProtecBB").put("Caption", "解除保护");
        }
        object.call("ShowHideTip", {document, true, ""});
        // Shape 17 is the tip, matching kTipShapeIndex.
        const com::Dispatch tip = document.get("Shapes").call("Item", {17});
        // The tip stays visible exactly when the document is not checked.
        EXPECT_EQ(tip.get("Visible").toBool(), !checked);
        EXPECT_EQ(object.call("isChecked", {document}).toBool(), checked);
    }
    EXPECT_TRUE(messages.texts().empty()) << messages.texts()[0];
}

TEST_F(TDocumentTest, TheDataEntryDialogsAreNotThereYet)
{
    const com::Dispatch document = fixture.openTemplateCopy("fresh.docx");
    for (const auto& [name, args] : std::vector<std::pair<const char*, std::vector<com::Variant>>>{
             {"ShowAddMemberDlg", {document, 1}}, {"ShowOrgDlg", {document, 1}}, {"ShowProject", {document}}}) {
        try {
            // ShowProject takes one argument and the two dialogs take two, so the argument count
            // picks the call form.
            if (args.size() == 2)
                object.call(name, {args[0], args[1]});
            else
                object.call(name, {args[0]});
            // This line is reached only if the call returned instead of throwing.
            ADD_FAILURE() << name;
        } catch (const com::ComError& error) {
            EXPECT_EQ(error.hr(), com::E_NOTIMPL) << name;
        }
    }
}

TEST(TDocumentLifeTest, TheLibraryUnloadsOnceEveryObjectIsReleased)
{
    test::ZarvaFixture fixture;
    {
        const com::Dispatch object = com::createObject("Zarva_Proposal.TDocument");
        // While an object is alive, freeing unused libraries keeps the server loaded.
        com::CoFreeUnusedLibraries();
        EXPECT_EQ(com::loadedServerLibraries().size(), 1u);
        object.call("Dispose");
    }
    // Once Dispose has run and the block has released the last object, the library is unloaded.
    com::CoFreeUnusedLibraries();
    EXPECT_TRUE(com::loadedServerLibraries().empty());
}

} // namespace
} // namespace zarva
