// The password memo: it answers yes only for the remembered password and exactly its stored hash.
#include "platform/word/PasswordMemo.h"

#include <gtest/gtest.h>

namespace word {
namespace {

const StoredProtection kStored{"AAECAwQFBgcICQoLDA0ODw==", 100000, 14, "rSNbyB6bt1s14eCDelfKSTV7oguik9hy0tmWKh3v=="};

TEST(PasswordMemoTest, AnswersOnlyForTheRememberedPasswordAndHash) {
    PasswordMemo memo;
    EXPECT_FALSE(memo.matches("secret", kStored));
    EXPECT_FALSE(memo.reusable("secret", 14, 100000));
    memo.remember("secret", kStored);
    EXPECT_TRUE(memo.matches("secret", kStored));

    const char* const otherPasswords[] = {"", "Secret", "secret ", "secre", "secretsecret", "s\xC3\xA9" "cret"};
    for (const char* password : otherPasswords) {
        SCOPED_TRACE(password);
        EXPECT_FALSE(memo.matches(password, kStored));
        EXPECT_FALSE(memo.reusable(password, 14, 100000));
    }

    StoredProtection changed[] = {kStored, kStored, kStored, kStored, kStored};
    changed[0].salt = "AAECAwQFBgcICQoLDA0OEA==";
    changed[1].spinCount = 99999;
    changed[2].algorithmSid = 12;
    changed[3].hash = "pVjR9ktO9vlxijXcMPlH+4PLwD4Xwy1a==";
    changed[4].hash.clear();
    for (const StoredProtection& stored : changed) {
        SCOPED_TRACE(stored.salt + " " + stored.hash);
        EXPECT_FALSE(memo.matches("secret", stored));
    }
}

TEST(PasswordMemoTest, OffersTheRememberedProtectionOnlyForItsAlgorithm) {
    PasswordMemo memo;
    memo.remember("secret", kStored);
    EXPECT_EQ(memo.reusable("secret", 14, 100000), kStored);
    EXPECT_FALSE(memo.reusable("secret", 14, 50000));
    EXPECT_FALSE(memo.reusable("secret", 4, 100000));

    memo.remember("other", kStored);  // a later password replaces the earlier one
    EXPECT_FALSE(memo.matches("secret", kStored));
    EXPECT_TRUE(memo.matches("other", kStored));
}

}  // namespace
}  // namespace word
