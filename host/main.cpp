// proposal-host: plays the word processor around Zarva_Proposal — registration, batch commands, scenarios.
#include "host/BatchCommands.h"
#include "host/ProductLibraries.h"
#include "host/ScenarioCommand.h"
#include "platform/ui/QtMessageSeam.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// kUsage is for bad command lines and a bare invocation, and kFailure is for any other error.
enum ExitCode { kSuccess = 0, kFailure = 1, kUsage = 2 };

void printUsage(std::ostream& out)
{
    out << "Usage: proposal-host COMMAND ...\n"
           "  register                      register the product's libraries\n"
           "  unregister                    remove their registration\n"
           "  version                       print the automation object's version\n"
           "  store DOC                     print the proposal store XML of DOC\n"
           "  fill TEMPLATE --xml FILE -o OUT [--codetables FILE]\n"
           "                                fill a copy of TEMPLATE with the proposal XML of FILE\n"
           "  repair OLD TEMPLATE -o OUT [--codetables FILE]\n"
           "                                move the proposal of OLD into a copy of TEMPLATE\n"
           "      fill and repair take --gui: messages then show as message boxes on the screen\n"
           "  run SCENARIO.json|DIR         run a scenario file, or every scenario of a folder,\n"
           "                                headless; exit 0 when every step held, 1 when one did\n"
           "                                not, 2 for a malformed file; a path in a scenario may\n"
           "                                begin with $SAMPLES/ for the built samples\n"
           "The registry file is $PROPOSAL_REGISTRY if set, else a file in the user's data folder.\n"
           "The data file Const2013.dat is taken from beside TEMPLATE unless --codetables names one.\n"
           "Inputs are never changed; OUT is written only when the proposal library reported nothing.\n";
}

// A type of its own so that main can tell a bad command line, which prints usage and exits 2, from
// a failing command, which exits 1.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The positional arguments and the values of the options a command accepts.
struct Arguments {
    std::vector<std::string> positional;
    std::string xml;
    std::string out;
    std::string codeTables;
    bool gui = false;
};

// Options may appear anywhere among the positionals, and a repeated option keeps its last value. A
// lone "-" counts as positional, since only longer words starting with "-" are options.
Arguments parse(const std::vector<std::string>& args)
{
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // -o and --out fill the same field.
        std::string* option = arg == "--xml"                ? &parsed.xml
                              : arg == "-o" || arg == "--out" ? &parsed.out
                              : arg == "--codetables"       ? &parsed.codeTables
                                                            : nullptr;
        if (arg == "--gui") {
            parsed.gui = true;
        } else if (option != nullptr) {
            if (i + 1 == args.size())
                throw UsageError(arg + " needs a value");
            *option = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else {
            parsed.positional.push_back(arg);
        }
    }
    return parsed;
}

// The count must match exactly, so extra files are rejected as well as missing ones.
void expectPositional(const Arguments& args, std::size_t count, const std::string& command)
{
    if (args.positional.size() != count)
        throw UsageError(command + " takes " + std::to_string(count) + " file argument(s)");
}

// The screen a person answers messages on, for --gui; nothing without it.
class Screen {
public:
    // Without --gui, no QApplication is made and seam() returns null.
    explicit Screen(bool wanted)
    {
        if (!wanted)
            return;
        // A missing display is reported as an error naming the variables to set, before
        // QApplication is constructed.
        if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
            throw std::runtime_error("--gui needs a display (DISPLAY or WAYLAND_DISPLAY is not set)");
        // QApplication keeps references to argc and argv, so they are members that live as long as
        // the application does.
        application_ = std::make_unique<QApplication>(argc_, argv_);
        seam_ = std::make_unique<ui::QtMessageSeam>();
    }
    zarva::MessageSeam* seam() const { return seam_.get(); }

private:
    // A command line holding only the program name, with writable storage and the null terminator
    // that argv needs.
    int argc_ = 1;
    char name_[14] = "proposal-host";
    char* argv_[2] = {name_, nullptr};
    // Declared before seam_, so the seam is destroyed before the application.
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<ui::QtMessageSeam> seam_;
};

int runCommand(const std::string& command, const Arguments& args)
{
    // --gui is rejected for other commands before any screen is made.
    if (args.gui && command != "fill" && command != "repair")
        throw UsageError("--gui is for fill and repair");
    // The screen lives until the command returns, so message boxes can appear at any point while
    // fill or repair runs.
    const Screen screen(args.gui);
    if (command == "register" || command == "unregister") {
        expectPositional(args, 0, command);
        // unregister passes true and register passes false.
        for (const std::string& line : host::registerProductLibraries(command == "unregister"))
            std::cout << line << '\n';
    } else if (command == "version") {
        expectPositional(args, 0, command);
        std::cout << host::version() << '\n';
    } else if (command == "store") {
        expectPositional(args, 1, command);
        std::cout << host::storeOf(args.positional[0]) << '\n';
    } else if (command == "fill") {
        expectPositional(args, 1, command);
        if (args.xml.empty())
            throw UsageError("fill needs --xml FILE");
        // The seam is null unless --gui was given.
        host::fill({args.positional[0], args.xml, args.out, args.codeTables, screen.seam()});
        std::cout << "wrote " << args.out << '\n';
    } else if (command == "repair") {
        expectPositional(args, 2, command);
        host::repair({args.positional[0], args.positional[1], args.out, args.codeTables, screen.seam()});
        std::cout << "wrote " << args.out << '\n';
    } else {
        throw UsageError("unknown command " + command);
    }
    return kSuccess;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> all(argv + 1, argv + argc);
    // No arguments prints usage to stderr and exits 2. -h or --help prints it to stdout and exits
    // 0.
    if (all.empty() || all[0] == "-h" || all[0] == "--help") {
        printUsage(all.empty() ? std::cerr : std::cout);
        return all.empty() ? kUsage : kSuccess;
    }
    // run skips the option parser and takes exactly one path. runScenarios supplies the exit code
    // itself.
    if (all[0] == "run") {
        if (all.size() != 2) {
            std::cerr << "proposal-host: run takes one scenario file or folder\n";
            return kUsage;
        }
        // On Linux, /proc/self/exe names this executable.
        return host::runScenarios(all[1], "/proc/self/exe");
    }
    try {
        return runCommand(all[0], parse({all.begin() + 1, all.end()}));
    } catch (const UsageError& error) {
        std::cerr << "proposal-host: " << error.what() << "\n";
        printUsage(std::cerr);
        return kUsage;
    } catch (const std::exception& error) {
        std::cerr << "proposal-host: " << error.what() << "\n";
        return kFailure;
    }
}
