// The store's place in the document: the XML between two markers in the caption of a label.
#pragma once

#include <string>
#include <string_view>

namespace zarva {

inline constexpr std::string_view kStoreMarker = "[@@KQRF]";
inline constexpr std::string_view kStoreLabel = "lblPrj_XML";
// Where documents of the older template keep the same kind of text.
inline constexpr std::string_view kOlderStoreLabel = "lblPrj_XML1";

// The caption that holds `xml`.
std::string storeCaption(std::string_view xml);

// The XML a caption holds: empty when it has no marker; otherwise the caption without its first
// and last 8 characters, whatever they are (only captions made by storeCaption round-trip).
std::string xmlOfStoreCaption(std::string_view caption);

} // namespace zarva
