// Replacing a file so that a crash at any moment leaves either the old or the new content.
#pragma once

#include <string>
#include <string_view>

namespace word {

// Writes the bytes into an unnamed (or hidden temporary) file beside the target, flushes it to
// disk, renames it over the target and flushes the folder. The target keeps its permission bits.
// Throws WordError(Io) and leaves the target untouched on any failure.
void writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace word
