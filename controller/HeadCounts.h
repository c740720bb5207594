// The team head-count form fields and the store attributes they fill.
#pragma once

#include <array>
#include <string_view>

namespace zarva {

struct HeadCount {
    std::string_view field;
    std::string_view attribute; // of data/proposal
};

// The six categories, in the order they are checked.
inline constexpr std::array<HeadCount, 6> kHeadCounts{{
    {"ffdMmb_seniorno", "senior_no"},
    {"ffdMmb_middle_no", "middle_no"},
    {"ffdMmb_juniorno", "junior_no"},
    {"ffdMmb_postdrno", "post_dr_no"},
    {"ffdMmb_drcanno", "dr_candidate_no"},
    {"ffdMmb_mscanno", "ms_candidate_no"},
}};

inline constexpr std::string_view kTotalHeadCountField = "ffdMmb_TotalNo";

} // namespace zarva
