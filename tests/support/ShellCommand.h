// Running a shell command from a test: its output, and whether a program is installed.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace zarva::test {

// Standard output of the command (add 2>&1 for its errors too); empty when it cannot start.
inline std::string runCommand(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

inline bool installed(const std::string& program) { return !runCommand("command -v " + program).empty(); }

}  // namespace zarva::test
