// A body of text held apart from any document: fragments being cut to size before pasting.
#pragma once

#include "platform/word/EditableBody.h"

#include <memory>

namespace word {

class ScratchBody : public EditableBody {
public:
    explicit ScratchBody(pugi::xml_node body) : body_(body) {}
    const BodyIndex& index() override {
        if (!index_) index_ = std::make_unique<BodyIndex>(body_);
        return *index_;
    }
    void contentChanged() override { index_.reset(); }

private:
    pugi::xml_node body_;
    std::unique_ptr<BodyIndex> index_;
};

}  // namespace word
