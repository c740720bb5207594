// Protect: lifting the check-protection with the applicant's password or MasterPassword.
#include "controller/Protect.h"

#include "controller/CheckLocks.h"
#include "controller/CheckProtectNames.h"
#include "controller/MasterPassword.h"
#include "controller/ProtectBracket.h"
#include "controller/StoreCaption.h"
#include "data/EncodePassword.h"
#include "data/ErrorDisplay.h"
#include "data/Text.h"

namespace zarva {

// Cancel returns before anything changes. A wrong password shows a message and leaves the document
// as it was. On success, unlock runs inside the Bracket, and the messages and the tip come only
// after the Bracket ends. Each std::exception ends in ShowError rather than reaching the caller.
void Protect::UnProtect(const com::Dispatch& document)
{
    try {
        const std::string typed = prompts_->askPassword();
        if (typed == kCancelledPassword) return;
        {
            const Bracket bracket(*this, document);
            // The dialog hands back the text as typed; like the password set, it counts trimmed.
            const std::string password = Trim(typed);
            if (password != MasterPassword &&
                EncodePassword(password, kPasswordKey) != Trim(document_.GetBookmarkText(document, kPasswordBookmark))) {
                ShowText("密码不正确!");
                return;
            }
            unlock(document);
        }
        ShowText("解除保护成功");
        // The empty text shows the tip with its letters coloured white.
        ShowHideTip(document, true, "");
    } catch (const std::exception& error) {
        ShowError(error, "UnProtect");
    }
}

// Reads the store only after the first page is blanked and the fields are enabled, and marks
// data@checked as "0" in that copy. It then writes the copy back through storeCaption, so the
// caption keeps the marker form that xmlOfStoreCaption reads. The result also stays in XmlText.
void Protect::unlock(const com::Dispatch& document)
{
    writeBlankFirstPage(document);
    enableFormFields(document);
    protectBodySections(document, false);
    XmlText = ReadXmlStore(document);
    document_.SetAttrVal("data@checked", XmlText, "0");
    document.get(kStoreLabel).put("Caption", storeCaption(XmlText));
    SetCaptionCmd(document, kCaptionCheckProtect);
}

} // namespace zarva
