// A registry, a folder with the sample template and data file, and Zarva_Proposal registered there.
#include "tests/automation/ZarvaFixture.h"

#include "platform/com/Activation.h"
#include "platform/com/ServerExports.h"
#include "platform/word/DocumentBuilder.h"
#include "platform/word/dispatch/DocumentDispatch.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace zarva::test {

com::HRESULT callRegistrationExport(const char* exportName)
{
    // RTLD_NOW resolves every symbol at load time, so a missing dependency fails here with the
    // loader's text rather than later inside the export.
    void* handle = ::dlopen(ZARVA_PROPOSAL_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw std::runtime_error(::dlerror());
    auto entry = reinterpret_cast<com::DllRegisterServerFunction>(::dlsym(handle, exportName));
    // A missing export counts as E_FAIL rather than being called through a null pointer; the
    // handle is closed either way.
    const com::HRESULT hr = entry == nullptr ? com::E_FAIL : entry();
    ::dlclose(handle);
    return hr;
}

ZarvaFixture::ZarvaFixture()
{
    if (com::FAILED(callRegistrationExport("DllRegisterServer")))
        throw std::runtime_error("Zarva_Proposal did not register");
    // Registration comes first so that createObject can find the ProgID, and the data file goes
    // into the registry folder, where the tests expect the controller to find Const2013.dat.
    fs::copy_file(SAMPLE_DATA_FILE, registry.folder() / "Const2013.dat");
}

ZarvaFixture::~ZarvaFixture() { com::CoFreeUnusedLibraries(); }

com::Dispatch ZarvaFixture::openTemplateCopy(const std::string& name, const std::string& subfolder) const
{
    fs::path folder = registry.folder();
    if (!subfolder.empty()) {
        folder /= subfolder;
        // overwrite_existing lets several copies share one subfolder's data file; the template
        // copy below has no such option, so each name must be new within a fixture.
        fs::create_directories(folder);
        fs::copy_file(SAMPLE_DATA_FILE, folder / "Const2013.dat", fs::copy_options::overwrite_existing);
    }
    const fs::path path = folder / name;
    fs::copy_file(SAMPLE_TEMPLATE, path);
    return com::Dispatch(word::dispatch::openDocumentDispatch(path.string()));
}

com::Dispatch ZarvaFixture::openBareDocument(const std::string& name) const
{
    const std::string path = file(name);
    // The document holds one paragraph and nothing else, so it has none of the template's named
    // items.
    word::DocumentBuilder().paragraph().text("没有存储标签").save(path);
    return com::Dispatch(word::dispatch::openDocumentDispatch(path));
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace zarva::test
