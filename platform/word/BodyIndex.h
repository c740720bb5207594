// The main text flattened into character positions, with every named or numbered item indexed.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

namespace word {

// What a stretch of positions is. Positions count as the word processor counts them: a UTF-16
// unit per character, one per tab, break, field character, inline object and paragraph mark
// (the last paragraph of a cell ends in the cell mark), one per row end.
enum class AtomKind { Text, Symbol, ParagraphMark, RowEnd, FieldChar, FieldCode, InlineObject };

struct Atom {
    AtomKind kind;
    pugi::xml_node node;  // w:t, w:tab …, w:fldChar, w:instrText, w:drawing; w:p for a mark; w:tr for a row end
    long start;
    long length;
    const char* symbol;  // the text of a non-Text atom
};

struct BookmarkEntry {
    std::string name;
    pugi::xml_node startNode, endNode;
    long start = 0, end = 0;
};

struct FieldEntry {
    pugi::xml_node beginChar, separateChar, endChar;  // the w:fldChar elements
    pugi::xml_node formData;                          // w:ffData of a legacy form field
    std::string name;
    long start = 0, resultStart = 0, resultEnd = 0, end = 0;
    bool closed = false;
};

struct CellEntry {
    pugi::xml_node node;
    long start = 0, end = 0;
};

struct TableEntry {
    pugi::xml_node node;
    int depth = 0;
    long start = 0, end = 0;
    std::vector<std::vector<CellEntry>> rows;
};

struct SectionEntry {
    pugi::xml_node properties;  // w:sectPr; null for a body without final properties
    long start = 0, end = 0;
};

struct DrawingEntry {
    pugi::xml_node frame;  // wp:inline or wp:anchor; for a legacy object the w:object / w:pict
    pugi::xml_node docPr;
    long position = 0;
    bool isInline = true;
};

struct BodyIndex {
    explicit BodyIndex(pugi::xml_node body);

    long length = 0;
    std::vector<Atom> atoms;
    std::vector<BookmarkEntry> bookmarks;
    std::vector<FieldEntry> fields;
    std::vector<std::size_t> formFields;  // into fields, document order
    std::vector<TableEntry> tables;       // every table, document order
    std::vector<std::size_t> topTables;   // into tables
    std::vector<SectionEntry> sections;
    std::vector<DrawingEntry> drawings;
    std::vector<std::size_t> inlineShapes, floatingShapes;  // into drawings
    long maxBookmarkId = -1;
    long maxDrawingId = 0;

    std::unordered_map<std::string, std::size_t> bookmarkByName, formFieldByName, controlByName;
    std::unordered_map<const void*, std::size_t> fieldByNode, tableByNode, drawingByNode;

    // Index of the atom covering pos, or atoms.size() when pos is the end of the text.
    std::size_t atomAt(long pos) const;
    std::string text(long start, long end) const;
    // Whether the section holding pos is protected for forms (w:formProt, true when absent).
    bool sectionProtectedAt(long pos) const;
    const SectionEntry* sectionAt(long pos) const;
};

}  // namespace word
