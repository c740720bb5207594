// Fuzzes the document model: a valid package with one XML part replaced by arbitrary bytes.
// The first input byte picks the part; the package is the one named by PROPOSAL_FUZZ_PACKAGE,
// else the built template.
#include "fuzz/DocumentExercise.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string basePackage()
{
    const char* path = std::getenv("PROPOSAL_FUZZ_PACKAGE");
    return word::Package::load(path != nullptr ? path : PROPOSAL_FUZZ_SAMPLE).serialize();
}

std::vector<std::string> xmlParts(const word::Package& package)
{
    std::vector<std::string> names;
    for (const std::string& name : package.partNames())
        if (name.ends_with(".xml") || name.ends_with(".rels")) names.push_back(name);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string base = basePackage();
    if (size == 0) return 0;
    word::Package package = word::Package::fromBytes(base);
    const std::vector<std::string> parts = xmlParts(package);
    const std::string& part = parts[data[0] % parts.size()];
    package.setBytes(part, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        fuzzing::exercise(word::WordDocument::fromPackage(std::move(package)));
    } catch (const word::WordError&) {
    }
    return 0;
}
