// Protect, the proposal-document controller: creation and the helpers its operations share.
#include "controller/Protect.h"

#include "data/DataFilePath.h"
#include "data/EValidException.h"
#include "data/ErrorDisplay.h"
#include "data/Text.h"

namespace zarva {

Protect::Protect(const com::Dispatch& document)
{
    // Errors stop here so construction never throws; the fields not reached keep their defaults.
    try {
        create(document);
    } catch (const EValidException& error) {
        ShowValidMessage(error);
    } catch (const std::exception& error) {
        ShowError(error, "Protect.Create");
    }
}

void Protect::create(const com::Dispatch& document)
{
    // Read first: a missing store label raises before the data file path is set.
    XmlText = ReadXmlStore(document);
    SetDataFilePath(FolderOf(document.get("FullName").toText()) + std::string(kDataFileName));
    pending_.clear();
}

std::string Protect::value(std::string_view path, std::string_view record) const
{
    // The attribute text as stored, spaces kept.
    return document_.GetAttrVal(path, record);
}

std::string Protect::trimmedValue(std::string_view path, std::string_view record) const
{
    return Trim(document_.GetAttrVal(path, record));
}

void Protect::addPending(std::string_view name, std::string_view value)
{
    // Queues the bookmark-value pair in pending_; nothing reaches the document until writePending,
    // and callers clear the list before queueing.
    document_.AddBookmarkValue(pending_, name, value);
}

void Protect::writePending(const com::Dispatch& document) { document_.WriteBookmarkValues(document, pending_); }

} // namespace zarva
