// The in-process clipboard: one fragment, carried with its formatting from one open document
// to another.
#include "platform/word/Clipboard.h"

#include "platform/word/WordError.h"

namespace word {

Clipboard& Clipboard::instance() {
    // One clipboard for the process, as the desktop has one; all calls come from one thread.
    static Clipboard clipboard;
    return clipboard;
}

const Fragment& Clipboard::get() const {
    if (!fragment_) throw WordError(WordError::Kind::BadArgument, "the clipboard is empty: nothing has been copied");
    return *fragment_;
}

}  // namespace word
