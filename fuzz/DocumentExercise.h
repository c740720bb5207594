// Walks every index of a document the way the dialogs and the checks do, then saves and reopens it.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

inline void readIndexes(const word::WordDocument& document)
{
    for (long i = 1; i <= document.formFieldCount(); ++i) {
        const word::FormField field = document.formField(i);
        document.formField(field.name());
        field.result();
        field.enabled();
        field.range().text();
    }
    for (long i = 1; i <= document.sectionCount(); ++i) {
        document.section(i).protectedForForms();
        document.section(i).range().text();
    }
    for (long i = 1; i <= document.tableCount(); ++i) {
        const word::Table table = document.table(i);
        for (long row = 1; row <= table.rowCount(); ++row)
            for (long column = 1; column <= table.columnCount(row); ++column) table.cell(row, column).range().text();
    }
    for (long i = 1; i <= document.shapeCount(); ++i) {
        document.shape(i).name();
        document.shape(i).text();
    }
    for (long i = 1; i <= document.inlineShapeCount(); ++i) document.inlineShape(i);
    document.bookmarkCount();
    if (document.bookmarkExists("Title")) document.bookmark("Title").range().text();
    if (document.hasControl("Label1")) document.control("Label1").caption();
    document.protectionType();
}

// Any failure must be a WordError; a document that opened must save and read back to the same text.
inline void exercise(word::WordDocument document)
{
    static const std::string path = "/tmp/docx_fuzz." + std::to_string(::getpid()) + ".docx";
    std::string text;
    try {
        text = document.content().text();
        const long end = document.content().end();
        document.range(std::min(end, 3L), std::min(end, 40L)).text();
        readIndexes(document);
        document.saveAs(path);
    } catch (const word::WordError&) {
        return;
    }
    const word::WordDocument reread = word::WordDocument::open(path);
    if (reread.content().text() != text) std::abort();
    std::remove(path.c_str());
}

}  // namespace fuzzing
