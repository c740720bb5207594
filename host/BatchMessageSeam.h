// The message seam of a batch run: every message goes to standard error and is counted.
#pragma once

#include "data/MessageSeam.h"

#include <cstddef>

namespace host {

// Installs itself for its lifetime. Nobody is there to answer, so a question gets the answer that
// changes nothing: Cancel or No.
class BatchMessageSeam final : public zarva::MessageSeam {
public:
    BatchMessageSeam();
    ~BatchMessageSeam() override;
    BatchMessageSeam(const BatchMessageSeam&) = delete;
    BatchMessageSeam& operator=(const BatchMessageSeam&) = delete;

    zarva::MessageAnswer show(std::string_view text, std::string_view caption, zarva::MessageButtons buttons) override;

    std::size_t shown() const { return shown_; }

private:
    zarva::MessageSeam* previous_;
    std::size_t shown_ = 0;
};

} // namespace host
