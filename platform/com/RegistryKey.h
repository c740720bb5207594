// RegistryKey, one key of the registry tree: a default value, named string values, subkeys.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace com {

// Key and value names compare case-insensitively (ASCII letters) and keep the case they were
// first written with, as the platform's class registry does. Paths separate keys with "\".
struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

class RegistryKey {
public:
    // The default value: absent unless set (an absent default reads as no value, not "").
    const std::optional<std::string>& defaultValue() const { return default_; }
    void setDefaultValue(std::string value) { default_ = std::move(value); }

    // Named values; the empty name stands for the default value.
    std::optional<std::string> value(std::string_view name) const;
    void setValue(std::string_view name, std::string value);
    bool deleteValue(std::string_view name);
    const std::map<std::string, std::string, NameLess>& values() const { return values_; }

    // The key at a relative path, or null.
    const RegistryKey* find(std::string_view path) const;
    RegistryKey* find(std::string_view path);
    // The key at a relative path, created with its parents where missing; RegistryError for a
    // name with a line break.
    RegistryKey& create(std::string_view path);
    // Removes the subtree at a relative path; false when it was not there.
    bool erase(std::string_view path);

    std::vector<std::string> subkeyNames() const;
    const std::map<std::string, std::unique_ptr<RegistryKey>, NameLess>& subkeys() const { return subkeys_; }
    bool empty() const { return !default_ && values_.empty() && subkeys_.empty(); }

private:
    std::optional<std::string> default_;
    std::map<std::string, std::string, NameLess> values_;
    std::map<std::string, std::unique_ptr<RegistryKey>, NameLess> subkeys_;
};

// Splits "A\B\C" into its names; empty names (doubled or outer separators) are dropped.
std::vector<std::string_view> splitKeyPath(std::string_view path);

} // namespace com
