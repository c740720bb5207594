// The store's place in the document: the XML between two markers in the caption of a label.
#include "controller/StoreCaption.h"

#include "data/Text.h"

namespace zarva {

std::string storeCaption(std::string_view xml)
{
    std::string caption(kStoreMarker);
    caption.append(xml);
    caption.append(kStoreMarker);
    return caption;
}

std::string xmlOfStoreCaption(std::string_view caption)
{
    if (caption.find(kStoreMarker) == std::string_view::npos) return {};
    const std::size_t markerLength = characterCount(kStoreMarker);
    const std::size_t length = characterCount(caption);
    if (length <= 2 * markerLength) return {};
    const std::size_t start = firstCharacters(caption, markerLength).size();
    const std::size_t end = firstCharacters(caption, length - markerLength).size();
    return std::string(caption.substr(start, end - start));
}

} // namespace zarva
