// "proposal-host run": one scenario file, or every scenario of a folder.
#include "host/ScenarioCommand.h"

#include "host/BatchMessageSeam.h"
#include "host/Scenario.h"
#include "host/ScenarioRunner.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

// Handed to posix_spawn so that each child process gets this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace host {

namespace {

// Nobody watches a headless run: the window system's notes are dropped, its errors kept.
void quietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Only critical and fatal messages are printed; debug, info and warning notes are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

// The platform variable must be set before QApplication is built to take effect. argc and argv
// stay alive for the application's lifetime, as Qt requires. The message seam answers any question
// with Cancel or No. Only ScenarioError becomes exit code 2; other exceptions pass through.
int runFile(const fs::path& file)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(quietQtNotes);
    int argc = 1;
    char name[] = "proposal-host";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    BatchMessageSeam messages;
    try {
        const Scenario scenario = readScenario(file, {SAMPLE_TEMPLATE, SAMPLE_DATA_FILE, SAMPLE_OUTLINES, SAMPLES_FOLDER});
        std::vector<std::string> failures;
        {
            // The runner sits in its own block, so it is destroyed before the failures are
            // printed.
            ScenarioRunner runner(scenario);
            failures = runner.run();
        }
        for (const std::string& failure : failures)
            std::cout << failure << '\n';
        return failures.empty() ? kScenarioPassed : kScenarioFailed;
    } catch (const ScenarioError& error) {
        std::cout << file.string() << ": malformed: " << error.what() << '\n';
        return kScenarioMalformed;
    }
}

// A failed spawn counts as malformed (2), and a child killed by a signal counts as failed (1).
int runChild(const std::string& self, const fs::path& file)
{
    std::string command = self;
    std::string verb = "run";
    std::string path = file.string();
    char* argv[] = {command.data(), verb.data(), path.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ) != 0)
        return kScenarioMalformed;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : kScenarioFailed;
}

// Only regular ".json" files directly in the folder are taken, sorted by path. Any child code but
// 0, including 2, counts as failed. std::endl flushes, so each "==" header appears before the
// child's own output.
int runFolder(const fs::path& folder, const std::string& self)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::ranges::sort(files);
    int passed = 0;
    int failed = 0;
    for (const fs::path& file : files) {
        std::cout << "== " << file.filename().string() << std::endl;
        const int code = runChild(self, file);
        (code == kScenarioPassed ? passed : failed) += 1;
        std::cout << (code == kScenarioPassed ? "passed" : "FAILED") << std::endl;
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? kScenarioPassed : kScenarioFailed;
}

} // namespace

int runScenarios(const std::string& target, const std::string& self)
{
    // The error_code overloads keep an unreadable path from throwing; it is reported as missing.
    std::error_code error;
    if (fs::is_directory(target, error))
        return runFolder(target, self);
    if (!fs::is_regular_file(target, error)) {
        std::cout << target << ": no such scenario file or folder\n";
        return kScenarioMalformed;
    }
    return runFile(target);
}

} // namespace host
