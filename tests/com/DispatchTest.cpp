/*
 * Exercises the late-bound dispatch layer through two test classes built with DispatchTableOf:
 * Items, a collection whose Item(i) hands out Item children, and Item, with a read-write Name and
 * two methods that fail. The tests go through the Dispatch wrapper to cover name lookup, default
 * and missing arguments, and failures surfacing as ComError with their code and message. They also
 * go through raw IDispatch::Invoke for the failing argument's position, error info and named
 * arguments. Every Item and Items holds a LiveToken on one shared counter, and each test ends by
 * checking the counter is back to zero, so a leaked reference fails that test.
 */
#include "platform/com/ComError.h"
#include "platform/com/Dispatch.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/IErrorInfo.h"
#include "platform/com/LiveCount.h"

#include "tests/com/FailureOf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace com;
using com::test::failureOf;

namespace {

LiveCount liveItems;

// A small collection in the shape of the word processor's: Item(i) hands out children.
class Item : public DispatchObject<Item> {
public:
    explicit Item(std::string name) : name_(std::move(name)) {}

    static const DispatchTable& dispatchTable()
    {
        // Fail reports its own code and message through ComError, while Crash throws a plain
        // runtime_error, which the failures test shows coming back as E_FAIL carrying the
        // exception's text "broken".
        static const auto table = DispatchTableOf<Item>()
            .property("Name", [](Item& self, DispatchArgs&) { return self.name_; },
                      [](Item& self, DispatchArgs& args) { self.name_ = args.valueText(); })
            .method("Fail", [](Item&, DispatchArgs&) -> Variant { throw ComError(E_ACCESSDENIED, "书签受保护"); })
            .method("Crash", [](Item&, DispatchArgs&) { throw std::runtime_error("broken"); });
        return table;
    }

private:
    LiveToken token_{liveItems};
    std::string name_;
};

class Items : public DispatchObject<Items> {
public:
    static const DispatchTable& dispatchTable()
    {
        // Add answers to dispid 10 and Item to DISPID_VALUE as the default member; Sum's second
        // argument defaults to 100, so Sum(2) gives 102; Count has only a getter and Visible only
        // a setter.
        static const auto table = DispatchTableOf<Items>()
            .property("Count", [](Items& self, DispatchArgs&) { return static_cast<int>(self.items_.size()); })
            .method("Add", &Items::add, 10)
            .method("Item", &Items::item, DISPID_VALUE)
            .method("Sum", [](Items&, DispatchArgs& args) { return args.integer(0) + args.integer(1, 100); })
            .method("Swap", [](Items&, DispatchArgs& args) {
                // The first argument is copied before assign overwrites slot 0, otherwise both
                // slots would end up holding the second argument.
                const Variant first = args.variant(0);
                args.assign(0, args.variant(1));
                args.assign(1, first);
            })
            .method("Holds", [](Items& self, DispatchArgs& args) {
                IDispatch* wanted = args.object(0);
                return std::any_of(self.items_.begin(), self.items_.end(),
                                   [&](const ComPtr<IDispatch>& item) { return item.get() == wanted; });
            })
            .method("First", [](Items& self, DispatchArgs&) { return Variant(static_cast<IUnknown*>(self.items_.front().get())); })
            .putOnly("Visible", [](Items& self, DispatchArgs& args) { self.visible_ = args.valueBoolean(); });
        return table;
    }

    bool visible_ = false;

private:
    Variant add(DispatchArgs& args)
    {
        // The collection keeps the one reference that new gave the child, through adopt.
        auto* item = new Item(args.text(0));
        items_.push_back(ComPtr<IDispatch>::adopt(item));
        return Variant(static_cast<IDispatch*>(item));
    }

    Variant item(DispatchArgs& args)
    {
        // The index is 1-based, so 1 maps to items_[0]; 0 or anything beyond the count throws
        // DISP_E_BADINDEX with the message callers see.
        const LONG index = args.integer(0);
        if (index < 1 || index > static_cast<LONG>(items_.size()))
            throw ComError(DISP_E_BADINDEX, "集合所要求的成员不存在。");
        return Variant(items_[index - 1].get());
    }

    LiveToken token_{liveItems};
    std::vector<ComPtr<IDispatch>> items_;
};

class DispatchTest : public ::testing::Test {
protected:
    // Any Item or Items still holding its token after a test means a reference leaked.
    void TearDown() override { EXPECT_EQ(liveItems.count(), 0) << "objects left alive"; }
};

} // namespace

