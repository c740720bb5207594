// An OPC package (.docx): its parts as bytes, XML parts parsed on demand, saved atomically.
#include "platform/word/Package.h"

#include "platform/word/AtomicFile.h"
#include "platform/word/WordError.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include <zip.h>

namespace word {

namespace {

// Every structural problem with the archive is reported as BadPackage.
[[noreturn]] void refuse(const std::string& message) { throw WordError(WordError::Kind::BadPackage, message); }

struct ArchiveCloser {
    // zip_discard closes without writing anything back, which suits archives that are only read.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Part names in a package compare case-insensitively, so duplicates are detected on lower-cased
// names.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Rejects empty, absolute, backslash, ".." and NUL-bearing names; the ".." test also refuses names
// like a..b. Word/Document.xml and word/document.xml count as the same part.
void checkName(const std::string& name, std::set<std::string>& seen) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos || name.find('\0') != std::string::npos)
        refuse("the package holds an unsafe part name \"" + name + "\"");
    if (!seen.insert(lowerCase(name)).second) refuse("the package holds the part \"" + name + "\" twice");
}

// The total is accumulated across all entries through the reference. The ratio test applies only
// above ratioFloor, and a zero compressed size is treated as 1: 100 MB from 100 KB gives a ratio
// of 1000.
void checkSizes(const zip_stat_t& stat, const PackageLimits& limits, std::uint64_t& total) {
    const std::string name = stat.name;
    const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_ENCRYPTION_METHOD;
    if ((stat.valid & needed) != needed) refuse("the sizes of part \"" + name + "\" are unknown");
    if (stat.encryption_method != ZIP_EM_NONE) refuse("the part \"" + name + "\" is encrypted");
    if (stat.size > limits.maxEntrySize) refuse("the part \"" + name + "\" is too large when unpacked");
    total += stat.size;
    if (total > limits.maxTotalSize) refuse("the package is too large when unpacked");
    if (stat.size > limits.ratioFloor && stat.size / std::max<zip_uint64_t>(stat.comp_size, 1) > limits.maxRatio)
        refuse("the part \"" + name + "\" unpacks to an implausible size (compression ratio too high)");
}

// Reads one entry into memory and checks that its real length equals the size stat declared.
std::string readEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat) {
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) refuse(std::string("cannot read part \"") + stat.name + "\": " + zip_strerror(archive));
    // Read one byte past the declared size so that a lying header is caught.
    std::string bytes(stat.size + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            zip_fclose(file);
            refuse(std::string("the part \"") + stat.name + "\" is damaged");
        }
        // A zero read means end of data; both a short entry and one byte too many fail the size
        // test below.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    zip_fclose(file);
    if (got != stat.size) refuse(std::string("the part \"") + stat.name + "\" does not have its declared size");
    bytes.resize(got);
    return bytes;
}

// Turns a zip_open error code into libzip's message.
std::string openError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

Package Package::load(const std::string& path, const PackageLimits& limits) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        // Failures to reach or read the file are Io errors; anything else means the file is not a
        // usable archive.
        if (code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_NOENT)
            throw WordError(WordError::Kind::Io, "cannot open \"" + path + "\": " + openError(code));
        refuse("\"" + path + "\" is not a .docx package: " + openError(code));
    }
    return readArchive(archive.get(), limits);
}

Package Package::fromBytes(const std::string& zipBytes, const PackageLimits& limits) {
    zip_error_t error;
    zip_error_init(&error);
    // With freep 0 the source reads zipBytes in place; readArchive copies every part out before
    // the archive is closed.
    zip_source_t* source = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &error);
    if (!source) refuse("cannot read the package from memory");
    Archive archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // A source whose archive failed to open still belongs to the caller and must be freed
        // here.
        zip_source_free(source);
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        refuse("the data are not a .docx package: " + text);
    }
    return readArchive(archive.get(), limits);
}

// Entry count is limited first. Folder entries are name-checked but skipped, and order_ keeps the
// archive's order of parts.
Package Package::readArchive(zip_t* archive, const PackageLimits& limits) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) refuse("the package has too many parts");
    Package package;
    std::set<std::string> seen;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            refuse("the package's table of contents is damaged");
        std::string name = stat.name;
        checkName(name, seen);
        // name is known to be non-empty after checkName.
        if (name.back() == '/') continue;  // folders are not parts
        checkSizes(stat, limits, total);
        auto part = std::make_shared<Part>();
        part->bytes = readEntry(archive, static_cast<zip_uint64_t>(i), stat);
        package.order_.push_back(name);
        package.parts_[name] = std::move(part);
    }
    return package;
}

bool Package::has(const std::string& name) const { return parts_.count(name) != 0; }

