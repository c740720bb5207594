// The message seam of a batch run: every message is counted and goes to standard error or the screen.
#pragma once

#include "data/MessageSeam.h"

#include <cstddef>

namespace host {

// Installs itself for its lifetime. Without a `screen` nobody is there to answer, so a message is
// printed and a question gets the answer that changes nothing: Cancel or No. With one, the
// person at the screen answers.
class BatchMessageSeam final : public zarva::MessageSeam {
public:
    explicit BatchMessageSeam(zarva::MessageSeam* screen = nullptr);
    ~BatchMessageSeam() override;
    BatchMessageSeam(const BatchMessageSeam&) = delete;
    BatchMessageSeam& operator=(const BatchMessageSeam&) = delete;

    zarva::MessageAnswer show(std::string_view text, std::string_view caption, zarva::MessageButtons buttons) override;

    std::size_t shown() const { return shown_; }

private:
    zarva::MessageSeam* screen_;
    zarva::MessageSeam* previous_;
    std::size_t shown_ = 0;
};

} // namespace host
