// Handing out the document object of an open or opened document.
#include "platform/word/dispatch/DocumentDispatch.h"

#include "platform/word/dispatch/DocumentObject.h"

namespace word::dispatch {

com::ComPtr<com::IDispatch> documentDispatch(WordDocument document)
{
    return com::ComPtr<com::IDispatch>::adopt(new DocumentObject(std::move(document)));
}

com::ComPtr<com::IDispatch> openDocumentDispatch(const std::string& path)
{
    return documentDispatch(WordDocument::open(path));
}

}  // namespace word::dispatch
