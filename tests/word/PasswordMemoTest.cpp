// The password memo: it answers yes only for a remembered password and exactly its stored hash.
#include "platform/word/PasswordMemo.h"

#include <gtest/gtest.h>

namespace word {
namespace {

// Verifications are shared by the whole process, so every test uses stored values of its own.
StoredProtection storedOf(const std::string& salt) {
    return {salt, 100000, 14, "rSNbyB6bt1s14eCDelfKSTV7oguik9hy0tmWKh3v=="};
}

TEST(PasswordMemoTest, AnswersOnlyForTheRememberedPasswordAndHash) {
    const StoredProtection stored = storedOf("AAECAwQFBgcICQoLDA0ODw==");
    PasswordMemo memo;
    EXPECT_FALSE(memo.matches("secret", stored));
    EXPECT_FALSE(memo.reusable("secret", 14, 100000));
    memo.remember("secret", stored);
    EXPECT_TRUE(memo.matches("secret", stored));

    const char* const otherPasswords[] = {"", "Secret", "secret ", "secre", "secretsecret", "s\xC3\xA9" "cret"};
    for (const char* password : otherPasswords) {
        SCOPED_TRACE(password);
        EXPECT_FALSE(memo.matches(password, stored));
        EXPECT_FALSE(memo.reusable(password, 14, 100000));
    }

    StoredProtection changed[] = {stored, stored, stored, stored, stored};
    changed[0].salt = "AAECAwQFBgcICQoLDA0OEA==";
    changed[1].spinCount = 99999;
    changed[2].algorithmSid = 12;
    changed[3].hash = "pVjR9ktO9vlxijXcMPlH+4PLwD4Xwy1a==";
    changed[4].hash.clear();
    for (const StoredProtection& other : changed) {
        SCOPED_TRACE(other.salt + " " + other.hash);
        EXPECT_FALSE(memo.matches("secret", other));
    }
}

TEST(PasswordMemoTest, OffersItsOwnProtectionForReuseAndSharesOnlyVerifications) {
    const StoredProtection stored = storedOf("EBESExQVFhcYGRobHB0eHw==");
    PasswordMemo memo;
    memo.remember("secret", stored);
    EXPECT_EQ(memo.reusable("secret", 14, 100000), stored);
    EXPECT_FALSE(memo.reusable("secret", 14, 50000));
    EXPECT_FALSE(memo.reusable("secret", 4, 100000));

    // Another document offers no salt it has not stored itself; once it holds a copy of the same
    // protection, the check is cheap and the protection is its own to keep.
    PasswordMemo otherDocument;
    EXPECT_FALSE(otherDocument.reusable("secret", 14, 100000));
    EXPECT_FALSE(otherDocument.matches("other", stored));
    EXPECT_TRUE(otherDocument.matches("secret", stored));
    EXPECT_EQ(otherDocument.reusable("secret", 14, 100000), stored);

    const StoredProtection later = storedOf("ICEiIyQlJicoKSorLC0uLw==");
    memo.remember("other", later);  // a later password replaces the earlier one here
    EXPECT_FALSE(memo.reusable("secret", 14, 100000));
    EXPECT_EQ(memo.reusable("other", 14, 100000), later);
}

}  // namespace
}  // namespace word
