// "proposal-host run": one scenario file, or every scenario of a folder.
#pragma once

#include <string>

namespace host {

enum ScenarioExit { kScenarioPassed = 0, kScenarioFailed = 1, kScenarioMalformed = 2 };

// A file runs headless in this process: each failed expectation is printed on its own line with
// its step number. A folder runs each "*.json" in it, in name order, in a process of its own (so
// that no scenario sees what another left in the library), and ends with "N passed, M failed".
// `self` is the path of this program, for those processes.
int runScenarios(const std::string& target, const std::string& self);

} // namespace host
