// The in-memory registry tree.
#include "platform/com/RegistryKey.h"

#include "platform/com/RegistryError.h"

#include <algorithm>

namespace com {
namespace {

// Folds only ASCII capitals; all other bytes, including those of multibyte UTF-8, compare
// unchanged.
char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Compares byte by byte after folding, then by length. "CLSID" and "Clsid" are equivalent, so a
// map holds one entry for both, and "ab" sorts before "abc".
bool NameLess::operator()(std::string_view a, std::string_view b) const
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = folded(a[i]), y = folded(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

std::vector<std::string_view> splitKeyPath(std::string_view path)
{
    std::vector<std::string_view> names;
    while (!path.empty()) {
        const std::size_t cut = path.find('\\');
        const std::string_view name = path.substr(0, cut);
        if (!name.empty())
            names.push_back(name);
        if (cut == std::string_view::npos)
            break;
        path.remove_prefix(cut + 1);
    }
    return names;
}

std::optional<std::string> RegistryKey::value(std::string_view name) const
{
    if (name.empty())
        return default_;
    const auto it = values_.find(name);
    return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
}

// Assigning through the found entry keeps the name's first spelling: setting "flags" after "Flags"
// changes the value stored as "Flags".
void RegistryKey::setValue(std::string_view name, std::string value)
{
    if (name.empty()) {
        default_ = std::move(value);
        return;
    }
    const auto it = values_.find(name);
    if (it != values_.end())
        it->second = std::move(value);
    else
        values_.emplace(std::string(name), std::move(value));
}

// Returns whether something was removed, for the default value as for named ones.
bool RegistryKey::deleteValue(std::string_view name)
{
    if (name.empty()) {
        const bool had = default_.has_value();
        default_.reset();
        return had;
    }
    const auto it = values_.find(name);
    if (it == values_.end())
        return false;
    values_.erase(it);
    return true;
}

const RegistryKey* RegistryKey::find(std::string_view path) const
{
    const RegistryKey* key = this;
    for (const std::string_view name : splitKeyPath(path)) {
        const auto it = key->subkeys_.find(name);
        if (it == key->subkeys_.end())
            return nullptr;
        key = it->second.get();
    }
    return key;
}

// Shares the const walk; the const_cast only removes a const that this non-const object never had.
RegistryKey* RegistryKey::find(std::string_view path)
{
    return const_cast<RegistryKey*>(static_cast<const RegistryKey*>(this)->find(path));
}

// Existing keys are reused under their stored spelling, so create("clsid\X") below an existing
// "CLSID" key makes X under that key.
RegistryKey& RegistryKey::create(std::string_view path)
{
    RegistryKey* key = this;
    for (const std::string_view name : splitKeyPath(path)) {
        // The file keeps one key per line: a line break in a name would split it.
        if (std::any_of(name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }))
            throw RegistryError("A registry key name cannot contain a line break.");
        auto it = key->subkeys_.find(name);
        if (it == key->subkeys_.end())
            it = key->subkeys_.emplace(std::string(name), std::make_unique<RegistryKey>()).first;
        key = it->second.get();
    }
    return *key;
}

// Walks to the parent of the last name and erases its entry, and the unique_ptr frees the whole
// subtree. The root itself cannot be erased, since an empty path yields false.
bool RegistryKey::erase(std::string_view path)
{
    std::vector<std::string_view> names = splitKeyPath(path);
    if (names.empty())
        return false;
    const std::string_view last = names.back();
    names.pop_back();
    RegistryKey* parent = this;
    for (const std::string_view name : names) {
        const auto it = parent->subkeys_.find(name);
        if (it == parent->subkeys_.end())
            return false;
        parent = it->second.get();
    }
    const auto it = parent->subkeys_.find(last);
    if (it == parent->subkeys_.end())
        return false;
    parent->subkeys_.erase(it);
    return true;
}

// Returns copies, which stay valid while the caller goes on changing the tree.
std::vector<std::string> RegistryKey::subkeyNames() const
{
    std::vector<std::string> names;
    names.reserve(subkeys_.size());
    for (const auto& [name, key] : subkeys_)
        names.push_back(name);
    return names;
}

} // namespace com
