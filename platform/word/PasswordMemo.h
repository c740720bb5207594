// Remembers which stored protection hash a password last produced, so that lifting and restoring
// the protection with the same password does not spin the hash again.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace word {

// The password attributes of a w:documentProtection element.
struct StoredProtection {
    std::string salt;  // base64
    long spinCount = 0;
    int algorithmSid = 0;
    std::string hash;  // base64

    bool operator==(const StoredProtection&) const = default;
};

// Holds no password: only a digest keyed with random bytes of this process, so the memo neither
// reveals the password nor lets it be tested outside the process.
class PasswordMemo {
public:
    PasswordMemo() = default;
    ~PasswordMemo();
    PasswordMemo(const PasswordMemo&) = delete;
    PasswordMemo& operator=(const PasswordMemo&) = delete;

    // Records that the password, hashed as `stored` says, gives stored.hash. Call only after that
    // was computed or checked in full.
    void remember(const std::string& password, const StoredProtection& stored);
    // True only when the password is one that gave exactly `stored`, here or in another document of
    // this process (copies of one template share their stored hash); then it is remembered here.
    bool matches(const std::string& password, const StoredProtection& stored);
    // What the password last remembered here gave with that algorithm and spin count, for the same
    // password; other documents' salts are never offered.
    std::optional<StoredProtection> reusable(const std::string& password, int algorithmSid, long spinCount) const;

    using Digest = std::array<unsigned char, 32>;

private:
    bool isRemembered(const Digest& digest) const;

    Digest passwordDigest_{};
    std::optional<StoredProtection> stored_;
};

}  // namespace word
