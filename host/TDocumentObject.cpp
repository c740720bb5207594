// The automation object as the host creates it: by its ProgID, through the registry.
#include "host/TDocumentObject.h"

#include "platform/com/Activation.h"
#include "platform/com/ComError.h"

#include <stdexcept>

namespace host {

com::Dispatch createTDocument()
{
    try {
        return com::createObject("Zarva_Proposal.TDocument");
    } catch (const com::ComError& error) {
        throw std::runtime_error("cannot create Zarva_Proposal.TDocument from the registry " +
                                 com::Registry::defaultPath().string() + " (" + error.what() +
                                 "); run \"proposal-host register\" first");
    }
}

} // namespace host