std::vector<std::string> Package::partNames() const { return order_; }

const Package::Part& Package::part(const std::string& name) const {
    auto found = parts_.find(name);
    if (found == parts_.end()) throw WordError(WordError::Kind::NotFound, "the package has no part \"" + name + "\"");
    return *found->second;
}

// Shares the lookup and its NotFound error with the const overload.
Package::Part& Package::part(const std::string& name) {
    return const_cast<Part&>(static_cast<const Package&>(*this).part(name));
}

std::string Package::serialize(const pugi::xml_document& dom) {
    std::ostringstream out;
    // format_raw adds no indentation, so text is written as parsed; format_no_declaration stops
    // pugixml adding a declaration, while one kept by parse_declaration is still written as a
    // node.
    dom.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

std::string Package::bytes(const std::string& name) const {
    const Part& p = part(name);
    // Unchanged parts are written back byte for byte; only a part marked changed is serialized
    // from its tree.
    return p.changed && p.dom ? serialize(*p.dom) : p.bytes;
}

// A new name is checked against existing names case-insensitively. Dropping the tree makes the
// next xml() reparse the new bytes.
void Package::setBytes(const std::string& name, std::string bytes) {
    auto found = parts_.find(name);
    if (found == parts_.end()) {
        std::set<std::string> seen;
        for (const auto& existing : order_) seen.insert(lowerCase(existing));
        checkName(name, seen);
        order_.push_back(name);
        found = parts_.emplace(name, std::make_shared<Part>()).first;
    }
    found->second->bytes = std::move(bytes);
    found->second->dom.reset();
    found->second->changed = false;
}

pugi::xml_document& Package::xml(const std::string& name) {
    Part& p = part(name);
    if (!p.dom) {
        auto dom = std::make_unique<pugi::xml_document>();
        // Declarations, whitespace text, comments, processing instructions and doctypes are kept
        // so that serializing a changed part loses none of them.
        const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata |
                                 pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
        pugi::xml_parse_result result = dom->load_buffer(p.bytes.data(), p.bytes.size(), options, pugi::encoding_auto);
        if (!result) refuse("the part \"" + name + "\" is not well-formed XML: " + result.description());
        p.dom = std::move(dom);
    }
    return *p.dom;
}

void Package::markChanged(const std::string& name) {
    Part& p = part(name);
    // bytes() serializes only a parsed tree, so marking an unparsed part would have no effect; it
    // is refused.
    if (!p.dom) throw WordError(WordError::Kind::BadArgument, "the part \"" + name + "\" was never parsed");
    p.changed = true;
}

std::string Package::serialize() const {
    std::vector<std::string> names;
    // Content types and the package relationships are written first, then every other part in its
    // stored order.
    for (const char* first : {"[Content_Types].xml", "_rels/.rels"})
        if (has(first)) names.push_back(first);
    for (const auto& name : order_)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) throw WordError(WordError::Kind::Io, "cannot create the package in memory");
    zip_t* archive = zip_open_from_source(buffer, ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        throw WordError(WordError::Kind::Io, "cannot create the package in memory");
    }
    // Keeps the buffer alive past zip_close, which would otherwise free it; afterwards it holds
    // the finished archive.
    zip_source_keep(buffer);
    std::vector<std::string> contents;
    // zip_source_buffer reads these strings only at zip_close, so each must stay at a fixed
    // address until then; reserving prevents reallocation, which could move short strings.
    contents.reserve(names.size());
    auto failWith = [&](const std::string& what) {
        std::string message = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        throw WordError(WordError::Kind::Io, message);
    };
    for (const auto& name : names) {
        contents.push_back(bytes(name));
        zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
        if (!source) failWith("cannot add part \"" + name + "\"");
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A source that zip_file_add did not take still belongs to the caller.
            zip_source_free(source);
            failWith("cannot add part \"" + name + "\"");
        }
        // A flags value of 0 selects deflate's default level.
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) != 0) failWith("cannot write the package");

    std::string zipBytes;
    zip_stat_t stat;
    // Reads the finished archive back out of the kept buffer.
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0) {
        zip_source_free(buffer);
        throw WordError(WordError::Kind::Io, "cannot read the package back from memory");
    }
    zipBytes.resize(stat.size);
    zip_int64_t got = zip_source_read(buffer, zipBytes.data(), zipBytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    if (got != static_cast<zip_int64_t>(zipBytes.size()))
        throw WordError(WordError::Kind::Io, "cannot read the package back from memory");
    return zipBytes;
}

// The archive is built completely in memory first, so a failure while building it throws before
// the file is written.
void Package::save(const std::string& path) const { writeFileAtomically(path, serialize()); }

}  // namespace word
