// Runs one scenario in a fresh working folder with a registry of its own.
#pragma once

#include "host/Scenario.h"
#include "host/WorkFolder.h"
#include "platform/com/Dispatch.h"
#include "platform/word/WordDocument.h"

#include <map>
#include <string>
#include <vector>

namespace host {

// The documents are copies in the working folder (the template as "main.docx", each other
// document under its name); the libraries are registered in "registry.txt" there, which
// $PROPOSAL_REGISTRY names from then on; one TDocument serves every step. A QApplication must exist.
class ScenarioRunner {
public:
    explicit ScenarioRunner(const Scenario& scenario);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Every failed expectation, as "step N: what". ScenarioError when the setup names a file that
    // is not there.
    std::vector<std::string> run();

private:
    struct OpenDocument {
        word::WordDocument native;
        com::Dispatch dispatch;
    };

    void prepare();
    void open(const std::string& name, const std::filesystem::path& source);
    OpenDocument& document(const std::string& name);
    static void saveCopy(word::WordDocument& native, const std::filesystem::path& target);
    void runStep(int number, const Step& step);
    void call(int number, const CallStep& step);
    com::Variant argument(int number, const CallArgument& argument) const;
    void edit(const EditStep& step);
    void expect(int number, const ExpectStep& step);
    void fail(int number, const std::string& what);

    const Scenario& scenario_;
    WorkFolder work_;
    std::map<std::string, OpenDocument> documents_;
    com::Dispatch object_;
    std::map<int, std::string> results_;
    std::vector<std::string> failures_;
};

} // namespace host
