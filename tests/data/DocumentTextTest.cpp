// The clean-up of texts read from bookmarks and form fields.
#include "data/DocumentText.h"

#include <gtest/gtest.h>

namespace zarva {
namespace {

TEST(DocumentTextTest, CleansWhatTheDocumentHolds)
{
    struct Case {
        const char* read;
        const char* bookmark;
        const char* formField;
    } const cases[] = {
        {"\u2002\u2002\u2002\u2002\u2002", "", ""},
        {"??abc??", "abc", "abc"},
        {"  冰川 \r", "冰川", "冰川"},
        {"\u3000冰川\u3000", "\u3000冰川\u3000", "冰川"},
        {"\U0001F6005", "5", "5"}, // no GBK form: the character reads as "?"
        {"5\U0001F600", "5", "5"},
        {"", "", ""},
        {"a\U0001F600b", "a?b", "a?b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cleanBookmarkText(c.read), c.bookmark) << c.read;
        EXPECT_EQ(cleanFormFieldText(c.read), c.formField) << c.read;
    }
}

} // namespace
} // namespace zarva
