// The data office's tool for the code-table data file: build it from sources, show, look up.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zarva {

// Runs one command line (without the program name) and returns the exit status:
// 0 done, 1 nothing found or a file that cannot be built or read, 2 a wrong command line.
// Results go to `out`, messages to `err`, both UTF-8.
int runCodetable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace zarva
