// The installed message seam and the standard-error fallback used before any UI exists.
#include "data/MessageSeam.h"

#include <iostream>

namespace zarva {
namespace {

class StandardErrorSeam final : public MessageSeam {
public:
    MessageAnswer show(std::string_view text, std::string_view caption, MessageButtons buttons) override
    {
        // The caption prefixes the line in brackets, as in "[Error] text"; an empty caption prints
        // the text alone.
        if (!caption.empty()) std::cerr << '[' << caption << "] ";
        std::cerr << text << '\n';
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

StandardErrorSeam& fallbackSeam()
{
    static StandardErrorSeam seam;
    return seam;
}

// Not owned: whoever installs a seam keeps it alive until another one or nullptr replaces it; the
// fallback is built on first use.
MessageSeam* installed = nullptr;

} // namespace

MessageSeam& messageSeam() { return installed ? *installed : fallbackSeam(); }

MessageSeam* installMessageSeam(MessageSeam* seam)
{
    // Handing back the replaced seam lets a test put it back when it finishes.
    MessageSeam* previous = installed;
    installed = seam;
    return previous;
}

} // namespace zarva
