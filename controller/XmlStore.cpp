// Protect: reading and writing the store in the caption of the label "lblPrj_XML".
#include "controller/Protect.h"

#include "controller/StoreCaption.h"
#include "data/DefaultStore.h"

namespace zarva {

std::string Protect::ReadXmlStore(const com::Dispatch& document) const
{
    const std::string xml = xmlOfStoreCaption(document_.GetLabelCaption(document.get(kStoreLabel)));
    return xml.empty() ? std::string(kDefaultStore) : xml;
}

void Protect::WriteXmlStore(const com::Dispatch& document, std::string_view text) const
{
    document_.SetLabelCaption(document.get(kStoreLabel), storeCaption(text));
}

} // namespace zarva
