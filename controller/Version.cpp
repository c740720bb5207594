// Protect: the document version string, counted up at every check-protection.
#include "controller/Protect.h"

#include "data/ErrorDisplay.h"
#include "data/Text.h"
#include "data/Validators.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>

namespace zarva {

namespace {

// Used when the bookmark is empty; its counter 000 makes the first version 1.001 followed by three
// random digits.
constexpr std::string_view kNoVersion = "1.000.000";
constexpr std::string_view kVersionBookmark = "version";

// The counter: characters 3 to 5 of the version.
long long versionCounter(std::string_view version)
{
    // Counts characters, not bytes; for example, "1.042.317" gives "042", which is read as 42. A
    // text that is not a number throws std::invalid_argument, which UpdateVersion catches.
    const std::string_view head = firstCharacters(version, 5);
    const std::string digits(head.substr(firstCharacters(head, 2).size()));
    const auto counter = parseInteger(digits);
    if (!counter) throw std::invalid_argument("'" + digits + "' is not a valid integer value");
    return *counter;
}

int randomPart()
{
    // Seeded from the clock at each call, and gives a number from 0 to 999.
    std::mt19937 generator(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(0, 999)(generator);
}

} // namespace

// For example, the bookmark "1.042.317" becomes "1.043." followed by three random digits. On a bad
// counter, the error is shown, the bookmark is left alone, and the version read (or kNoVersion) is
// returned.
std::string Protect::UpdateVersion(const com::Dispatch& document)
{
    std::string version = document_.GetBookmarkText(document, kVersionBookmark);
    if (version.empty()) version = kNoVersion;
    try {
        const std::string next = "1." + FormatNum(3, versionCounter(version) + 1) + "." + FormatNum(3, randomPart());
        document_.SetBookmarkText(document, kVersionBookmark, next);
        return next;
    } catch (const std::exception& error) {
        ShowError(error, "Protect.UpdateVersion");
        return version;
    }
}

// Pads with zeros by prefixing 21 of them and keeping the last `width` characters: FormatNum(3,
// 43) gives "043", and FormatNum(3, 1000) gives "000". A width of 0 or less gives an empty string.
std::string Protect::FormatNum(int width, long long n)
{
    const std::string text = "000000000000000000000" + std::to_string(n);
    if (width <= 0) return {};
    const auto keep = std::min(text.size(), static_cast<std::size_t>(width));
    return text.substr(text.size() - keep);
}

} // namespace zarva
