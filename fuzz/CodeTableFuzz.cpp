// Fuzzes the data file reader: any bytes load every table or are refused, and the look-ups run on what loaded.
#include "data/CodeLookup.h"
#include "data/CodeTables.h"
#include "data/EValidException.h"
#include "data/TFileOperation.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace zarva;

// The process id in the name keeps fuzzing processes that run side by side from writing the same
// file.
std::string dataFilePath()
{
    return "/tmp/code_table_fuzz." + std::to_string(::getpid()) + ".dat";
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    // An empty input still creates an empty file, which the loader must either accept or refuse.
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

void lookUpEverything()
{
    std::vector<std::string> fields;
    // Table numbers run from 0 to one past kCodeTableCount, so the look-ups also get numbers that
    // isCodeTableNumber may refuse.
    for (int t = 0; t <= kCodeTableCount + 1; ++t) {
        for (const LookupKind kind : {LookupKind::Code, LookupKind::Name, LookupKind::TypeCode}) {
            LookupCode(t, fields, "1", kind);
            LookupCode(t, fields, " a ", kind);
        }
        // Only numbers that isCodeTableNumber accepts reach codeTable().
        if (!isCodeTableNumber(t)) continue;
        const CodeTable& table = codeTable(t);
        // The first record's own fields must find it again.
        if (table.size() > 0 && !table.layout().fields.empty()) {
            LookupCode(t, fields, table.field(0, 0), LookupKind::Code);
            // The second field is looked up by name only when the layout has at least two fields.
            if (table.layout().fields.size() > 1) LookupCode(t, fields, table.field(0, 1), LookupKind::Name);
        }
    }
    SearchOrganizations("");
    SearchOrganizations("1");
    OrganizationRecord record;
    GetOrganizationRecord("1", record);
    SearchDisciplines("1", true);
    SearchDisciplines("A", false);
    SubGrantTypes("");
    SubGrantTypes("1");
    GrantNotes("");
    GrantNotes("1");
    SearchLabs("", "");
    SearchLabs("1", "A");
    IsDisciplineCode("1");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = dataFilePath();
    writeFile(path, data, size);
    // The reset drops the tables loaded from the previous input, so each input is judged on its
    // own bytes.
    resetCodeTables();
    TFileOperation file;
    for (int t = 0; t <= kCodeTableCount + 1; ++t) {
        try {
            // Only EValidException counts as a refusal; any other exception escapes and ends the
            // run as a failure.
            file.LoadTable(path, t);
        } catch (const EValidException&) {
        }
    }
    // The look-ups run even when every load was refused, on whatever tables are present.
    lookUpEverything();
    return 0;
}
