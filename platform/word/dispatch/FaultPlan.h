// FaultPlan, which calls through fault-injecting proxies fail, and the record of every call made.
#pragma once

#include "platform/com/HResult.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace word::dispatch {

class FaultPlan {
public:
    // A late-bound caller cannot tell a method from a property get, so both are a Call.
    enum class Kind { Any, Call, Put };

    struct Rule {
        std::string member;           // compared ignoring case
        Kind kind = Kind::Any;
        std::size_t occurrence = 1;   // the n-th matching call (1-based) fails...
        bool andAfter = false;        // ...and, with this, every matching call after it
        com::HRESULT hr = com::E_FAIL;
        std::string message = "injected failure";
    };

    struct Call {
        std::string member;           // as the caller spelt it
        Kind kind;
        std::size_t occurrence;       // the n-th call of this member and kind
    };

    void add(Rule rule);
    // A rule that fails exactly this recorded call when the same calls are made again.
    static Rule failing(const Call& call, com::HRESULT hr = com::E_FAIL, std::string message = "injected failure");

    // Records the call and returns the rule that makes it fail, if any (the first that fires).
    std::optional<Rule> onCall(std::string_view member, Kind kind);

    const std::vector<Call>& calls() const { return calls_; }
    // Calls of the member (ignoring case) of any kind so far.
    std::size_t count(std::string_view member) const;
    // Forgets the calls and restarts every rule's count.
    void restart();

private:
    struct Armed {
        Rule rule;
        std::size_t matched = 0;
    };
    std::vector<Armed> rules_;
    std::vector<Call> calls_;
    std::map<std::pair<std::string, Kind>, std::size_t> seen_;  // calls by folded member and kind
};

}  // namespace word::dispatch
