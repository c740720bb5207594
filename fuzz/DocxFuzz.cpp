// Fuzzes opening a .docx from arbitrary bytes: a package is refused with a WordError or opens whole.
#include "fuzz/DocumentExercise.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        word::Package package = word::Package::fromBytes(std::string(reinterpret_cast<const char*>(data), size));
        fuzzing::exercise(word::WordDocument::fromPackage(std::move(package)));
    } catch (const word::WordError&) {
    }
    return 0;
}
