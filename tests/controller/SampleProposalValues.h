// The sample proposal's values as the fill must leave them in the document, for every template.
#pragma once

#include "platform/com/Dispatch.h"

#include <string>
#include <vector>

namespace zarva::test {

enum class Place { Bookmark, FormField, Caption };

struct Expected {
    Place place;
    std::string name;
    std::string text;
};

struct Cell {
    std::string table; // the bookmark whose first table is meant
    int row;
    int column;
    std::string text;
};

// Every bookmark, form field and label the fill writes from the sample proposal.
const std::vector<Expected>& sampleValues();
// Member 3 and member 10 across both member tables.
const std::vector<Cell>& sampleCells();

std::string actual(const com::Dispatch& document, const Expected& expected);

// Checks every value and cell of the sample proposal in the document.
void expectSampleProposal(const com::Dispatch& document);

} // namespace zarva::test
