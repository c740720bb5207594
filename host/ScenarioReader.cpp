// Reading a scenario file (JSON) into its setup and steps, refusing anything the format does not have.
#include "host/Scenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <set>

namespace fs = std::filesystem;

namespace host {

namespace {

// Each reader failure ends here as "where: what", for example "step 3 args: a whole number is
// needed".
[[noreturn]] void malformed(const std::string& where, const std::string& what)
{
    throw ScenarioError(where + ": " + what);
}

std::string utf8(const QString& text) { return text.toStdString(); }

std::string text(const QJsonValue& value, const std::string& where)
{
    if (!value.isString())
        malformed(where, "a text is needed");
    return utf8(value.toString());
}

int integer(const QJsonValue& value, const std::string& where)
{
    // A JSON number arrives as a double; 2.5 cannot equal the int read back from it, so it is
    // refused.
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInt()))
        malformed(where, "a whole number is needed");
    return value.toInt();
}

bool flag(const QJsonValue& value, const std::string& where)
{
    if (!value.isBool())
        malformed(where, "true or false is needed");
    return value.toBool();
}

QJsonObject object(const QJsonValue& value, const std::string& where)
{
    if (!value.isObject())
        malformed(where, "an object is needed");
    return value.toObject();
}

QJsonArray array(const QJsonValue& value, const std::string& where)
{
    if (!value.isArray())
        malformed(where, "a list is needed");
    return value.toArray();
}

// Only unknown keys are refused, so a misspelt key is an error instead of being ignored. Required
// keys are checked by the readers of their values.
void onlyKeys(const QJsonObject& json, const std::set<std::string>& allowed, const std::string& where)
{
    for (const QString& key : json.keys())
        if (!allowed.contains(utf8(key)))
            malformed(where, "unknown key \"" + utf8(key) + "\"");
}

constexpr std::string_view kSamplesPrefix = "$SAMPLES/";

// Where paths of the file are read from: the scenario's folder and the built samples' folder.
struct PathBase {
    fs::path scenarioFolder;
    fs::path samplesFolder;
};

// "$SAMPLES/x" becomes samplesFolder/x without normalising. An absolute path is kept as written. A
// relative one is joined to the scenario's folder and normalised, so "../data/a.doc" read from
// /s/t gives /s/data/a.doc.
fs::path pathFrom(const QJsonValue& value, const PathBase& base, const std::string& where)
{
    const std::string written = text(value, where);
    if (written.starts_with(kSamplesPrefix))
        return base.samplesFolder / written.substr(kSamplesPrefix.size());
    const fs::path path = written;
    return path.is_absolute() ? path : (base.scenarioFolder / path).lexically_normal();
}

// The first item decides a list's type: [1, 2] gives numbers, ["a"] gives texts. A mixed list
// fails on the first item of the other type, and an empty list gives an empty list of texts.
ui::ActionValue actionValue(const QJsonValue& value, const std::string& where)
{
    if (value.isBool())
        return value.toBool();
    if (value.isDouble())
        return static_cast<long long>(integer(value, where));
    if (value.isString())
        return utf8(value.toString());
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        if (!list.isEmpty() && list.first().isDouble()) {
            std::vector<long long> numbers;
            for (const QJsonValue& item : list)
                numbers.push_back(integer(item, where));
            return numbers;
        }
        std::vector<std::string> texts;
        for (const QJsonValue& item : list)
            texts.push_back(text(item, where));
        return texts;
    }
    malformed(where, "a flag, a number, a text or a list is needed");
}

// An action is a list [verb, arguments...]. The control is read before the verb is matched, so any
// verb but "close" needs at least one argument. For the two-argument verbs the count is checked
// first, so an unknown verb with the wrong count is reported as taking 2 arguments.
ui::Action action(const QJsonValue& value, const std::string& where)
{
    const QJsonArray parts = array(value, where);
    if (parts.isEmpty())
        malformed(where, "an action needs its verb");
    const std::string verb = text(parts[0], where);
    // Index i is also the count of arguments needed to reach it: argument(2) on a list of two
    // reports "needs 2 argument(s)".
    const auto argument = [&](int i) {
        if (parts.size() <= i)
            malformed(where, verb + " needs " + std::to_string(i) + " argument(s)");
        return parts[i];
    };
    const auto arity = [&](int count) {
        if (parts.size() != count + 1)
            malformed(where, verb + " takes " + std::to_string(count) + " argument(s)");
    };
    if (verb == "close") {
        arity(0);
        return ui::Action::close();
    }
    const std::string control = text(argument(1), where);
    if (verb == "click" || verb == "tab") {
        arity(1);
        return verb == "click" ? ui::Action::click(control) : ui::Action::tab(control);
    }
    if (verb == "expect") {
        arity(3);
        return ui::Action::expect(control, text(argument(2), where), actionValue(argument(3), where));
    }
    arity(2);
    if (verb == "type")
        return ui::Action::type(control, text(argument(2), where));
    if (verb == "set")
        return ui::Action::set(control, text(argument(2), where));
    if (verb == "key")
        return ui::Action::key(control, text(argument(2), where));
    if (verb == "select")
        return ui::Action::select(control, actionValue(argument(2), where));
    if (verb == "dblclick")
        return ui::Action::dblclick(control, actionValue(argument(2), where));
    if (verb == "check")
        return ui::Action::check(control, integer(argument(2), where));
    if (verb == "page")
        return ui::Action::page(control, integer(argument(2), where));
    malformed(where, "unknown action " + verb);
}

