/*
 * Round-trips bookmark values through the pending list. AddBookmarkValue writes name, "[@N@]",
 * value and a closing "[@V@]" as one line. pendingBookmarkValues reads the pairs back, including
 * values that contain the markers or a newline.
 */
#include "data/Document.h"
#include "data/PendingBookmarks.h"

#include <gtest/gtest.h>

using namespace zarva;

TEST(PendingBookmarksTest, LinesGiveBackNameAndValue)
{
    std::vector<std::string> list;
    const Document document;
    document.AddBookmarkValue(list, "bmkPrj_Title", "abc");
    document.AddBookmarkValue(list, "bmkPrj_Empty", "");
    document.AddBookmarkValue(list, "bmkPrj_Hostile", "a[@V@]b[@N@]c\n[@V@]");
    EXPECT_EQ(list.front(), "bmkPrj_Title[@N@]abc[@V@]");
    EXPECT_EQ(pendingBookmarkValues(list), (std::vector<BookmarkValue>{{"bmkPrj_Title", "abc"},
                                                                       {"bmkPrj_Empty", ""},
                                                                       {"bmkPrj_Hostile", "a[@V@]b[@N@]c\n[@V@]"}}));
}

TEST(PendingBookmarksTest, LinesNotMadeByTheListAreReadSafely)
{
    // Lines without "[@N@]" are dropped. The name ends at the first "[@N@]", so a "[@V@]" before
    // it stays in the name, and a value with no closing "[@V@]" is taken whole.
    const std::vector<std::string> lines = {"no marker at all", "open[@N@]rest", "odd[@V@]x[@N@]y", ""};
    EXPECT_EQ(pendingBookmarkValues(lines), (std::vector<BookmarkValue>{{"open", "rest"}, {"odd[@V@]x", "y"}}));
}
