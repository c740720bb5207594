// Protect: the check-protect button, whose caption tells whether the document is check-protected.
#include "controller/Protect.h"

#include "controller/CheckProtectNames.h"
#include "data/ErrorDisplay.h"

namespace zarva {

void Protect::ClickButton(const com::Dispatch& document)
{
    const auto save = [&] {
        try {
            document.call("Save");
        } catch (const std::exception&) {
            // The applicant saves by hand as with any document; the protection itself is in place.
        }
    };
    try {
        if (isCheckProtected(document)) {
            UnProtect(document);
            save();
        } else if (CheckAndProtected(document) == kCheckProtected) {
            save();
        }
    } catch (const std::exception& error) {
        ShowError(error, "Protect.ClickButton");
    }
}

bool Protect::isCheckProtected(const com::Dispatch& document)
{
    try {
        return document.get(kProtectButton).get("Caption").toText() != kCaptionCheckProtect;
    } catch (const std::exception& error) {
        ShowError(error, "Protect.isCheckProtected");
        return true;
    }
}

void Protect::SetCaptionCmd(const com::Dispatch& document, std::string_view text)
{
    try {
        document.get(kProtectButton).put("Caption", text);
        document.get(kProtectButtonCopy).put("Caption", text);
    } catch (const std::exception& error) {
        ShowError(error, "Protect.SetCaptionCmd");
    }
}

} // namespace zarva