zarva::MessageAnswer answer(const QJsonValue& value, const std::string& where)
{
    // A message with no "answer" key is answered OK.
    if (value.isUndefined())
        return zarva::MessageAnswer::Ok;
    const std::string name = text(value, where);
    if (name == "OK")
        return zarva::MessageAnswer::Ok;
    if (name == "Cancel")
        return zarva::MessageAnswer::Cancel;
    if (name == "Yes")
        return zarva::MessageAnswer::Yes;
    if (name == "No")
        return zarva::MessageAnswer::No;
    malformed(where, "the answer is one of OK, Cancel, Yes, No");
}

ui::UiEvent uiEvent(const QJsonValue& value, const std::string& where)
{
    const QJsonObject json = object(value, where);
    // "dialog" is tested first. An object holding both keys is read as a dialog, and onlyKeys then
    // refuses "message".
    if (json.contains("dialog")) {
        onlyKeys(json, {"dialog", "do"}, where);
        ui::DialogEvent event{text(json["dialog"], where), {}};
        for (const QJsonValue& item : array(json["do"], where + " do"))
            event.actions.push_back(action(item, where + " do"));
        return event;
    }
    if (json.contains("message")) {
        onlyKeys(json, {"message", "caption", "answer"}, where);
        ui::MessageEvent event{text(json["message"], where), std::nullopt, answer(json["answer"], where)};
        if (json.contains("caption"))
            event.caption = text(json["caption"], where);
        return event;
    }
    malformed(where, "a UI event is a dialog or a message");
}

// Bare values become variants, and numbers must be whole. An object must hold exactly one of
// "file" or "result_of"; the step number of result_of is not checked against the steps here.
CallArgument callArgument(const QJsonValue& value, const PathBase& base, const std::string& where)
{
    if (value.isBool())
        return com::Variant(value.toBool());
    if (value.isDouble())
        return com::Variant(integer(value, where));
    if (value.isString())
        return com::Variant(utf8(value.toString()));
    const QJsonObject json = object(value, where);
    if (json.contains("file") && json.size() == 1)
        return FileText{pathFrom(json["file"], base, where)};
    if (json.contains("result_of") && json.size() == 1)
        return ResultOf{integer(json["result_of"], where)};
    malformed(where, "an argument is a flag, a number, a text, {\"file\": PATH} or {\"result_of\": N}");
}

std::string docName(const QJsonObject& json, const std::string& where)
{
    // A step that names no document works on "main".
    return json.contains("doc") ? text(json["doc"], where) : "main";
}

CallStep callStep(const QJsonObject& json, const PathBase& base, const std::string& where)
{
    onlyKeys(json, {"call", "args", "doc", "ui", "result"}, where);
    // "call" is present, since step() chose this reader by it. "args" and "ui" are optional lists.
    // "result" is a flag when it is JSON true or false, otherwise it must be text.
    CallStep step{text(json["call"], where), {}, docName(json, where), {}, std::nullopt};
    if (json.contains("args"))
        for (const QJsonValue& item : array(json["args"], where + " args"))
            step.args.push_back(callArgument(item, base, where + " args"));
    if (json.contains("ui"))
        for (const QJsonValue& item : array(json["ui"], where + " ui"))
            step.ui.push_back(uiEvent(item, where + " ui"));
    if (json.contains("result")) {
        const QJsonValue result = json["result"];
        if (result.isBool())
            step.result = result.toBool();
        else
            step.result = text(result, where + " result");
    }
    return step;
}

// "edit" must hold exactly a "formfield" object, since object() refuses a missing value. Each
// field name maps to its text, in the order the JSON object iterates its keys.
EditStep editStep(const QJsonObject& json, const std::string& where)
{
    onlyKeys(json, {"edit", "doc"}, where);
    const QJsonObject edit = object(json["edit"], where);
    onlyKeys(edit, {"formfield"}, where + " edit");
    EditStep step{docName(json, where), {}};
    const QJsonObject fields = object(edit["formfield"], where + " edit");
    for (auto it = fields.begin(); it != fields.end(); ++it)
        step.formFields.emplace_back(utf8(it.key()), text(it.value(), where + " edit"));
    return step;
}

// Checks named by key: {"NAME": TEXT} or {"NAME": BOOL}.
void namedChecks(const QJsonValue& value, const std::string& kind, bool wantsFlag, const std::string& where,
                 std::vector<Check>& checks)
{
    const QJsonObject json = object(value, where);
    for (auto it = json.begin(); it != json.end(); ++it) {
        // The expected value starts as text and is replaced by the flag or text read below.
        Check check{kind, utf8(it.key()), std::string(), 0, 0};
        if (wantsFlag)
            check.expected = flag(it.value(), where + " " + kind);
        else
            check.expected = text(it.value(), where + " " + kind);
        checks.push_back(std::move(check));
    }
}

