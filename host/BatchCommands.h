// The host's batch commands: filling a template, repairing into a fresh template, reading a store.
#pragma once

#include "data/MessageSeam.h"

#include <string>

namespace host {

// Where a document's data file comes from: `codeTables` when given, else "Const2013.dat" beside
// the template.
struct FillRequest {
    std::string templatePath;
    std::string xmlPath;
    std::string outPath;
    std::string codeTables;
    zarva::MessageSeam* screen = nullptr; // where messages show; standard error when null
};

struct RepairRequest {
    std::string oldPath;
    std::string templatePath;
    std::string outPath;
    std::string codeTables;
    zarva::MessageSeam* screen = nullptr;
};

// Both work on copies in a private folder and write only `outPath`, and that only when the
// proposal library raised no message; every failure is a std::runtime_error saying what went wrong.
// The template is filled with initDoc.
void fill(const FillRequest& request);
// GetRepairXML of the old document, then initDoc of a copy of the template with that XML.
void repair(const RepairRequest& request);

// The store XML of a document, as its label holds it.
std::string storeOf(const std::string& documentPath);

// The automation object's version text.
std::string version();

} // namespace host
