// What the text editor needs of a body of text: its index, and word of every change.
#pragma once

#include "platform/word/BodyIndex.h"

#include <memory>

namespace word {

class EditableBody {
public:
    virtual ~EditableBody() = default;
    // The index of the body as it is now, built on first use after a change.
    virtual const BodyIndex& index() = 0;
    // Called after every edit of the body's XML.
    virtual void contentChanged() = 0;
};

// A body held apart from any document: fragments being cut to size before they are pasted.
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
