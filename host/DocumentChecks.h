// The checks of an expect step, made on an open document.
#pragma once

#include "host/Scenario.h"
#include "platform/com/Dispatch.h"

#include <optional>
#include <string>

namespace host {

// An empty result when the check holds, else what was found instead. `object` is the automation
// object (for the check-protection); a check that cannot be made at all raises.
std::optional<std::string> failedCheck(const Check& check, const com::Dispatch& document, const com::Dispatch& object);

} // namespace host
