// Remembers which stored protection hash a password last produced, so that lifting and restoring
// the protection with the same password does not spin the hash again.
#include "platform/word/PasswordMemo.h"

#include "platform/word/WordError.h"

#include <deque>
#include <mutex>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace word {

namespace {

using Digest = PasswordMemo::Digest;

// One random HMAC key per process, made on first use. Static initialisation runs once even with
// concurrent callers, and if RAND_bytes throws, the next call tries again. Digests therefore
// compare equal only within one process run.
const Digest& processKey() {
    static const Digest key = [] {
        Digest bytes{};
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
            throw WordError(WordError::Kind::BadArgument, "no random bytes for the password memo");
        return bytes;
    }();
    return key;
}

// Cleared from memory when it goes out of scope.
struct PasswordDigest {
    // HMAC-SHA256 of the password's bytes under the process key; unless the result fills all 32
    // bytes of value, the constructor throws.
    explicit PasswordDigest(const std::string& password) {
        unsigned int length = 0;
        if (!HMAC(EVP_sha256(), processKey().data(), static_cast<int>(processKey().size()),
                  reinterpret_cast<const unsigned char*>(password.data()), password.size(), value.data(), &length) ||
            length != value.size())
            throw WordError(WordError::Kind::BadArgument, "the password digest could not be computed");
    }
    // OPENSSL_cleanse wipes the digest in a way the compiler may not remove as a dead store.
    ~PasswordDigest() { OPENSSL_cleanse(value.data(), value.size()); }
    PasswordDigest(const PasswordDigest&) = delete;
    PasswordDigest& operator=(const PasswordDigest&) = delete;

    Digest value{};
};

// Compares all 32 bytes in a time that does not depend on where they differ.
bool same(const Digest& a, const Digest& b) { return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0; }

// The verifications of every document of the process, the newest last; a few suffice for the
// templates and proposals open at one time.
class VerifiedHashes {
public:
    // When the list is full the oldest entry is dropped first, so at most 16 entries are kept; the
    // same pair added twice takes two entries.
    void add(const Digest& digest, const StoredProtection& stored) {
        std::lock_guard lock(mutex_);
        if (entries_.size() == kCapacity) entries_.pop_front();
        entries_.push_back({digest, stored});
    }
    // Both the stored attributes and the digest must match within one entry, so a digest verified
    // for another salt or hash does not count.
    bool contains(const Digest& digest, const StoredProtection& stored) {
        std::lock_guard lock(mutex_);
        for (const Entry& entry : entries_)
            if (entry.stored == stored && same(entry.digest, digest)) return true;
        return false;
    }

private:
    static constexpr std::size_t kCapacity = 16;
    struct Entry {
        Digest digest;
        StoredProtection stored;
    };
    std::mutex mutex_;
    std::deque<Entry> entries_;
};

VerifiedHashes& verifiedHashes() {
    static VerifiedHashes hashes;
    return hashes;
}

}  // namespace

// Wipes the remembered digest when the memo is destroyed.
PasswordMemo::~PasswordMemo() { OPENSSL_cleanse(passwordDigest_.data(), passwordDigest_.size()); }

bool PasswordMemo::isRemembered(const Digest& digest) const { return stored_ && same(digest, passwordDigest_); }

// Sets this memo's pair and also publishes it process-wide, so matches in other documents can find
// it.
void PasswordMemo::remember(const std::string& password, const StoredProtection& stored) {
    PasswordDigest digest(password);
    passwordDigest_ = digest.value;
    stored_ = stored;
    verifiedHashes().add(digest.value, stored);
}

bool PasswordMemo::matches(const std::string& password, const StoredProtection& stored) {
    // A protection without a hash never matches, and no digest is computed for it.
    if (stored.hash.empty()) return false;
    PasswordDigest digest(password);
    // This memo's own pair is tried first; the shared list is searched under its lock only when
    // that fails.
    if (isRemembered(digest.value) && *stored_ == stored) return true;
    if (!verifiedHashes().contains(digest.value, stored)) return false;
    // A hit from another document becomes this memo's pair, so reusable can offer it later.
    passwordDigest_ = digest.value;
    stored_ = stored;
    return true;
}

std::optional<StoredProtection> PasswordMemo::reusable(const std::string& password, int algorithmSid,
                                                       long spinCount) const {
    // Algorithm and spin count are compared before the HMAC, so a mismatch costs no hashing.
    if (!stored_ || stored_->algorithmSid != algorithmSid || stored_->spinCount != spinCount) return std::nullopt;
    PasswordDigest digest(password);
    return isRemembered(digest.value) ? stored_ : std::nullopt;
}

}  // namespace word
