// Replaces a file in one step, so that readers see either the old or the complete new contents.
#pragma once

#include <string>
#include <string_view>

namespace zarva {

// Writes `bytes` to a temporary file beside `path`, flushes it to disk and renames it over
// `path`. On any failure the temporary file is removed, `path` is untouched and
// std::runtime_error names the step and the system's reason.
void writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace zarva
