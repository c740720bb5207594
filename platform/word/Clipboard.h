// The in-process clipboard: one fragment, carried with its formatting from one open document
// to another.
#pragma once

#include "platform/word/Fragment.h"

#include <optional>

namespace word {

class Clipboard {
public:
    static Clipboard& instance();

    void set(Fragment fragment) { fragment_ = std::move(fragment); }
    // Throws WordError(BadArgument) when the clipboard is empty.
    const Fragment& get() const;
    bool empty() const { return !fragment_.has_value(); }
    void clear() { fragment_.reset(); }

private:
    std::optional<Fragment> fragment_;
};

}  // namespace word
