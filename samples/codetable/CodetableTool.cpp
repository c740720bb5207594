// Commands of the codetable tool over the writer, the reader and the look-ups.
#include "samples/codetable/CodetableTool.h"

#include "data/CodeLookup.h"
#include "data/CodeTables.h"
#include "data/EValidException.h"
#include "data/TFileOperation.h"
#include "samples/codetable/AtomicFile.h"
#include "samples/codetable/TableSources.h"

#include <optional>
#include <ostream>

namespace zarva {
namespace {

// Printed after every UsageError and never otherwise; lookup accepts --by only after KEY.
constexpr const char* kUsage =
    "usage: codetable build SOURCES_DIR -o FILE\n"
    "       codetable dump FILE TABLE\n"
    "       codetable lookup FILE TABLE KEY [--by code|name|type]\n"
    "       codetable search-org FILE TEXT\n";

// A command line that cannot be run; its message goes before the usage.
struct UsageError {
    std::string message;
};

// A command that ran and found nothing.
struct NothingFound {
    std::string message;
};

// Only one or two decimal digits reach std::stoi, so it cannot throw or overflow, and "7" and "07"
// both give 7; anything else becomes 0 and goes through the same isCodeTableNumber check as any
// number.
int tableArgument(const std::string& text)
{
    const bool digits = !text.empty() && text.size() <= 2 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    const int t = digits ? std::stoi(text) : 0;
    if (!isCodeTableNumber(t)) throw UsageError{"unknown table " + text + " (tables are 1 to 24)"};
    return t;
}

LookupKind kindArgument(const std::string& text)
{
    if (text == "code") return LookupKind::Code;
    if (text == "name") return LookupKind::Name;
    if (text == "type") return LookupKind::TypeCode;
    throw UsageError{"--by takes code, name or type, not " + text};
}

// The count includes the command, so dump passes 3 and a wrong line reports "dump takes 2
// arguments"; args[0] exists because runCommand rejects an empty line first.
void expectArgs(const std::vector<std::string>& args, std::size_t count)
{
    if (args.size() != count) throw UsageError{args[0] + " takes " + std::to_string(count - 1) + " arguments"};
}

std::string joined(const std::vector<std::string>& fields)
{
    std::string line;
    // Tabs go only between fields: {"a", "", "b"} gives "a\t\tb".
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "\t" : "") + fields[i];
    return line;
}

// Reads table t afresh from the file, whatever this process loaded before.
const CodeTable& loadedTable(const std::string& file, int t)
{
    codeTable(t).clear();
    TFileOperation().LoadTable(file, t);
    return codeTable(t);
}

void build(const std::vector<std::string>& args, std::ostream& out)
{
    if (args.size() != 4 || args[2] != "-o") throw UsageError{"build takes SOURCES_DIR -o FILE"};
    CodeTableWriter writer;
    // Every source is parsed before anything is written, so a SourceError from any table ends the
    // command with no write attempted.
    for (const TableSource& source : findTableSources(args[1])) readTableSource(source, writer);
    writeFileAtomically(args[3], writer.image());
    std::size_t records = 0;
    // The record total covers all 24 tables, with empty ones adding 0.
    for (int t = 1; t <= kCodeTableCount; ++t) records += writer.recordCount(t);
    out << "wrote " << args[3] << ": 24 tables, " << records << " records\n";
}

void dump(const std::vector<std::string>& args, std::ostream& out)
{
    expectArgs(args, 3);
    const int t = tableArgument(args[2]);
    const CodeTable& table = loadedTable(args[1], t);
    const TableLayout& layout = table.layout();
    // Header example "# 3 name, 5 records: a\tb": the first field name follows a space and the
    // rest follow tabs, as the record lines below use tabs.
    out << "# " << t << " " << layout.name << ", " << table.size() << " records:";
    for (std::size_t f = 0; f < layout.fields.size(); ++f) out << (f ? "\t" : " ") << layout.fields[f].name;
    out << "\n";
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t f = 0; f < layout.fields.size(); ++f) out << (f ? "\t" : "") << table.field(i, f);
        out << "\n";
    }
}

void lookup(const std::vector<std::string>& args, std::ostream& out)
{
    // Only two shapes pass: FILE TABLE KEY, or the same followed by "--by" and a kind.
    if (args.size() != 4 && !(args.size() == 6 && args[4] == "--by"))
        throw UsageError{"lookup takes FILE TABLE KEY [--by code|name|type]"};
    const int t = tableArgument(args[2]);
    // The kind is parsed before the file is loaded, so a bad --by value gives status 2 without
    // reading the file.
    const LookupKind kind = args.size() == 6 ? kindArgument(args[5]) : LookupKind::Code;
    const CodeTable& table = loadedTable(args[1], t);
    std::vector<std::string> fields;
    // The record count in the message lets an empty table be told apart from an absent key.
    if (!LookupCode(t, fields, args[3], kind))
        throw NothingFound{"no record of table " + std::to_string(t) + " (" + table.layout().name + ", " +
                           std::to_string(table.size()) + " records) answers " + args[3] +
                           " (tables 11, 12, 15, 16, 17 and 20 answer no look-up)"};
    out << joined(fields) << "\n";
}

void searchOrganizations(const std::vector<std::string>& args, std::ostream& out)
{
    expectArgs(args, 3);
    loadedTable(args[1], ctOrganization);
    const std::vector<std::string> items = SearchOrganizations(args[2]);
    // An empty result goes to err as NothingFound with status 1, and nothing is written to out.
    if (items.empty()) throw NothingFound{"no organisation holds " + args[2]};
    for (const std::string& item : items) out << item << "\n";
}

void runCommand(const std::vector<std::string>& args, std::ostream& out)
{
    if (args.empty()) throw UsageError{"no command"};
    const std::string& command = args[0];
    if (command == "build") return build(args, out);
    if (command == "dump") return dump(args, out);
    if (command == "lookup") return lookup(args, out);
    if (command == "search-org") return searchOrganizations(args, out);
    throw UsageError{"unknown command " + command};
}

} // namespace

int runCodetable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // UsageError and NothingFound are plain structs outside std::exception, so they need their own
    // handlers; SourceError and FieldError are runtime_errors and reach the last handler, which
    // prints their message alone.
    try {
        runCommand(args, out);
        return 0;
    } catch (const UsageError& e) {
        err << "codetable: " << e.message << "\n" << kUsage;
        return 2;
    } catch (const NothingFound& e) {
        err << "codetable: " << e.message << "\n";
        return 1;
    } catch (const EValidException& e) {
        // EValidException is the one failure reported with its code as well as its text.
        err << "codetable: " << e.what() << " (code " << e.code() << ")\n";
        return 1;
    } catch (const std::exception& e) {
        err << "codetable: " << e.what() << "\n";
        return 1;
    }
}

} // namespace zarva
