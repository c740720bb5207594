// The in-process clipboard of the document dispatch layer.
#include "platform/word/dispatch/Clipboard.h"

#include "platform/word/WordError.h"

namespace word::dispatch {

Clipboard& Clipboard::instance()
{
    // A function-local static, built on the first call and shared by every caller after that.
    static Clipboard clipboard;
    return clipboard;
}

// Replaces any earlier content.
void Clipboard::copy(const Range& range) { content_ = BodyFragment::of(range); }

void Clipboard::paste(Range& range) const
{
    if (!content_)
        throw WordError(WordError::Kind::BadArgument, "the clipboard is empty");
    // The content stays after pasting, so the same fragment can be pasted again.
    content_->insertInto(range);
}

void Clipboard::clear() { content_.reset(); }

}  // namespace word::dispatch
