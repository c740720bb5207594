// Matching calls against fault rules and recording them.
#include "platform/word/dispatch/FaultPlan.h"

#include <algorithm>

namespace word::dispatch {

namespace {

// Only ASCII A to Z are folded, so matching ignores case for plain names only.
std::string folded(std::string_view name)
{
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

bool sameName(std::string_view a, std::string_view b) { return folded(a) == folded(b); }

bool kindMatches(FaultPlan::Kind wanted, FaultPlan::Kind actual)
{
    return wanted == FaultPlan::Kind::Any || wanted == actual;
}

}  // namespace

void FaultPlan::add(Rule rule) { rules_.push_back(Armed{std::move(rule)}); }

FaultPlan::Rule FaultPlan::failing(const Call& call, com::HRESULT hr, std::string message)
{
    return Rule{call.member, call.kind, call.occurrence, false, hr, std::move(message)};
}

std::optional<FaultPlan::Rule> FaultPlan::onCall(std::string_view member, Kind kind)
{
    // Occurrences are counted by folded name and kind, so "Save" and "save" share one count, while
    // Call and Put are counted apart.
    const std::size_t occurrence = ++seen_[{folded(member), kind}];
    calls_.push_back(Call{std::string(member), kind, occurrence});
    std::optional<Rule> fired;
    // Every matching rule advances its count, even after an earlier rule has fired, and the first
    // rule added wins. A rule with occurrence 2 and andAfter fails the second call and each one
    // after it.
    for (Armed& armed : rules_) {
        if (!sameName(armed.rule.member, member) || !kindMatches(armed.rule.kind, kind))
            continue;
        ++armed.matched;
        const bool fires = armed.matched == armed.rule.occurrence
            || (armed.rule.andAfter && armed.matched > armed.rule.occurrence);
        if (fires && !fired)
            fired = armed.rule;
    }
    return fired;
}

// Counted from the record, so a call counts whether or not it failed.
std::size_t FaultPlan::count(std::string_view member) const
{
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Call& call) { return sameName(call.member, member); }));
}

// The rules themselves are kept, so the same plan can drive the same run again.
void FaultPlan::restart()
{
    calls_.clear();
    seen_.clear();
    for (Armed& armed : rules_)
        armed.matched = 0;
}

}  // namespace word::dispatch
