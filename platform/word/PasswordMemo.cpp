// Remembers which stored protection hash a password last produced, so that lifting and restoring
// the protection with the same password does not spin the hash again.
#include "platform/word/PasswordMemo.h"

#include "platform/word/WordError.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace word {

PasswordMemo::PasswordMemo() {
    if (RAND_bytes(key_.data(), static_cast<int>(key_.size())) != 1)
        throw WordError(WordError::Kind::BadArgument, "no random bytes for the password memo");
}

PasswordMemo::~PasswordMemo() {
    OPENSSL_cleanse(key_.data(), key_.size());
    OPENSSL_cleanse(passwordDigest_.data(), passwordDigest_.size());
}

PasswordMemo::Digest PasswordMemo::digestOf(const std::string& password) const {
    Digest digest{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
              reinterpret_cast<const unsigned char*>(password.data()), password.size(), digest.data(), &length) ||
        length != digest.size())
        throw WordError(WordError::Kind::BadArgument, "the password digest could not be computed");
    return digest;
}

bool PasswordMemo::isRemembered(const std::string& password) const {
    if (!stored_) return false;
    Digest digest = digestOf(password);
    bool same = CRYPTO_memcmp(digest.data(), passwordDigest_.data(), digest.size()) == 0;
    OPENSSL_cleanse(digest.data(), digest.size());
    return same;
}

void PasswordMemo::remember(const std::string& password, const StoredProtection& stored) {
    passwordDigest_ = digestOf(password);
    stored_ = stored;
}

bool PasswordMemo::matches(const std::string& password, const StoredProtection& stored) const {
    return stored_ && *stored_ == stored && !stored.hash.empty() && isRemembered(password);
}

std::optional<StoredProtection> PasswordMemo::reusable(const std::string& password, int algorithmSid,
                                                       long spinCount) const {
    if (!stored_ || stored_->algorithmSid != algorithmSid || stored_->spinCount != spinCount ||
        !isRemembered(password))
        return std::nullopt;
    return stored_;
}

}  // namespace word
