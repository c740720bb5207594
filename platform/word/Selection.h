// The document's selection: where typing goes, moved by GoTo and MoveRight, searched by Find.
#pragma once

#include <memory>
#include <string>

namespace word {

class DocumentCore;
class Range;

// The arguments of Find.Execute that change what a replace does.
struct FindOptions {
    std::string findText;
    bool matchCase = false;
    bool matchWholeWord = false;
    std::string replaceWith{};
    int replace = 0;  // 0 none (select the first match), 1 the first match, 2 every match
};

class Selection {
public:
    // What GoTo goes to, and which of them.
    static constexpr int kGoToBookmark = -1, kGoToSection = 0, kGoToPage = 1, kGoToTable = 2;
    static constexpr int kGoToAbsolute = 1, kGoToLast = -1, kGoToNext = 2, kGoToPrevious = 3;
    static constexpr int kReplaceNone = 0, kReplaceOne = 1, kReplaceAll = 2;
    static constexpr int kCharacter = 1;
    static constexpr int kMove = 0, kExtend = 1;

    explicit Selection(std::shared_ptr<DocumentCore> core);

    Range range() const;
    // Collapses the selection to the start of the target (a bookmark is selected whole).
    // Pages begin after page and section breaks, as far as the text alone tells.
    // Throws WordError(NotFound) when there is no such target.
    Range goTo(int what, int which, long count, const std::string& name = {});
    // Replaces the selection by the text and leaves the selection just after it.
    void typeText(const std::string& text);
    // Moves (or with kExtend widens) the selection by characters; returns how far it moved.
    long moveRight(int unit, long count, int extend);
    // Searches the selection's text; with a replace, writes the replacement over the matches
    // inside the selection, which then spans what it spanned. Returns whether anything matched.
    bool find(const FindOptions& options);

private:
    void set(long start, long end);
    std::shared_ptr<DocumentCore> core_;
};

}  // namespace word
