// Large data files for measuring the reader and the searches.
#pragma once

#include <cstddef>
#include <string>

namespace zarva {

// The image of a data file with `organisations` registered organisations (table 7), ten
// thousand discipline codes (table 2) and a few small tables; the same for the same count.
std::string largeCodeTableImage(std::size_t organisations);

} // namespace zarva
