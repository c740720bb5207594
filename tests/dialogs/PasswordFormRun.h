// Runs a password dialog under a script and collects what the caller would read afterwards.
#pragma once

#include "data/MessageSeam.h"
#include "dialogs/PasswordForm.h"
#include "platform/ui/DialogActions.h"
#include "platform/ui/DialogDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarva::test {

struct PasswordRun {
    int result;
    std::string password;
    std::vector<std::string> failures;
};

inline ui::MessageEvent plainMessage(std::string text) { return {std::move(text), std::string(), MessageAnswer::Ok}; }

// Shows a `Form` with `actions` run in it; `messages` are the boxes they raise, in order.
template <typename Form>
PasswordRun runPasswordForm(std::vector<ui::Action> actions, std::vector<ui::MessageEvent> messages = {})
{
    Form form;
    std::vector<ui::UiEvent> script{ui::DialogEvent{ui::formClassName(form), std::move(actions)}};
    for (ui::MessageEvent& message : messages) script.emplace_back(std::move(message));
    ui::DialogDriver driver(std::move(script));
    const int result = form.showModal();
    return {result, form.password(), driver.finish()};
}

// A run without script failures that ended with `result` and left `password` to the caller.
inline void expectOutcome(const PasswordRun& run, const std::string& password, int result, const char* what)
{
    EXPECT_EQ(run.failures, std::vector<std::string>{}) << what;
    EXPECT_EQ(run.password, password) << what;
    EXPECT_EQ(run.result, result) << what;
}

} // namespace zarva::test
