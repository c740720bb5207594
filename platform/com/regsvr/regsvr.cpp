// regsvr: registers or unregisters an in-process server library through its own exports.
#include "platform/com/HResult.h"
#include "platform/com/IErrorInfo.h"
#include "platform/com/Registry.h"
#include "platform/com/ServerExports.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Exit codes as the platform's tool has them.
enum ExitCode { kSuccess = 0, kBadArguments = 1, kLoadFailed = 3, kEntryMissing = 4, kCallFailed = 5 };

// Filled from the whole command line before any library is processed, so /s and /u apply to every
// library wherever they appear.
struct Options {
    bool quiet = false;
    bool unregister = false;
    std::vector<std::string> libraries;
};

void printUsage(std::ostream& out)
{
    out << "Usage: regsvr [/s] [/u] library...\n"
           "Registers (or with /u unregisters) in-process server libraries by calling their\n"
           "DllRegisterServer (DllUnregisterServer) export.\n"
           "  /s, -s   quiet: print nothing on success (failures are still reported)\n"
           "  /u, -u   unregister\n"
           "The registry file is $"
        << com::kRegistryVariable << " if set, else a file in the user's data folder.\n";
}

bool isOption(const std::string& arg, char letter)
{
    // Exactly two characters, '/' or '-', then the letter in either case: "/s", "-S" and "/u" all
    // match, "-su" does not.
    return arg.size() == 2 && (arg[0] == '/' || arg[0] == '-') && (arg[1] == letter || arg[1] == letter - 'a' + 'A');
}

// False (after a message) for an unknown option or no library.
bool parse(int argc, char** argv, Options& options)
{
    // Only '-' starts an unknown option. An argument starting with '/' other than /s, /u and /? is
    // taken as a library, so absolute paths such as /usr/lib/x.so work. Help returns false with no
    // message; main then prints usage and exits with kBadArguments.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (isOption(arg, 's'))
            options.quiet = true;
        else if (isOption(arg, 'u'))
            options.unregister = true;
        else if (arg == "/?" || arg == "-h" || arg == "--help")
            return false;
        else if (arg.size() > 1 && arg[0] == '-')
            return std::cerr << "regsvr: unknown option " << arg << "\n", false;
        else
            options.libraries.push_back(arg);
    }
    // An empty library list fails even when options were given.
    if (options.libraries.empty())
        std::cerr << "regsvr: no library named\n";
    return !options.libraries.empty();
}

std::string failureText(com::HRESULT hr)
{
    // A description the server left in the thread's error info is preferred; only without one is
    // the generic text for the code used.
    std::string text = com::takeErrorDescription();
    if (text.empty())
        text = com::describeHResult(hr);
    return com::hresultHex(hr) + ": " + text;
}

// Loads the library by its absolute path (so it registers that path), calls the entry, unloads.
int process(const std::string& library, const Options& options)
{
    // An absolute path contains a slash, so dlopen loads exactly this file instead of searching
    // the library path.
    const std::string path = std::filesystem::absolute(library).lexically_normal().string();
    const char* entry = options.unregister ? "DllUnregisterServer" : "DllRegisterServer";
    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here with kLoadFailed
    // rather than during the call; RTLD_LOCAL keeps the server's symbols out of the global
    // namespace.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::cerr << "regsvr: cannot load " << path << ": " << ::dlerror() << "\n";
        return kLoadFailed;
    }
    auto function = reinterpret_cast<com::DllRegisterServerFunction>(::dlsym(handle, entry));
    // Once the library is loaded, each outcome below falls through to the single dlclose, and
    // `code` records which step stopped.
    int code = kSuccess;
    if (function == nullptr) {
        std::cerr << "regsvr: " << path << " was loaded, but it does not export " << entry
                  << "; it is not a server library that registers itself.\n";
        // A loadable file without the export gets its own exit code, so it can be told apart from
        // a server whose registration failed.
        code = kEntryMissing;
    } else if (const com::HRESULT hr = function(); com::FAILED(hr)) {
        std::cerr << "regsvr: " << entry << " in " << path << " failed with " << failureText(hr) << "\n";
        code = kCallFailed;
    } else if (!options.quiet) {
        std::cout << entry << " in " << path << " succeeded.\n";
    }
    ::dlclose(handle);
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        printUsage(std::cerr);
        return kBadArguments;
    }
    // Processing stops at the first library that fails, and its code becomes the exit code; later
    // libraries are not touched.
    for (const std::string& library : options.libraries)
        if (const int code = process(library, options); code != kSuccess)
            return code;
    return kSuccess;
}
