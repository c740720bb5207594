// Protect: the tip text box that tells the applicant when the document cannot be checked or printed.
#include "controller/Protect.h"

#include "controller/ProtectBracket.h"
#include "data/ErrorDisplay.h"

namespace zarva {

namespace {

// The shape type that tipBox looks for, together with kTipPhrase in the text, to pick out the tip
// among the shapes.
constexpr int kTextBox = 17;
constexpr std::string_view kTipPhrase = "您现在不能检查保护文档或打印文档";
// Where the template keeps the tip when no text box says it.
constexpr int kTipShapeIndex = 17;

constexpr long kRed = 255;
constexpr long kWhite = 16777215;
constexpr int kRedIndex = 6;
constexpr int kWhiteIndex = 8;

com::Dispatch textRange(const com::Dispatch& shape) { return shape.get("TextFrame").get("TextRange"); }

// Shapes are numbered from 1. The first text box whose text contains kTipPhrase is returned;
// otherwise item kTipShapeIndex is returned, whatever its type.
com::Dispatch tipBox(const com::Dispatch& document)
{
    const com::Dispatch shapes = document.get("Shapes");
    for (long n = 1, count = shapes.get("Count").toInt(); n <= count; ++n) {
        const com::Dispatch shape = shapes.call("Item", {n});
        if (shape.get("Type").toInt() == kTextBox && textRange(shape).get("Text").toText().find(kTipPhrase) != std::string::npos)
            return shape;
    }
    return shapes.call("Item", {kTipShapeIndex});
}

} // namespace

// Visible follows `show` on its own. An empty text keeps the old text and colours it white; any
// other text replaces it and is coloured red.
void Protect::ShowHideTip(const com::Dispatch& document, bool show, std::string_view text)
{
    const Bracket bracket(*this, document);
    const com::Dispatch box = tipBox(document);
    box.put("Visible", show);
    if (text.empty()) {
        ShowHip(box, false);
    } else {
        ShowHip(box, true);
        textRange(box).put("Text", text);
    }
}

// Tries the RGB Color property first. If that throws, it tries the palette ColorIndex. A second
// failure is shown to the user, not thrown.
void Protect::ShowHip(const com::Dispatch& shape, bool visible)
{
    try {
        textRange(shape).get("Font").put("Color", visible ? kRed : kWhite);
    } catch (const std::exception&) {
        try {
            textRange(shape).get("Font").put("ColorIndex", visible ? kRedIndex : kWhiteIndex);
        } catch (const std::exception& error) {
            ShowError(error, "Protect.ShowHip");
        }
    }
}

} // namespace zarva
