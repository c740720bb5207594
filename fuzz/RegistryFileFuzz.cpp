// Fuzzes the registry file reader: any text either parses or is refused, and what parses survives a round trip.
#include "platform/com/RegistryError.h"
#include "platform/com/RegistryFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    com::RegistryKey root;
    try {
        root = com::parseRegistry(text, "registry.txt");
    } catch (const com::RegistryError&) {
        return 0;
    }
    const std::string written = com::formatRegistry(root);
    // A registry once written must read back to the same text: nothing it held may be lost.
    if (com::formatRegistry(com::parseRegistry(written, "registry.txt")) != written) std::abort();
    return 0;
}
