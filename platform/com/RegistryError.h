// RegistryError, raised when the registry file cannot be read, parsed or written.
#pragma once

#include <stdexcept>
#include <string>

namespace com {

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace com
