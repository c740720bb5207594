// Clipboard, the in-process clipboard that Range.Copy fills and Range.Paste empties into a range,
// within a document or between documents.
#pragma once

#include "platform/word/dispatch/BodyFragment.h"

#include <optional>

namespace word::dispatch {

class Clipboard {
public:
    // The one clipboard of the process (one thread uses it, as the word processor's UI thread).
    static Clipboard& instance();

    void copy(const Range& range);
    // Replaces the range by what was copied; WordError(BadArgument) when nothing was.
    void paste(Range& range) const;
    void clear();
    bool empty() const { return !content_; }

private:
    std::optional<BodyFragment> content_;
};

}  // namespace word::dispatch