ExpectStep expectStep(const QJsonObject& json, const std::string& where)
{
    onlyKeys(json, {"expect", "doc", "on_disk"}, where);
    // on_disk defaults to false; the && reads the flag only when the key is present.
    ExpectStep step{docName(json, where), json.contains("on_disk") && flag(json["on_disk"], where), {}};
    const QJsonObject checks = object(json["expect"], where);
    for (auto it = checks.begin(); it != checks.end(); ++it) {
        const std::string kind = utf8(it.key());
        // Named kinds give one check per name. "protected" and "checked" give one flag check with
        // an empty name. "cell" is a list whose objects must each hold table, row, col and text,
        // because a missing one fails its read.
        if (kind == "bookmark" || kind == "formfield" || kind == "caption" || kind == "store") {
            namedChecks(it.value(), kind, false, where, step.checks);
        } else if (kind == "enabled" || kind == "section_protected") {
            namedChecks(it.value(), kind, true, where, step.checks);
        } else if (kind == "protected" || kind == "checked") {
            step.checks.push_back({kind, "", flag(it.value(), where + " " + kind), 0, 0});
        } else if (kind == "cell") {
            for (const QJsonValue& item : array(it.value(), where + " cell")) {
                const QJsonObject cell = object(item, where + " cell");
                onlyKeys(cell, {"table", "row", "col", "text"}, where + " cell");
                step.checks.push_back({kind, text(cell["table"], where + " cell"), text(cell["text"], where + " cell"),
                                       integer(cell["row"], where + " cell"), integer(cell["col"], where + " cell")});
            }
        } else {
            malformed(where, "unknown check \"" + kind + "\"");
        }
    }
    return step;
}

Step step(const QJsonValue& value, const PathBase& base, const std::string& where)
{
    // The first key found, in the order call, edit, expect, save_as, picks the kind. A step
    // holding both "call" and "expect" is read as a call, and onlyKeys then refuses "expect".
    const QJsonObject json = object(value, where);
    if (json.contains("call"))
        return callStep(json, base, where);
    if (json.contains("edit"))
        return editStep(json, where);
    if (json.contains("expect"))
        return expectStep(json, where);
    if (json.contains("save_as")) {
        onlyKeys(json, {"save_as", "doc"}, where);
        return SaveAsStep{docName(json, where), pathFrom(json["save_as"], base, where)};
    }
    malformed(where, "a step is a call, an edit, an expect or a save_as");
}

ScenarioSetup setup(const QJsonValue& value, const PathBase& base, const ScenarioDefaults& defaults)
{
    // Each path starts as its default, so a missing setup or key keeps the default. Documents
    // start empty, and "main" is refused because that name is the template's copy.
    ScenarioSetup result{defaults.templatePath, defaults.codeTables, defaults.outlines, {}};
    if (value.isUndefined())
        return result;
    const QJsonObject json = object(value, "setup");
    onlyKeys(json, {"template", "codetables", "outlines", "documents"}, "setup");
    if (json.contains("template"))
        result.templatePath = pathFrom(json["template"], base, "setup template");
    if (json.contains("codetables"))
        result.codeTables = pathFrom(json["codetables"], base, "setup codetables");
    if (json.contains("outlines"))
        result.outlines = pathFrom(json["outlines"], base, "setup outlines");
    if (json.contains("documents")) {
        const QJsonObject documents = object(json["documents"], "setup documents");
        for (auto it = documents.begin(); it != documents.end(); ++it) {
            if (it.key() == "main")
                malformed("setup documents", "\"main\" is the template's copy");
            result.documents[utf8(it.key())] = pathFrom(it.value(), base, "setup documents");
        }
    }
    return result;
}

} // namespace

Scenario readScenario(const fs::path& file, const ScenarioDefaults& defaults)
{
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly))
        throw ScenarioError(file.string() + ": cannot be read");
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(in.readAll(), &error);
    // A parse error leaves a null document, and the message gives Qt's reason and the byte offset.
    if (json.isNull())
        throw ScenarioError(file.string() + ": not JSON: " + utf8(error.errorString()) + " at offset " +
                            std::to_string(error.offset));
    if (!json.isObject())
        throw ScenarioError(file.string() + ": the file is one object");
    const QJsonObject root = json.object();
    onlyKeys(root, {"setup", "steps"}, "scenario");
    const PathBase base{fs::absolute(file).parent_path(), defaults.samplesFolder};
    // "setup" is optional but "steps" is required: a missing list fails as "steps: a list is
    // needed". Steps are numbered from 1 in the messages, in file order.
    Scenario scenario{fs::absolute(file), setup(root["setup"], base, defaults), {}};
    int number = 1;
    for (const QJsonValue& item : array(root["steps"], "steps"))
        scenario.steps.push_back(step(item, base, "step " + std::to_string(number++)));
    return scenario;
}

} // namespace host
