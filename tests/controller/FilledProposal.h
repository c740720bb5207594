// Fixture of the check-protection tests: a copy of the sample template filled with the sample
// proposal, its controller with scripted password prompts, and what the tests read back.
#pragma once

#include "controller/Protect.h"
#include "tests/controller/ProposalTemplate.h"
#include "tests/controller/ScriptedPasswordPrompts.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zarva::test {

class FilledProposal {
public:
    FilledProposal();

    // Writes into the document as the applicant would, outside the controller.
    void setField(const std::string& name, const std::string& value);
    void setCaption(const std::string& control, const std::string& caption);
    void setSectionProtected(int section, bool protect);

    // The trimmed attribute of the store the document holds now.
    std::string stored(const std::string& path) const;
    bool fieldEnabled(const std::string& name) const;
    bool sectionProtected(int section) const;
    // Whether the cursor stands in the form field.
    bool cursorIn(const std::string& field) const;
    long cursor() const;
    long sectionStart(int section) const;
    // The document's file as last saved.
    std::string savedBytes() const;
    // Check-protects with the password; the messages of it are forgotten.
    void checkProtect(const std::string& password);

    ProposalFolder folder;
    MessageRecorder messages;
    ScriptedPasswordPrompts prompts;
    std::string path;
    com::Dispatch document;
    std::unique_ptr<Protect> controller;
};

class FilledProposalTest : public ::testing::Test, public FilledProposal {};

// The text n times.
std::string repeated(const std::string& text, int n);

} // namespace zarva::test
