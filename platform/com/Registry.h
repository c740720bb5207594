// Registry, the persistent class registry (the root of all class registrations) kept in one file.
#pragma once

#include "platform/com/RegistryKey.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace com {

// The environment variable that names the registry file.
constexpr const char* kRegistryVariable = "PROPOSAL_REGISTRY";

// Reads take a snapshot of the file; a missing file reads as an empty registry. Every change is
// one transaction: take an exclusive lock on "<file>.lock", read the file afresh, apply the
// change, write a temporary file beside it, flush it and rename it over the file. So a reader
// always sees a whole file, and two processes registering at once lose nothing. A damaged file
// raises RegistryError naming the file and the line, and is never overwritten.
class Registry {
public:
    // $PROPOSAL_REGISTRY if set and not empty; else $XDG_DATA_HOME/proposal/registry.txt; else
    // ~/.local/share/proposal/registry.txt.
    static std::filesystem::path defaultPath();

    explicit Registry(std::filesystem::path file = defaultPath()) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }

    RegistryKey read() const;
    void update(const std::function<void(RegistryKey& root)>& change) const;

    // Single reads and writes, each its own snapshot or transaction.
    std::optional<std::string> value(std::string_view keyPath, std::string_view name = {}) const;
    void setValue(std::string_view keyPath, std::string_view name, const std::string& value) const;
    bool deleteTree(std::string_view keyPath) const;

private:
    std::filesystem::path file_;
};

} // namespace com
