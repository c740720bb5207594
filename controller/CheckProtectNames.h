// The document items and texts of the check-protection: buttons, captions, results.
#pragma once

#include <string_view>

namespace zarva {

// The check-protect button and its copy at the end of the document, which carries the same caption.
inline constexpr std::string_view kProtectButton = "CmdProtecBB";
inline constexpr std::string_view kProtectButtonCopy = "cmdProtectBakBak";
inline constexpr std::string_view kCaptionCheckProtect = "检查保护";
inline constexpr std::string_view kCaptionLiftProtection = "解除保护";

// Holds the applicant's encoded password while the document is check-protected.
inline constexpr std::string_view kPasswordBookmark = "bkmpwd";

// A label nobody has filled in yet.
inline constexpr std::string_view kPlaceholderCaption = "[在此录入修改]";

// Form fields with this highlight colour index are filled by the system and stay disabled.
inline constexpr int kStaysDisabledHighlight = 8;

// What the check pass returns.
inline constexpr int kCheckProtected = 1;
inline constexpr int kCheckCancelled = 0;
inline constexpr int kCheckFailed = 255;

} // namespace zarva
