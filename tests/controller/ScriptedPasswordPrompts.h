// A stand-in for the password dialogs that answers from a script and records what was asked.
#pragma once

#include "controller/PasswordPrompts.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace zarva::test {

class ScriptedPasswordPrompts final : public PasswordPrompts {
public:
    std::string askNewPassword() override { return next("askNewPassword", newPasswords); }
    std::string askPassword() override { return next("askPassword", passwords); }

    std::deque<std::string> newPasswords; // answers of the set-password dialog
    std::deque<std::string> passwords;    // answers of the ask-password dialog
    std::vector<std::string> asked;

private:
    std::string next(const char* prompt, std::deque<std::string>& answers)
    {
        asked.emplace_back(prompt);
        if (answers.empty()) {
            ADD_FAILURE() << prompt << " asked without a scripted answer";
            return "NULL";
        }
        std::string answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

} // namespace zarva::test
