// Where the code tables are read from: the data file beside the proposal document.
#pragma once

#include <string>
#include <string_view>

namespace zarva {

// The name of the data file beside every proposal document.
inline constexpr std::string_view kDataFileName = "Const2013.dat";

// The path the controller fixed when it was created; empty before that. Every code-table load of
// the process (controller and dialogs) reads from it.
const std::string& DataFilePath();
void SetDataFilePath(std::string path);

// The folder part of a document's full name, separator included ("" when it has none).
std::string FolderOf(std::string_view fullName);

} // namespace zarva
