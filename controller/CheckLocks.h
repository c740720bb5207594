// What the check-protection locks: every form field and the body sections.
#pragma once

namespace com {
class Dispatch;
}

namespace zarva {

// Every form field disabled; a field that refuses is skipped.
void disableFormFields(const com::Dispatch& document);

// Every form field enabled but those the system fills (highlight colour index 8); a field that
// refuses is skipped.
void enableFormFields(const com::Dispatch& document);

// Sections 7 to the last but one protected for forms, or not; the last section is left alone.
void protectBodySections(const com::Dispatch& document, bool protect);

} // namespace zarva
