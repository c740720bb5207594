// The entry to the document dispatch layer: a document's IDispatch for the host and for tests.
#pragma once

#include "platform/com/ComPtr.h"
#include "platform/com/IDispatch.h"
#include "platform/word/WordDocument.h"

#include <string>

namespace word::dispatch {

// The document object of an open document; the document stays open while any object taken from
// it lives (closing it makes those objects fail on use).
com::ComPtr<com::IDispatch> documentDispatch(WordDocument document);

// Opens the .docx at path; throws WordError when it cannot be read.
com::ComPtr<com::IDispatch> openDocumentDispatch(const std::string& path);

}  // namespace word::dispatch
