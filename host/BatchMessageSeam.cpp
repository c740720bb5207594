// The message seam of a batch run: every message is counted and goes to standard error or the screen.
#include "host/BatchMessageSeam.h"

#include <iostream>

namespace host {

BatchMessageSeam::BatchMessageSeam(zarva::MessageSeam* screen)
    : screen_(screen), previous_(zarva::installMessageSeam(this))
{
}

BatchMessageSeam::~BatchMessageSeam() { zarva::installMessageSeam(previous_); }

zarva::MessageAnswer BatchMessageSeam::show(std::string_view text, std::string_view caption,
                                            zarva::MessageButtons buttons)
{
    ++shown_;
    if (screen_ != nullptr)
        return screen_->show(text, caption, buttons);
    std::cerr << "proposal-host: message: ";
    if (!caption.empty())
        std::cerr << '[' << caption << "] ";
    std::cerr << text << '\n';
    switch (buttons) {
    case zarva::MessageButtons::OkCancel:
        return zarva::MessageAnswer::Cancel;
    case zarva::MessageButtons::YesNo:
        return zarva::MessageAnswer::No;
    case zarva::MessageButtons::Ok:
        break;
    }
    return zarva::MessageAnswer::Ok;
}

} // namespace host
