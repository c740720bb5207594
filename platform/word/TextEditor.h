// Edits of the main text at character positions: run splitting, insertion points, replacement.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace word {

class EditableBody;

// A place between two nodes of the main part: insert before `before`, or append when it is null.
struct InsertionPoint {
    pugi::xml_node parent;
    pugi::xml_node before;
};

class TextEditor {
public:
    explicit TextEditor(EditableBody& body) : core_(body) {}

    // The place of position pos, splitting the run there so that pos is a run boundary. Uses the
    // current index; splitting at a later position first keeps an earlier position's nodes valid.
    InsertionPoint pointAt(long pos);

    // Replaces [start, end) by text and returns the new end. The new text takes the formatting of
    // `formatRun` when given, else of the first run in the range (or the run before an empty one).
    // "\r" or "\n" starts a paragraph, "\t" is a tab, "\v" a line break, "\f" a page break.
    // Throws WordError(BadArgument) for a range that cuts through a field, a table or a
    // section break, and for characters a document cannot hold.
    long replaceText(long start, long end, std::string_view text, pugi::xml_node formatRun = {});

    // The run whose formatting text written at [start, end) takes.
    pugi::xml_node formatSourceAt(long start, long end);

    // Appends the runs for text (one per paragraph piece) at the point; "\r" splits the paragraph.
    static void insertText(InsertionPoint point, const std::string& text, pugi::xml_node formatRun);
    // Moves what stands before the point into a new paragraph before the point's paragraph,
    // which keeps its section properties. Returns the new paragraph.
    static pugi::xml_node splitParagraph(InsertionPoint point);
    // Moves every child of `from` but its properties into `into`, before `before` (or at the end).
    static void moveParagraphContent(pugi::xml_node from, pugi::xml_node into, pugi::xml_node before);
    // The text with line ends made "\r"; throws for characters that a document cannot hold.
    static std::string normalized(std::string_view text);

private:
    long shrinkToKeptMarks(long start, long end);
    void checkReplaceable(long start, long end);
    EditableBody& core_;
};

}  // namespace word
