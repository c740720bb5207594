// The one seam through which the system shows message boxes; the UI layer and the tests install theirs.
#pragma once

#include <string_view>

namespace zarva {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Shows a modal message box and returns the button that closed it. An implementation may throw
// when it cannot show the box; callers that must survive that say so.
class MessageSeam {
public:
    virtual ~MessageSeam() = default;
    virtual MessageAnswer show(std::string_view text, std::string_view caption, MessageButtons buttons) = 0;
};

// The installed seam. Until one is installed, messages go to standard error and every box is
// answered with its first button (OK or Yes), as a box would be by pressing Enter.
MessageSeam& messageSeam();

// Installs `seam` (nullptr restores the standard-error seam) and returns the one it replaces.
MessageSeam* installMessageSeam(MessageSeam* seam);

} // namespace zarva