TEST_F(DispatchTest, CallsChainAndIgnoreNameCase)
{
    const Dispatch items(ComPtr<IDispatch>::adopt(new Items));
    items.call("Add", {"甲"});
    // The lower-case name finds the same method, because names ignore case.
    items.call("add", {"乙"});
    EXPECT_EQ(items.get("Count").toInt(), 2);
    EXPECT_EQ(items.call("COUNT").toText(), "2");
    EXPECT_EQ(items.call("item", {2}).get("name").toText(), "乙");
    // The text "1" converts to the index 1, while "abc" in the failures test gives a type
    // mismatch.
    items.call("Item", {"1"}).put("Name", "丙");
    EXPECT_EQ(items.get("Item", {1}).get("Name").toText(), "丙");
    EXPECT_EQ(items.call("Sum", {2, 3}).toInt(), 5);
    EXPECT_EQ(items.call("Sum", {2}).toInt(), 102);
    // Variant::missing counts as an absent argument and takes the default, so the sum is again 2 +
    // 100.
    EXPECT_EQ(items.call("Sum", {2, Variant::missing()}).toInt(), 102);
    items.put("Visible", true);
    EXPECT_TRUE(items.call("Holds", {items.call("Item", {1})}).toBool());
    // The collection itself is not one of its children, so Holds compares the identity of the
    // pointers.
    EXPECT_FALSE(items.call("Holds", {items}).toBool());
    EXPECT_EQ(items.call("First").get("Name").toText(), "丙");
    EXPECT_EQ(items.call("Add", {std::u16string(u"戊")}).get("Name").toText(), "戊");
    EXPECT_EQ(items.idOf("item"), DISPID_VALUE);
    // Invoking dispid 10 directly reaches Add without any name lookup.
    EXPECT_EQ(items.invoke(10, DISPATCH_METHOD, {"丁"}).get("Name").toText(), "丁");
}

TEST_F(DispatchTest, FailuresCarryTheirCodeAndMessage)
{
    const Dispatch items(ComPtr<IDispatch>::adopt(new Items));
    items.call("Add", {"x"});
    struct Case {
        std::function<void()> call;
        HRESULT hr;
        std::string message;
    };
    const Case cases[] = {
        {[&] { items.call("Nope"); }, DISP_E_UNKNOWNNAME, "Unknown name. (Nope)"},
        {[&] { items.call("Item", {5}); }, DISP_E_BADINDEX, "集合所要求的成员不存在。"},
        {[&] { items.call("Item", {1}).call("Fail"); }, E_ACCESSDENIED, "书签受保护"},
        {[&] { items.call("Item", {1}).call("Crash"); }, E_FAIL, "broken"},
        {[&] { items.call("Item", {"abc"}); }, DISP_E_TYPEMISMATCH, "Item: Type mismatch."},
        {[&] { items.call("Sum"); }, DISP_E_PARAMNOTFOUND, "Sum: Parameter not found."},
        {[&] { items.put("Count", 3); }, DISP_E_MEMBERNOTFOUND, "Count: Member not found."},
        {[&] { items.get("Visible"); }, DISP_E_MEMBERNOTFOUND, "Visible: Member not found."},
        {[&] { items.get("Count").get("Name"); }, DISP_E_TYPEMISMATCH, "The value is not an object."},
    };
    for (const Case& c : cases) {
        std::string message;
        // failureOf returns the HRESULT of the ComError the call raised and writes its message.
        EXPECT_EQ(failureOf(c.call, &message), c.hr) << c.message;
        EXPECT_EQ(message, c.message);
    }
}

TEST_F(DispatchTest, RawInvokeFollowsTheConventions)
{
    auto items = ComPtr<IDispatch>::adopt(new Items);
    VARIANT args[1];
    VariantInit(&args[0]);
    args[0].vt = VT_BSTR;
    args[0].bstrVal = SysAllocString(u"abc");
    DISPPARAMS params{args, nullptr, 1, 0};
    UINT argErr = 99;
    EXPECT_EQ(items->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, &argErr),
              DISP_E_TYPEMISMATCH);
    // argErr is set to 0, the position of the failing argument, since "abc" does not convert to an
    // index.
    EXPECT_EQ(argErr, 0u);

    // Without an EXCEPINFO the message travels as error info.
    Variant index(7);
    DISPPARAMS byIndex{&index, nullptr, 1, 0};
    EXPECT_EQ(items->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD, &byIndex, nullptr, nullptr, nullptr),
              DISP_E_BADINDEX);
    EXPECT_EQ(takeErrorDescription(), "集合所要求的成员不存在。");
    // The second read is empty, because taking the description clears it.
    EXPECT_EQ(takeErrorDescription(), "");

    DISPID named = 5;
    DISPPARAMS withNames{args, &named, 1, 1};
    // The call is refused with DISP_E_NONAMEDARGS because it carries a named argument.
    EXPECT_EQ(items->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD, &withNames, nullptr, nullptr, nullptr),
              DISP_E_NONAMEDARGS);
    // VariantClear frees the BSTR allocated for args[0] above.
    VariantClear(&args[0]);

    ComPtr<IUnknown> unknown = items.as<IUnknown>();
    EXPECT_TRUE(unknown);
    // Items does not answer to IErrorInfo, so as<> gives an empty pointer.
    EXPECT_FALSE(items.as<IErrorInfo>());
}

TEST_F(DispatchTest, ReferenceArgumentsAreWrittenBack)
{
    const Dispatch items(ComPtr<IDispatch>::adopt(new Items));
    Variant first("a");
    LONG second = 2;
    VARIANT secondRef;
    VariantInit(&secondRef);
    secondRef.vt = VT_BYREF | VT_I4;
    secondRef.plVal = &second;
    // Swap would write "a" into the long behind the second reference, which fails as a type
    // mismatch.
    EXPECT_EQ(failureOf([&] { items.call("Swap", {Variant::reference(&first), Variant(secondRef)}); }), DISP_E_TYPEMISMATCH)
        << "\"a\" cannot be written into a long";
    Variant number(5);
    items.call("Swap", {Variant::reference(&number), Variant(secondRef)});
    EXPECT_EQ(number.toInt(), 2);
    // Both references are written back: number receives 2 and second receives 5.
    EXPECT_EQ(second, 5);
}
