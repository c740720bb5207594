// A scenario file as the runner reads it: its setup and its steps.
#pragma once

#include "platform/com/Variant.h"
#include "platform/ui/UiEvent.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace host {

// A scenario that does not follow the file format; the runner exits with 2 for it.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Paths are absolute (relative ones were taken from the scenario file's folder).
struct ScenarioSetup {
    std::filesystem::path templatePath;
    std::filesystem::path codeTables;
    std::filesystem::path outlines;
    std::map<std::string, std::filesystem::path> documents;
};

// An argument of a call: a value, the text of a file, or the text that an earlier step returned.
struct FileText {
    std::filesystem::path path;
};
struct ResultOf {
    int step;
};
using CallArgument = std::variant<com::Variant, FileText, ResultOf>;

struct CallStep {
    std::string method;
    std::vector<CallArgument> args;
    std::string doc;
    std::vector<ui::UiEvent> ui;
    std::optional<std::variant<std::string, bool>> result;
};

struct EditStep {
    std::string doc;
    std::vector<std::pair<std::string, std::string>> formFields;
};

// One check of an expect step: what it looks at (kind and name) and the value it wants.
struct Check {
    std::string kind; // bookmark, formfield, enabled, caption, store, cell, section_protected, protected, checked
    std::string name;
    std::variant<std::string, bool> expected;
    int row = 0;
    int col = 0;
};

struct ExpectStep {
    std::string doc;
    bool onDisk = false;
    std::vector<Check> checks;
};

struct SaveAsStep {
    std::string doc;
    std::filesystem::path path;
};

using Step = std::variant<CallStep, EditStep, ExpectStep, SaveAsStep>;

struct Scenario {
    std::filesystem::path file;
    ScenarioSetup setup;
    std::vector<Step> steps;
};

// Defaults for what a setup leaves out: the built samples. A path of the file may begin with
// "$SAMPLES/" to name a file of the built samples' folder.
struct ScenarioDefaults {
    std::filesystem::path templatePath;
    std::filesystem::path codeTables;
    std::filesystem::path outlines;
    std::filesystem::path samplesFolder;
};

// Reads and checks a scenario file; ScenarioError saying what is wrong and where.
Scenario readScenario(const std::filesystem::path& file, const ScenarioDefaults& defaults);

} // namespace host
