// A registry, a folder with the sample template and data file, and Zarva_Proposal registered there.
#pragma once

#include "platform/com/Dispatch.h"
#include "tests/com/TempRegistry.h"

#include <string>

namespace zarva::test {

// Calls the library's own DllRegisterServer or DllUnregisterServer, as the registration tool does.
com::HRESULT callRegistrationExport(const char* exportName);

// A fresh registry with Zarva_Proposal registered, and a folder for documents beside a copy of the
// sample data file.
class ZarvaFixture {
public:
    ZarvaFixture();
    ~ZarvaFixture();
    ZarvaFixture(const ZarvaFixture&) = delete;
    ZarvaFixture& operator=(const ZarvaFixture&) = delete;

    // A copy of the sample template (in `subfolder`, beside its own data file, when given), open.
    com::Dispatch openTemplateCopy(const std::string& name, const std::string& subfolder = {}) const;
    // A document that has no store label, so that every controller operation on it fails.
    com::Dispatch openBareDocument(const std::string& name) const;
    std::string file(const std::string& name) const { return (registry.folder() / name).string(); }

    com::test::TempRegistry registry;
};

std::string readFile(const std::string& path);

} // namespace zarva::test
