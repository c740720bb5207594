// Protect: the team's total head count made to agree with its six categories.
#include "controller/Protect.h"

#include "controller/HeadCounts.h"
#include "controller/ProtectBracket.h"
#include "data/Text.h"
#include "data/Validators.h"

namespace zarva {

void Protect::RecountMembers(const com::Dispatch& document)
{
    const Bracket bracket(*this, document);
    long long sum = 0;
    for (const HeadCount& headCount : kHeadCounts) {
        const std::string text = Trim(document_.GetFormFieldResult(document, headCount.field));
        const auto count = parseInteger(text.empty() ? "0" : text);
        if (!count) return;
        sum += *count;
    }
    // A total that is empty or no number is as wrong as one that differs: it takes the sum too.
    const auto total = parseInteger(Trim(document_.GetFormFieldResult(document, kTotalHeadCountField)));
    if (!total || *total != sum) document_.SetFormFieldResult(document, kTotalHeadCountField, std::to_string(sum));
}

} // namespace zarva
