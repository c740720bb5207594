// Protect: the print preparation that hides buttons and placeholders, and the screen look it gives back.
#include "controller/Protect.h"

#include "controller/CheckProtectNames.h"
#include "controller/ProtectBracket.h"
#include "data/ErrorDisplay.h"
#include "data/Text.h"

#include <algorithm>
#include <array>

namespace zarva {

namespace {

constexpr long kSilver = 12632256;
constexpr long kWhite = 16777215;
constexpr long kBlack = 0;

struct Size {
    double width;
    double height;
};

constexpr Size kPrintedSize{1, 1};
constexpr Size kProtectButtonSize{75, 18.75};
constexpr Size kOutlineButtonSize{126, 18.75};

constexpr std::string_view kPromptBookmark = "bkmChk_Prompt";
constexpr std::string_view kPromptText = "(此页自动生成,打印后签字盖章)";
// The outline buttons are known by the first 10 characters of their name, in any letter case.
constexpr std::string_view kOutlineButtonPrefix = "CmdShowOut";

// The member-name labels are inline shapes 2 to 15; their screen sizes in that order.
constexpr int kFirstNameLabel = 2;
constexpr std::array<Size, 14> kNameLabelSizes{{
    {63, 21}, {219.75, 21}, {324.75, 21}, {324.75, 21}, {327.75, 21}, {73.25, 20.25}, {73.25, 20.25},
    {73.25, 20.25}, {73.25, 20.25}, {73.25, 20.25}, {73.25, 20.25}, {73.25, 20.25}, {73.25, 20.25}, {73.25, 20.25},
}};

// The applicant's name cell of the basic-information table holds this filler until the first print.
constexpr int kBasicInformationTable = 2;
constexpr std::string_view kNameFiller = "xingming";

constexpr int kCharacter = 1;
constexpr int kReplaceAll = 2;
constexpr int kSingleLineSpacing = 0;

void resize(const com::Dispatch& object, Size size)
{
    object.put("Width", size.width);
    object.put("Height", size.height);
}

bool isOutlineButton(std::string_view name)
{
    const std::string_view head = firstCharacters(name, 10);
    return head.size() == kOutlineButtonPrefix.size() &&
           std::equal(head.begin(), head.end(), kOutlineButtonPrefix.begin(), [](char a, char b) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(a) == lower(b);
           });
}

void prepareControl(const com::Dispatch& control, bool printing)
{
    control.put("BackColor", printing ? kWhite : kSilver);
    if (Trim(control.get("Caption").toText()) == kPlaceholderCaption) control.put("ForeColor", printing ? kWhite : kBlack);
    if (isOutlineButton(control.get("Name").toText())) resize(control, printing ? kPrintedSize : kOutlineButtonSize);
}

void prepareEmbeddedControls(const com::Dispatch& document, bool printing)
{
    const com::Dispatch shapes = document.get("InlineShapes");
    for (long n = 1, count = shapes.get("Count").toInt(); n <= count; ++n) {
        try {
            prepareControl(shapes.call("Item", {n}).get("OLEFormat").get("Object"), printing);
        } catch (const std::exception&) {
            // A picture or a control without these properties keeps its look; the others change.
        }
    }
}

std::string nameLabelBookmark(int n) { return "bmkTemp" + std::to_string(n); }

// Removes the name written beside a label for printing, if there is one.
void removePrintedName(const com::Dispatch& document, int n)
{
    const com::Dispatch bookmarks = document.get("Bookmarks");
    if (!bookmarks.call("Exists", {nameLabelBookmark(n)}).toBool()) return;
    const com::Dispatch bookmark = bookmarks.call("Item", {nameLabelBookmark(n)});
    bookmark.get("Range").put("Text", "");
    bookmark.call("Delete");
}

void writePrintedName(const Document& helper, const com::Dispatch& document, const com::Dispatch& selection, int n)
{
    const com::Dispatch shape = document.get("InlineShapes").call("Item", {n});
    std::string name = Trim(shape.get("OLEFormat").get("Object").get("Caption").toText());
    if (name == kPlaceholderCaption) name.clear();
    resize(shape, kPrintedSize);
    shape.get("Range").call("Select");
    selection.call("MoveRight", {kCharacter, 1, 0});
    document.get("Bookmarks").call("Add", {nameLabelBookmark(n), selection.get("Range")});
    helper.SetBookmarkText(document, nameLabelBookmark(n), name);
    document.get("Bookmarks").call("Item", {nameLabelBookmark(n)}).get("Range").get("ParagraphFormat").put(
        "LineSpacingRule", kSingleLineSpacing);
}

void removeNameFiller(const com::Dispatch& document, const com::Dispatch& selection)
{
    document.get("Tables").call("Item", {kBasicInformationTable}).call("Cell", {1, 3}).get("Range").call("Select");
    selection.get("Find").call("Execute", {kNameFiller, false, false, false, false, false, true, 0, false, "", kReplaceAll});
}

} // namespace

void Protect::ForPrint(const com::Dispatch& document, bool printing)
{
    try {
        {
            const Bracket bracket(*this, document);
            document_.SetBookmarkText(document, kPromptBookmark, printing ? "" : kPromptText);
            for (const std::string_view button : {kProtectButton, kProtectButtonCopy}) {
                const com::Dispatch control = document.get(button);
                control.put("BackColor", printing ? kWhite : kSilver);
                resize(control, printing ? kPrintedSize : kProtectButtonSize);
            }
            prepareEmbeddedControls(document, printing);
        }
        ShowHideTip(document, !isCheckProtected(document), "");
    } catch (const std::exception& error) {
        ShowError(error, "ForPrint");
    }
    ForPrintMemberLabels(document, printing);
}

// A name left from an earlier print is removed before it is written again, so that printing
// twice in a row does not leave a second copy in the document.
void Protect::ForPrintMemberLabels(const com::Dispatch& document, bool printing)
{
    const Bracket bracket(*this, document);
    const com::Dispatch selection = document.get("Application").get("Selection");
    if (printing) removeNameFiller(document, selection);
    for (int n = kFirstNameLabel; n < kFirstNameLabel + static_cast<int>(kNameLabelSizes.size()); ++n) {
        removePrintedName(document, n);
        if (printing)
            writePrintedName(document_, document, selection, n);
        else
            resize(document.get("InlineShapes").call("Item", {n}), kNameLabelSizes[static_cast<std::size_t>(n - kFirstNameLabel)]);
    }
}

} // namespace zarva
