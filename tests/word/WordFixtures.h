// Shared fixtures of the word-layer tests: a temporary folder and a small proposal-like document.
#pragma once

#include "platform/word/DocumentBuilder.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace word::test {

using TempFolder = zarva::test::TempFolder;

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Section 1 (protected): a title, two bookmarks, two form fields, a 2 × 3 table and two
// controls; section 2 (not protected): a free bookmark and a floating text box.
inline DocumentBuilder sampleBuilder() {
    DocumentBuilder b;
    b.paragraph().text("Title", {.bold = true, .size = 16});
    b.paragraph().text("A: ").bookmark("bmkA", "alpha", {.italic = true}).text(" B: ").bookmark("bmkB", "beta");
    b.paragraph().text("Name: ").formField({.name = "ffdName", .result = "Ann"});
    b.paragraph().text("Fixed: ").formField({.name = "ffdOff", .enabled = false, .highlight = 8});
    b.beginTable(2, 3);
    b.cell(1, 1).text("r1c1").cell(2, 3).text("r2c3");
    b.endTable();
    b.paragraph().control({.name = "lblPrj_XML", .caption = "[@@KQRF][@@KQRF]"});
    b.control({.name = "CmdProtecBB", .caption = "Check", .width = 75, .height = 18.75, .backColor = 0x00FF00,
               .button = true});
    b.endSection(true);
    b.paragraph().text("Free: ").bookmark("bmkFree", "open");
    b.paragraph().floatingTextBox({.name = "tip", .text = "Tip text", .visible = false});
    b.lastSectionProtected(false);
    return b;
}

}  // namespace word::test
