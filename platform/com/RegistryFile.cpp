// Reading and writing the registry's text form.
#include "platform/com/RegistryFile.h"

#include "platform/com/RegistryError.h"

namespace com {
namespace {

// The first line that is neither blank nor a ';' comment must equal this exactly, so comment lines
// may stand above it; formatRegistry writes it first.
constexpr std::string_view kHeader = "PROPOSAL-REGISTRY 1";
// Keys nest one object per level, and writing and destroying the tree recurse through it, so a
// hostile file could exhaust the stack; no real registration comes near this depth.
constexpr std::size_t kMaxKeyDepth = 512;

// Escapes the backslash, the quote and the three control characters that quotedText knows, so the
// text a"b is written as "a\"b" and reads back unchanged.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    return out + "\"";
}

// Writes one section per key, depth first in NameLess order, so the output is sorted
// case-insensitively and the same each time. The root is called with an empty path and has no
// section of its own, so only its subkeys are written.
void formatKey(const RegistryKey& key, const std::string& path, std::string& out)
{
    if (!path.empty()) {
        out += "\n[" + path + "]\n";
        if (key.defaultValue())
            out += "@=" + quoted(*key.defaultValue()) + "\n";
        for (const auto& [name, value] : key.values())
            out += quoted(name) + "=" + quoted(value) + "\n";
    }
    for (const auto& [name, subkey] : key.subkeys())
        formatKey(*subkey, path.empty() ? name : path + "\\" + name, out);
}

// Reads the text in one pass. Each section line walks or creates its key from the root, and value
// lines go into the key of the latest section, so a key named in two sections gets the values of
// both.
class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {}

    RegistryKey parse()
    {
        RegistryKey root;
        RegistryKey* current = nullptr;
        bool headerSeen = false;
        while (nextLine()) {
            if (line_.empty() || line_.front() == ';')
                continue;
            // Nothing before this check demands a header, so an empty file, or one of only blank
            // and comment lines, parses as an empty root.
            if (!headerSeen) {
                if (line_ != kHeader)
                    fail("the file does not start with \"" + std::string(kHeader) + "\"");
                headerSeen = true;
            } else if (line_.front() == '[') {
                current = &root.create(sectionPath());
            } else {
                if (current == nullptr)
                    fail("a value stands before the first [key]");
                parseValue(*current);
            }
        }
        return root;
    }

private:
    // Counts every line, blank and comment lines included, so lineNumber_ is the line's place in
    // the file. A final newline gives no extra empty line, since pos_ then equals the size.
    bool nextLine()
    {
        if (pos_ >= text_.size())
            return false;
        const std::size_t end = text_.find('\n', pos_);
        line_ = text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        // Strips a carriage return, so files with CRLF line ends parse the same.
        if (!line_.empty() && line_.back() == '\r')
            line_.remove_suffix(1);
        ++lineNumber_;
        return true;
    }

    // Marked noreturn so that quotedText may end in a call to it without returning a value.
    [[noreturn]] void fail(const std::string& reason) const
    {
        throw RegistryError("The registry file " + fileName_ + " is damaged at line " + std::to_string(lineNumber_)
                            + ": " + reason + ". It was left unchanged.");
    }

    std::string_view sectionPath() const
    {
        // A size below 3 rejects "[]"; a path of separators only, such as [\], passes here but
        // splits to no names.
        if (line_.size() < 3 || line_.back() != ']')
            fail("a key line must read [key path]");
        const std::string_view path = line_.substr(1, line_.size() - 2);
        const std::size_t depth = splitKeyPath(path).size();
        if (depth == 0)
            fail("the key path is empty");
        // The depth is checked before create builds the tree, which keeps the recursion in
        // formatKey and in destruction bounded.
        if (depth > kMaxKeyDepth)
            fail("the key path is deeper than " + std::to_string(kMaxKeyDepth) + " keys");
        return path;
    }

    // Reads a quoted text at `pos` of the line, leaving `pos` after the closing quote.
    std::string quotedText(std::size_t& pos) const
    {
        if (pos >= line_.size() || line_[pos] != '"')
            fail("a quoted text was expected");
        std::string out;
        for (++pos; pos < line_.size(); ++pos) {
            const char c = line_[pos];
            if (c == '"') {
                ++pos;
                return out;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the line's last character leaves the loop and is reported as an
            // unclosed text.
            if (++pos == line_.size())
                break;
            switch (line_[pos]) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: fail(std::string("unknown escape \\") + line_[pos]);
            }
        }
        fail("a quoted text is not closed");
    }

    // A line starting with @ sets the default value, which RegistryKey stores under the empty
    // name. A quoted empty name is refused because it would land on that same default.
    void parseValue(RegistryKey& key) const
    {
        std::size_t pos = 0;
        std::string name;
        if (line_.front() == '@')
            pos = 1;
        else if ((name = quotedText(pos)).empty())
            fail("a value name is empty (write @ for the default value)");
        if (pos >= line_.size() || line_[pos] != '=')
            fail("\"=\" was expected after the value name");
        ++pos;
        std::string value = quotedText(pos);
        if (pos != line_.size())
            fail("unexpected text after the value");
        key.setValue(name, std::move(value));
    }

    std::string_view text_;
    const std::string& fileName_;
    std::size_t pos_ = 0;
    std::string_view line_;
    int lineNumber_ = 0;
};

} // namespace

RegistryKey parseRegistry(std::string_view text, const std::string& fileName)
{
    return Parser(text, fileName).parse();
}

// The comment line after the header is skipped on reading, so only the tree round-trips.
std::string formatRegistry(const RegistryKey& root)
{
    std::string out = std::string(kHeader) + "\n; Component registry of the proposal system: classes, ProgIDs, "
                                             "interfaces and type libraries.\n";
    formatKey(root, "", out);
    return out;
}

} // namespace com
