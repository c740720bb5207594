// An OPC package (.docx): its parts as bytes, XML parts parsed on demand, saved atomically.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

struct zip;

namespace word {

// Bounds against hostile packages; a package beyond any of them is refused as a whole.
struct PackageLimits {
    std::size_t maxEntries = 10000;
    std::uint64_t maxEntrySize = 256ull << 20;
    std::uint64_t maxTotalSize = 512ull << 20;
    std::uint64_t maxRatio = 300;             // unpacked : packed, for entries above ratioFloor
    std::uint64_t ratioFloor = 1ull << 20;
};

class Package {
public:
    // Reads every entry of the zip at path. Throws WordError(BadPackage) for a file that is not a
    // zip, an entry past the limits, an encrypted entry, or a part name that is unsafe or doubled.
    static Package load(const std::string& path, const PackageLimits& limits = {});
    static Package fromBytes(const std::string& zipBytes, const PackageLimits& limits = {});

    bool has(const std::string& name) const;
    std::vector<std::string> partNames() const;

    // The part's bytes as they will be saved (a parsed and changed part is serialised first).
    std::string bytes(const std::string& name) const;
    void setBytes(const std::string& name, std::string bytes);

    // The part parsed with everything kept (declaration, comments, whitespace). The first call
    // parses; malformed XML throws WordError(BadPackage) naming the part.
    pugi::xml_document& xml(const std::string& name);
    // Records that the parsed part was edited; only such parts are serialised again on save, so
    // every other part keeps its original bytes.
    void markChanged(const std::string& name);

    // The zip: "[Content_Types].xml" first, "_rels/.rels" second, then the parts in their order.
    std::string serialize() const;
    void save(const std::string& path) const;

private:
    struct Part {
        std::string bytes;
        std::unique_ptr<pugi::xml_document> dom;
        bool changed = false;
    };
    static Package readArchive(struct zip* archive, const PackageLimits& limits);
    const Part& part(const std::string& name) const;
    Part& part(const std::string& name);
    static std::string serialize(const pugi::xml_document& dom);

    std::vector<std::string> order_;
    std::map<std::string, std::shared_ptr<Part>> parts_;
};

}  // namespace word
