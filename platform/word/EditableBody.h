// What the text editor needs of a body of text: its index, and word of every change.
#pragma once

#include "platform/word/BodyIndex.h"

namespace word {

class EditableBody {
public:
    virtual ~EditableBody() = default;
    // The index of the body as it is now, built on first use after a change.
    virtual const BodyIndex& index() = 0;
    // Called after every edit of the body's XML.
    virtual void contentChanged() = 0;
};

}  // namespace word
