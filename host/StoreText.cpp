// The proposal store as the host reads it from a document, for printing and for checks.
#include "host/StoreText.h"

#include <string_view>

namespace host {

namespace {

constexpr std::string_view kMarker = "[@@KQRF]";

} // namespace

std::optional<std::string> storeText(const com::Dispatch& document)
{
    const std::string caption = document.get("lblPrj_XML").get("Caption").toText();
    const std::size_t start = caption.find(kMarker);
    const std::size_t end = caption.rfind(kMarker);
    if (start == std::string::npos || end == start)
        return std::nullopt;
    return caption.substr(start + kMarker.size(), end - start - kMarker.size());
}

} // namespace host
