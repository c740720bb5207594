// Runs one scenario in a fresh working folder with a registry of its own.
#include "host/ScenarioRunner.h"

#include "host/DocumentChecks.h"
#include "host/ProductLibraries.h"
#include "host/TDocumentObject.h"
#include "platform/com/Registry.h"
#include "platform/ui/DialogDriver.h"
#include "platform/word/dispatch/DocumentDispatch.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace host {

namespace {

// The ProtectionType value that edit takes as an unprotected document; any other value makes edit
// check each field's Enabled before typing into it.
constexpr int kNoProtection = -1;

// Methods of ITDocument without the document, and the one that takes it last.
const std::set<std::string> kWithoutDocument = {"Dispose", "GetVersion"};
const std::string kDocumentLast = "initDoc";

// The error_code overload of exists does not throw, so a path that cannot be examined counts as
// absent. ScenarioError, not a plain exception, is what run lets through to end the whole run.
void requireSource(const fs::path& path, const std::string& role)
{
    std::error_code error;
    if (!fs::exists(path, error))
        throw ScenarioError("setup " + role + ": " + path.string() + " does not exist");
}

std::string fileText(const fs::path& path)
{
    // Binary mode passes the file's bytes to the method unchanged, line endings included.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A late-bound call by name with the arguments in order, as the template's macros make it.
com::Dispatch callByName(const com::Dispatch& object, const std::string& name, const std::vector<com::Variant>& a)
{
    // Each arity is its own case because the arguments go as a braced list. Five or more arguments
    // throw, and call catches that and records it as a failure of the step.
    switch (a.size()) {
    case 0: return object.call(name);
    case 1: return object.call(name, {a[0]});
    case 2: return object.call(name, {a[0], a[1]});
    case 3: return object.call(name, {a[0], a[1], a[2]});
    case 4: return object.call(name, {a[0], a[1], a[2], a[3]});
    default: throw std::runtime_error(name + ": no method of the object takes " + std::to_string(a.size()) + " arguments");
    }
}

std::string describeResult(const std::variant<std::string, bool>& value)
{
    // A bool expectation prints bare and a text one prints in quotes, so a message shows true and
    // "true" apart.
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return "\"" + std::get<std::string>(value) + "\"";
}

} // namespace

ScenarioRunner::ScenarioRunner(const Scenario& scenario) : scenario_(scenario) {}

// The object lets its controller go first, as the template's closing macro does.
ScenarioRunner::~ScenarioRunner()
{
    // Dispose is called only when object_ holds an object, which is not so when prepare threw
    // before createTDocument. Exceptions are swallowed because a destructor must not throw.
    try {
        if (object_.isObject())
            object_.call("Dispose");
    } catch (const std::exception&) {
        // The run is over; nothing is left that a failing dispose could harm.
    }
}

std::vector<std::string> ScenarioRunner::run()
{
    // prepare may throw ScenarioError, and that ends the run before any step.
    prepare();
    // Steps count from 1. These are the numbers that result_of names and that appear as "step N"
    // in failures.
    int number = 1;
    for (const Step& step : scenario_.steps) {
        try {
            runStep(number, step);
        } catch (const ScenarioError&) {
            throw;
        } catch (const std::exception& error) {
            fail(number, error.what());
        }
        ++number;
    }
    return failures_;
}

void ScenarioRunner::prepare()
{
    const ScenarioSetup& setup = scenario_.setup;
    requireSource(setup.templatePath, "template");
    requireSource(setup.codeTables, "codetables");
    // The code tables are copied under a fixed name, and so are the outlines below, whatever the
    // source files are called.
    work_.copyIn(setup.codeTables, "Const2013.dat");
    if (!setup.outlines.empty()) {
        requireSource(setup.outlines, "outlines");
        work_.copyIn(setup.outlines, "PrpTmp");
    }
    // Every document is checked before anything is opened, so a missing file stops the run before
    // the registry variable is changed.
    for (const auto& [name, path] : setup.documents)
        requireSource(path, "documents " + name);

    ::setenv(com::kRegistryVariable, (work_.path() / "registry.txt").c_str(), 1);
    // The variable is set before this call, so the registration goes to registry.txt in the
    // working folder. The argument false registers rather than unregisters, as runCommand's use of
    // the same function shows.
    registerProductLibraries(false);
    // The template is opened under the name "main", which is the doc a step names to target it.
    open("main", setup.templatePath);
    for (const auto& [name, path] : setup.documents)
        open(name, path);
    // The object is created only after its libraries are registered. It then serves every step
    // until the destructor disposes of it.
    object_ = createTDocument();
}

void ScenarioRunner::open(const std::string& name, const fs::path& source)
{
    // The copy is named after the document, with the extension of the source. For example, a
    // source Offer.dotx opened as main becomes main.dotx in the working folder.
    word::WordDocument native = word::WordDocument::open(work_.copyIn(source, name + source.extension().string()));
    com::Dispatch dispatch(word::dispatch::documentDispatch(native));
    documents_.emplace(name, OpenDocument{std::move(native), std::move(dispatch)});
}

// An unknown name throws ScenarioError, so a step naming a document that is not in the setup ends
// the run.
ScenarioRunner::OpenDocument& ScenarioRunner::document(const std::string& name)
{
    const auto found = documents_.find(name);
    if (found == documents_.end())
        throw ScenarioError("no document is named \"" + name + "\" in the setup");
    return found->second;
}

void ScenarioRunner::fail(int number, const std::string& what)
{
    failures_.push_back("step " + std::to_string(number) + ": " + what);
}

void ScenarioRunner::runStep(int number, const Step& step)
{
    // A step that is none of these four kinds does nothing.
    if (const auto* callStep = std::get_if<CallStep>(&step))
        call(number, *callStep);
    else if (const auto* editStep = std::get_if<EditStep>(&step))
        edit(*editStep);
    else if (const auto* expectStep = std::get_if<ExpectStep>(&step))
        expect(number, *expectStep);
    else if (const auto* saveStep = std::get_if<SaveAsStep>(&step))
        saveCopy(document(saveStep->doc).native, saveStep->path);
}

// The document keeps its own file, which keeps what was last saved there.
void ScenarioRunner::saveCopy(word::WordDocument& native, const fs::path& target)
{
    // saveAs moves the document onto the target path, so the document is saved back under its own
    // name afterwards. The copy taken first is then renamed over that file, which restores the
    // content it had before.
    const std::string own = native.fullName();
    const std::string kept = own + ".kept";
    fs::copy_file(own, kept, fs::copy_options::overwrite_existing);
    native.saveAs(fs::absolute(target).string());
    native.saveAs(own);
    fs::rename(kept, own);
}

com::Variant ScenarioRunner::argument(int number, const CallArgument& argument) const
{
    if (const auto* value = std::get_if<com::Variant>(&argument))
        return *value;
    if (const auto* file = std::get_if<FileText>(&argument))
        return com::Variant(fileText(file->path));
    // result_of must name a lower step number whose call returned text. For example, in step 5,
    // result_of 3 works only if step 3 was a call that returned a BSTR.
    const int step = std::get<ResultOf>(argument).step;
    const auto found = results_.find(step);
    if (step >= number || found == results_.end())
        throw ScenarioError("step " + std::to_string(number) + ": result_of " + std::to_string(step) +
                            " names no earlier call that returned a text");
    return com::Variant(found->second);
}

void ScenarioRunner::call(int number, const CallStep& step)
{
    std::vector<com::Variant> args;
    for (const CallArgument& item : step.args)
        args.push_back(argument(number, item));
    // The document is inserted first for most methods, appended last for initDoc, and left out for
    // Dispose and GetVersion. For example, with doc main the arguments (a, b) become (main, a, b).
    if (!kWithoutDocument.contains(step.method)) {
        const com::Variant objDoc(document(step.doc).dispatch.object());
        if (step.method == kDocumentLast)
            args.push_back(objDoc);
        else
            args.insert(args.begin(), objDoc);
    }

    // The driver exists from before the call until after it. Its finish runs even when the call
    // threw, so its failures are recorded for every call.
    ui::DialogDriver driver(step.ui);
    com::Dispatch returned;
    try {
        returned = callByName(object_, step.method, args);
    } catch (const std::exception& error) {
        fail(number, step.method + " failed: " + error.what());
    }
    for (const std::string& failure : driver.finish())
        fail(number, failure);

    // Only text returns are kept for later result_of arguments. A return of any other type leaves
    // no entry.
    if (returned.variant().type() == com::VT_BSTR)
        results_[number] = returned.toText();
    if (!step.result)
        return;
    // The returned value is converted to the expectation's type: toBool for a bool expectation,
    // toText for a text one.
    const std::variant<std::string, bool> actual = std::holds_alternative<bool>(*step.result)
                                                       ? std::variant<std::string, bool>(returned.toBool())
                                                       : std::variant<std::string, bool>(returned.toText());
    if (actual != *step.result)
        fail(number, step.method + " returned " + describeResult(actual) + ", expected " + describeResult(*step.result));
}

void ScenarioRunner::edit(const EditStep& step)
{
    const com::Dispatch& target = document(step.doc).dispatch;
    // Protection is read once, before any field is typed into.
    const bool isProtected = target.get("ProtectionType").toInt() != kNoProtection;
    for (const auto& [name, text] : step.formFields) {
        const com::Dispatch field = target.get("FormFields").call("Item", {name});
        // A disabled field in a protected document fails the step at that field. Fields handled
        // earlier keep their new text.
        if (isProtected && !field.get("Enabled").toBool())
            throw std::runtime_error("form field " + name + " cannot be typed into: it is disabled in the protected document");
        field.put("Result", text);
    }
}

void ScenarioRunner::expect(int number, const ExpectStep& step)
{
    const com::Dispatch open = document(step.doc).dispatch;
    // With onDisk set, the checks read a fresh open of the document's file, which is what was last
    // saved, instead of the open document.
    const com::Dispatch target =
        step.onDisk ? com::Dispatch(word::dispatch::openDocumentDispatch(open.get("FullName").toText())) : open;
    for (const Check& check : step.checks) {
        // Each check is guarded separately. A check that throws is recorded with its kind and
        // name, and the following checks still run.
        try {
            if (const std::optional<std::string> failure = failedCheck(check, target, object_))
                fail(number, *failure);
        } catch (const std::exception& error) {
            fail(number, check.kind + (check.name.empty() ? "" : " " + check.name) + ": " + error.what());
        }
    }
}

} // namespace host
