// The proposal store as the host reads it from a document, for printing and for checks.
#pragma once

#include "platform/com/Dispatch.h"

#include <optional>
#include <string>

namespace host {

// The XML between the "[@@KQRF]" markers of the caption of "lblPrj_XML"; nothing when the caption
// holds no marker. Throws when the document has no such label.
std::optional<std::string> storeText(const com::Dispatch& document);

} // namespace host
