// The bracket around every change the controller makes to a document.
#pragma once

#include "controller/FixedDocumentPassword.h"
#include "controller/Protect.h"

namespace zarva {

// The outermost bracket unprotects the document with FixedDocumentPassword and protects it again
// when it ends, by return or by exception; inner brackets leave the protection to it.
class Protect::Bracket {
public:
    Bracket(Protect& controller, const com::Dispatch& document) : controller_(controller), document_(document)
    {
        if (controller_.bracketDepth_++ == 0) controller_.document_.UnprotectDocument(document_, FixedDocumentPassword);
    }
    ~Bracket()
    {
        if (--controller_.bracketDepth_ == 0) controller_.document_.ProtectDocument(document_, FixedDocumentPassword);
    }
    Bracket(const Bracket&) = delete;
    Bracket& operator=(const Bracket&) = delete;

private:
    Protect& controller_;
    const com::Dispatch& document_;
};

} // namespace zarva
