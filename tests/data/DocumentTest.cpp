/*
 * Covers Document's operations on an XML store held in a string. GetAttrVal reads an attribute by
 * a slash path with an optional 1-based [n] and an @attribute, and SetAttrVal writes one in place.
 * UpdateChildData, RemoveChildData and GetChildXml work on the nth child, counted from 0, of the
 * node at a path. IsDocChecked reads the checked flag. Failures are seen through MessageRecorder,
 * which collects shown messages, and through runtime_error from the child operations.
 */
#include "data/DefaultStore.h"
#include "data/Document.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarva;

namespace {

// A copy of the default store; tests copy it again before changing anything.
const std::string kStore(kDefaultStore);
// Two organizations, A and B, for index and removal cases; the attributes are single-quoted.
const std::string kTwoOrganisations =
    "<data checked='0'><proposal ctitle='X' empty=''/><organizations><organization cname='A'/>"
    "<organization cname='B'/></organizations><investigators><investigator/></investigators><prp_budgets/></data>";

const Document document;

// Runs a child operation that must fail and returns the message it throws.
template <typename Operation>
std::string failureOf(Operation operation)
{
    try {
        operation();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error raised";
    return {};
}

} // namespace

// A value that is found gets one trailing blank, and a missing attribute on an existing node reads
// as one blank. A missing node, an index past the end, a malformed path or a path not starting at
// the root element reads as "". Without an index, the first match is taken.
TEST(DocumentTest, GetAttrValGivesTheTextAndOneBlank)
{
    const struct {
        std::string_view path, expected;
    } cases[] = {
        {"data/proposal@ctitle", "X "},
        {"data/proposal@etitle", " "},
        {"data/proposal@empty", " "},
        {"data/proposal", " "},
        {"data/organizations/organization[2]@cname", "B "},
        {"data/organizations/organization@cname", "A "},
        {"data/organizations/organization[3]@cname", ""},
        {"data/nothing@x", ""},
        {"data/[@x", ""},
        {"@checked", ""},
    };
    test::MessageRecorder recorder;
    for (const auto& c : cases) EXPECT_EQ(document.GetAttrVal(c.path, kTwoOrganisations), c.expected) << c.path;
    EXPECT_TRUE(recorder.shown.empty());
}

// Text that does not parse, the empty string included, gives "" and shows the load error once per
// call.
TEST(DocumentTest, GetAttrValOfTextThatDoesNotParseIsEmptyAndShown)
{
    test::MessageRecorder recorder;
    EXPECT_EQ(document.GetAttrVal("data/proposal@ctitle", "abc"), "");
    EXPECT_EQ(document.GetAttrVal("data@checked", ""), "");
    EXPECT_EQ(recorder.texts(), std::vector<std::string>(2, "运行错误：Document.GetAttrVal\\无法加载xml串"));
}

TEST(DocumentTest, SetAttrValCreatesOrReplacesInPlace)
{
    std::string store = kStore;
    // A missing attribute (ctitle) is added and an existing one (checked) is replaced in place.
    // The store starts with checked="1" before doctype, written in double quotes.
    ASSERT_TRUE(document.SetAttrVal("data/proposal@ctitle", store, "标题"));
    ASSERT_TRUE(document.SetAttrVal("data@checked", store, "1"));
    EXPECT_EQ(document.GetAttrVal("data/proposal@ctitle", store), "标题 ");
    EXPECT_EQ(store.rfind("<data checked=\"1\" doctype=\"KQRFProposal2005\" version=\"1.0.0\"><proposal ctitle=\"标题\"/>", 0),
              0u);
}

TEST(DocumentTest, SetAttrValFailuresLeaveTheTextAndSaySo)
{
    // Each failure leaves the text unchanged and shows exactly one message; the not-found message
    // ends with the path. A path without an attribute, or with a blank in the attribute name,
    // counts as not found.
    const std::string notFound = "运行错误：Document.SetAttrVal\\找不到节点，无法设置其属性";
    const struct {
        std::string_view xml, path;
        std::string message;
    } cases[] = {
        {"abc", "data/proposal@ctitle", "运行错误：Document.SetAttrVal\\无法加载xml串"},
        {"", "data@checked", "运行错误：Document.SetAttrVal\\无法加载xml串"},
        {kDefaultStore, "data/nothing@x", notFound + "data/nothing@x"},
        {kDefaultStore, "data/[@x", notFound + "data/[@x"},
        {kDefaultStore, "data/proposal", notFound + "data/proposal"},
        {kDefaultStore, "data/proposal@a b", notFound + "data/proposal@a b"},
    };
    for (const auto& c : cases) {
        test::MessageRecorder recorder;
        std::string xml(c.xml);
        EXPECT_FALSE(document.SetAttrVal(c.path, xml, "v")) << c.path;
        EXPECT_EQ(xml, c.xml);
        EXPECT_EQ(recorder.texts(), std::vector<std::string>{c.message});
    }
}

TEST(DocumentTest, HostileValuesComeBackUnchanged)
{
    const std::string values[] = {
        "\"double\" and 'single'", "<a href=\"x\">&amp;</a>", "[@@KQRF]", "x[@@KQRF]y[@@KQRF]",
        "line1\nline2\r\n\tend", "  blanks kept  ", "]]>", "&#10;", "项目名称“引号”《书名》", "\x01\x1f", "",
    };
    for (const std::string& value : values) {
        std::string store = kStore;
        ASSERT_TRUE(document.SetAttrVal("data/proposal@ctitle", store, value));
        // A second write to another attribute rewrites the store, so the value must also survive
        // being written out again. Each value comes back with GetAttrVal's usual trailing blank.
        ASSERT_TRUE(document.SetAttrVal("data/proposal@etitle", store, "again"));
        EXPECT_EQ(store.find("[@@KQRF]"), std::string::npos);
        EXPECT_EQ(document.GetAttrVal("data/proposal@ctitle", store), value + " ");
    }
}

TEST(DocumentTest, UpdateChildDataReplacesOrAppends)
{
    // An index within the children replaces that child, and one past the end appends: with one
    // organization, index 1 and index 5 both add a second. The child's XML declaration is not
    // copied into the store.
    const struct {
        std::string_view parent;
        std::size_t index;
        std::string_view readBack;
        int organisations;
    } cases[] = {
        {"data/organizations", 0, "data/organizations/*[1]@cname", 1},
        {"data/organizations", 1, "data/organizations/*[2]@cname", 2},
        {"data/organizations", 5, "data/organizations/*[2]@cname", 2},
        {"data/investigators", 0, "data/investigators/*[1]@cname", 1},
        {"data", 0, "data/*[1]@cname", 1},
    };
    for (const auto& c : cases) {
        std::string store = kStore;
        document.UpdateChildData(store, c.parent, store, "<?xml version=\"1.0\" encoding=\"GB2312\"?><x cname='新'/>",
                                 c.index);
        EXPECT_EQ(document.GetAttrVal(c.readBack, store), "新 ") << c.parent << c.index;
        const std::string organisations = "data/organizations/*[" + std::to_string(c.organisations);
        EXPECT_EQ(document.GetAttrVal(organisations + "]@x", store), " ");
        EXPECT_EQ(document.GetAttrVal(organisations + "+1]@x", store), "");
        // After every case, data has fewer than five children.
        EXPECT_EQ(document.GetAttrVal("data/*[5]@x", store), "");
        EXPECT_EQ(store.find("<?xml"), std::string::npos);
    }
}

TEST(DocumentTest, ChildOperationFailuresKeepTheStoreShowAndRaise)
{
    const struct {
        std::string_view store, parent, child, shown;
    } cases[] = {
        {"abc", "data", "<x/>", "Call Protect.UpdateChildDataError Msg:无法加载xml串abc"},
        {kDefaultStore, "data", "<x>", "Call Protect.UpdateChildDataError Msg:无法加载xml串<x>"},
        {kDefaultStore, "data/nothing", "<x/>", "Call Protect.UpdateChildDataError Msg:无法找到该子点path=data/nothing"},
        {kDefaultStore, "data/[", "<x/>", "Call Protect.UpdateChildDataError Msg:无法找到该子点path=data/["},
    };
    for (const auto& c : cases) {
        test::MessageRecorder recorder;
        // Starts as "before" to show that a failure overwrites it with the unchanged store.
        std::string newStore = "before";
        // Each failure shows a message naming the bad text or path and then throws a fixed
        // message. Update and removal throw different fixed messages.
        EXPECT_EQ(failureOf([&] { document.UpdateChildData(c.store, c.parent, newStore, c.child, 0); }),
                  "更新子节点错误！");
        EXPECT_EQ(newStore, c.store);
        if (c.child == "<x>") continue; // removal takes no child
        newStore = "before";
        EXPECT_EQ(failureOf([&] { document.RemoveChildData(c.store, c.parent, newStore, 0); }), "更新xml文档错误！");
        EXPECT_EQ(newStore, c.store);
        // Each case must have shown the same message twice, once from each operation.
        EXPECT_EQ(recorder.texts(), std::vector<std::string>(2, std::string(c.shown)));
    }
}

TEST(DocumentTest, RemoveChildDataRemovesOnlyWhatExists)
{
    test::MessageRecorder recorder;
    std::string store = kTwoOrganisations;
    // Index 2 is past the two children, so nothing changes. Removing index 0 three times empties
    // the parent, and the third removal is silent; the parent itself stays, so its @x reads as one
    // blank.
    document.RemoveChildData(store, "data/organizations", store, 2);
    EXPECT_EQ(store, kTwoOrganisations);
    document.RemoveChildData(store, "data/organizations", store, 0);
    EXPECT_EQ(document.GetAttrVal("data/organizations/organization[1]@cname", store), "B ");
    EXPECT_EQ(document.GetAttrVal("data/organizations/organization[2]@cname", store), "");
    document.RemoveChildData(store, "data/organizations", store, 0);
    document.RemoveChildData(store, "data/organizations", store, 0);
    EXPECT_EQ(document.GetAttrVal("data/organizations@x", store), " ");
    EXPECT_TRUE(recorder.shown.empty());
}

TEST(DocumentTest, GetChildXmlLeavesTheTextWhenAnythingIsMissing)
{
    test::MessageRecorder recorder;
    std::string text = "kept";
    // Index 1 is the second child. It is serialized with double quotes, although the store used
    // single quotes.
    document.GetChildXml(kTwoOrganisations, "data/organizations", text, 1);
    EXPECT_EQ(text, "<organization cname=\"B\"/>");
    const struct {
        std::string_view store, path;
        std::size_t index;
    } missing[] = {
        {kTwoOrganisations, "data/organizations", 2},
        {kTwoOrganisations, "data/nothing", 0},
        {kTwoOrganisations, "data/[", 0},
        {"abc", "data", 0},
    };
    // Any miss, including an unparsable store, leaves the text as it was and shows nothing.
    for (const auto& c : missing) {
        text = "kept";
        document.GetChildXml(c.store, c.path, text, c.index);
        EXPECT_EQ(text, "kept") << c.path;
    }
    EXPECT_TRUE(recorder.shown.empty());
}

TEST(DocumentTest, IsDocCheckedReadsTheTrimmedFlag)
{
    test::MessageRecorder recorder;
    const struct {
        std::string_view store;
        bool checked;
    } cases[] = {
        {"<data checked='1'/>", true},
        {"<data checked=' 1 '/>", true},
        {"<data checked='0'/>", false},
        {"<data checked='11'/>", false},
        {"<data/>", false},
        {kDefaultStore, false},
    };
    // The trimmed flag must equal "1" exactly: " 1 " counts as checked, while "11" and a missing
    // flag do not.
    for (const auto& c : cases) EXPECT_EQ(document.IsDocChecked(c.store), c.checked) << c.store;
}
