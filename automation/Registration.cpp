// What registering Zarva_Proposal writes under the class registry's root, and removing it again.
#include "automation/Registration.h"

#include "automation/ITDocument.h"
#include "automation/ZarvaTypeLibrary.h"
#include "platform/com/TypeLibRegistry.h"

namespace zarva {

namespace {

// The class key is "CLSID\" followed by the text form of TDocument's CLSID from guidToString;
// registering and unregistering both build it here, so they always name the same key.
std::string classKey() { return "CLSID\\" + com::guidToString(kTDocumentClsid); }

} // namespace

void registerZarvaProposal(com::RegistryKey& root, const std::string& libraryPath)
{
    const com::TypeLibrary& library = zarvaTypeLibrary();
    const std::string description(kTDocumentDescription);
    const std::string progId(kTDocumentProgId);
    // The type library is written before the class keys, with the module's own path, so the
    // TypeLib subkey written below points at a library that is already registered.
    com::writeTypeLib(root, library, libraryPath);

    com::RegistryKey& cls = root.create(classKey());
    cls.setDefaultValue(description);
    com::RegistryKey& server = cls.create("InprocServer32");
    server.setDefaultValue(libraryPath);
    // InprocServer32 names the module path, and the class is declared for apartment threading.
    server.setValue("ThreadingModel", "Apartment");
    cls.create("ProgID").setDefaultValue(progId);
    // Version and TypeLib are taken from the library object itself, so they match what
    // writeTypeLib just registered.
    cls.create("Version").setDefaultValue(library.version());
    cls.create("TypeLib").setDefaultValue(com::guidToString(library.libid));

    com::RegistryKey& prog = root.create(progId);
    prog.setDefaultValue(description);
    prog.create("Clsid").setDefaultValue(com::guidToString(kTDocumentClsid));
}

void unregisterZarvaProposal(com::RegistryKey& root)
{
    const com::TypeLibrary& library = zarvaTypeLibrary();
    // The same three things are removed: the class key, the ProgID key, and the type library under
    // its LIBID and the major and minor version it was written with.
    root.erase(classKey());
    root.erase(kTDocumentProgId);
    com::eraseTypeLib(root, library.libid, library.major, library.minor);
}

} // namespace zarva
