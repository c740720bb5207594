// The host's batch commands: filling a template, repairing into a fresh template, reading a store.
#include "host/BatchCommands.h"

#include "data/MessageSeam.h"
#include "host/BatchMessageSeam.h"
#include "host/StoreText.h"
#include "host/TDocumentObject.h"
#include "host/WorkFolder.h"
#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/DocumentDispatch.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace host {

namespace {

void requireInput(const std::string& path, const std::string& role)
{
    std::error_code error;
    // The error_code overload does not throw, so a missing path or a failed status check becomes
    // false and this message.
    if (!fs::is_regular_file(path, error))
        throw std::runtime_error(role + " " + path + " is not a file that can be read");
}

// When both paths exist, equivalent compares file identity, so links to the same file match;
// otherwise weakly canonical paths are compared, which lets a not-yet-existing "dir/../a.docx"
// match "a.docx".
bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    if (fs::exists(a, error) && fs::exists(b, error))
        return fs::equivalent(a, b, error);
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

void requireOutput(const std::string& out, std::initializer_list<std::string> inputs)
{
    if (out.empty())
        throw std::runtime_error("no output named: give -o OUT");
    // A relative output such as "out.docx" is resolved against the current directory before its
    // folder is checked.
    const fs::path folder = fs::absolute(out).parent_path();
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw std::runtime_error("the folder of the output " + out + " does not exist");
    // Empty inputs are skipped; the code-table path is empty when none was given.
    for (const std::string& input : inputs)
        if (!input.empty() && sameFile(out, input))
            throw std::runtime_error("the output " + out + " is one of the inputs; it would be overwritten");
}

std::string readText(const std::string& path)
{
    // Binary mode keeps the file's bytes unchanged, line ends included.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof())
        throw std::runtime_error("cannot read " + path);
    return text.str();
}

// The data file goes beside the working copies, where the controller looks for it.
void placeCodeTables(const WorkFolder& work, const std::string& templatePath, const std::string& codeTables)
{
    // Without an explicit file, Const2013.dat is looked for beside the template.
    const fs::path source = codeTables.empty() ? fs::absolute(templatePath).parent_path() / "Const2013.dat"
                                               : fs::path(codeTables);
    // An explicitly named file must exist, while the default file is optional and copied only when
    // present.
    if (!codeTables.empty())
        requireInput(codeTables, "the code-table file");
    if (fs::exists(source))
        work.copyIn(source, "Const2013.dat");
}

// The native object is what gets saved; the dispatch view of it is what the controller receives.
struct OpenDocument {
    word::WordDocument native;
    com::Dispatch dispatch;
};

OpenDocument openCopy(const WorkFolder& work, const std::string& path, const std::string& name)
{
    // The controller works on a copy inside the work folder, so the input file on disk is never
    // modified.
    word::WordDocument native = word::WordDocument::open(work.copyIn(path, name));
    com::Dispatch dispatch(word::dispatch::documentDispatch(native));
    return {std::move(native), std::move(dispatch)};
}

// Runs `calls` on a new TDocument and releases its controller, as the template does on closing.
template <class Calls>
void withTDocument(zarva::MessageSeam* screen, Calls calls)
{
    // The seam counts the messages the controller shows while it is alive.
    BatchMessageSeam messages(screen);
    const com::Dispatch object = createTDocument();
    calls(object);
    // Dispose runs before the message check, so the controller is released even when a message
    // makes the command fail.
    object.call("Dispose");
    // Throwing here stops the caller before saveAs, so no output is written.
    if (messages.shown() > 0)
        throw std::runtime_error("the proposal library reported the message above; nothing was written");
}

} // namespace

void fill(const FillRequest& request)
{
    requireInput(request.templatePath, "the template");
    requireInput(request.xmlPath, "the proposal XML");
    requireOutput(request.outPath, {request.templatePath, request.xmlPath, request.codeTables});
    // The XML is read before the work folder is made, so an unreadable file fails before any
    // copying.
    const std::string xml = readText(request.xmlPath);

    const WorkFolder work;
    // The code tables are put in place before initDoc runs, since the controller looks for them
    // beside the working copies.
    placeCodeTables(work, request.templatePath, request.codeTables);
    OpenDocument document = openCopy(work, request.templatePath, "Proposal.docx");
    withTDocument(request.screen, [&](const com::Dispatch& object) { object.call("initDoc", {xml, document.dispatch}); });
    // The save is reached only when withTDocument returned without throwing.
    document.native.saveAs(fs::absolute(request.outPath).string());
}

void repair(const RepairRequest& request)
{
    requireInput(request.oldPath, "the old document");
    requireInput(request.templatePath, "the template");
    requireOutput(request.outPath, {request.oldPath, request.templatePath, request.codeTables});

    const WorkFolder work;
    placeCodeTables(work, request.templatePath, request.codeTables);
    OpenDocument old = openCopy(work, request.oldPath, "Old.docx");
    // The old document and the template get different names in the same work folder.
    OpenDocument fresh = openCopy(work, request.templatePath, "Proposal.docx");
    withTDocument(request.screen, [&](const com::Dispatch& object) {
        // Both calls use the same TDocument: GetRepairXML reads the store out of the old copy, and
        // initDoc fills the fresh template from it.
        const std::string xml = object.call("GetRepairXML", {old.dispatch}).toText();
        object.call("initDoc", {xml, fresh.dispatch});
    });
    fresh.native.saveAs(fs::absolute(request.outPath).string());
}

std::string storeOf(const std::string& documentPath)
{
    requireInput(documentPath, "the document");
    // Unlike fill and repair, this opens the document in place, with no work folder and no
    // TDocument.
    const com::Dispatch document(word::dispatch::openDocumentDispatch(documentPath));
    const std::optional<std::string> xml = storeText(document);
    if (!xml)
        throw std::runtime_error(documentPath + " holds no proposal store (the label lblPrj_XML has no store markers)");
    return *xml;
}

std::string version()
{
    // The seam is installed for the call, but its message count is not checked here.
    BatchMessageSeam messages;
    return createTDocument().call("GetVersion").toText();
}

} // namespace host
