// The protection hash against vectors made by other word processors.
#include "platform/word/PasswordHash.h"

#include <gtest/gtest.h>

namespace word {
namespace {

// A case holds the password, its expected legacy key as eight hex digits, a base64 salt and the
// expected base64 hash.
struct HashCase {
    const char* password;
    const char* keyText;
    const char* salt;
    const char* hash;
};

TEST(PasswordHashTest, MatchesKnownVectors) {
    const HashCase cases[] = {
        {"johnjohn", "0B86EF19", "pH1TDVHSfGBxkd3Q88UNhQ==",
         "pVjR9ktO9vlxijXcMPlH+4PLwD4Xwy1aqbNQOFmWaSpvBjipNh//T8S3nBhq6HRoRVfWL6s/+NdUCPTxUr0vZw=="},
        {"secret", "A7DA4D01", "AAECAwQFBgcICQoLDA0ODw==",
         "rSNbyB6bt1s14eCDelfKSTV7oguik9hy0tmWKh3vjeTffYh2rqyHU1+mzuESeG4tTEDxXx4Nw11Fkc6j0Edc/A=="},
    };
    for (const HashCase& c : cases) {
        SCOPED_TRACE(c.password);
        // The legacy key is checked as hex text, and the hash with the given salt and 100000
        // spins.
        EXPECT_EQ(legacyKeyText(legacyPasswordKey(c.password)), c.keyText);
        EXPECT_EQ(protectionHash(c.password, c.salt, 100000), c.hash);
    }
}

TEST(PasswordHashTest, KeyEdgeCases) {
    // An empty password gives the key 0.
    EXPECT_EQ(legacyPasswordKey(""), 0u);
    EXPECT_EQ(legacyKeyText(legacyPasswordKey("24209903")), "07EE224F");
    // Only the first 15 characters count.
    EXPECT_EQ(legacyPasswordKey("abcdefghijklmnoXYZ"), legacyPasswordKey("abcdefghijklmno"));
}

// Two fresh salts must differ; 16 bytes encode as 24 base64 characters, including two padding
// characters.
TEST(PasswordHashTest, SaltsAreFreshAndSixteenBytes) {
    std::string a = randomSaltBase64(), b = randomSaltBase64();
    EXPECT_EQ(a.size(), 24u);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace word
