// The values kept both in the store and in the document's form fields.
#pragma once

#include <array>
#include <string_view>

namespace zarva {

struct StoreFormField {
    std::string_view attribute; // of data/proposal
    std::string_view formField;
    bool keywords;              // filled from the store only, never read back from the field
};

inline constexpr std::array<StoreFormField, 12> kStoreFormFields{{
    {"csummary", "ffdDtl_ppsCsummary", false},
    {"ckeywords", "ffdDtl_ppsCKeyWords", true},
    {"esummary", "ffdDtl_ppsEsummary", false},
    {"ekeywords", "ffdDtl_ppsEKeyWords", true},
    {"requested_amount", "budget21", false},
    {"inv_no", "ffdMmb_TotalNo", false},
    {"senior_no", "ffdMmb_seniorno", false},
    {"middle_no", "ffdMmb_middle_no", false},
    {"junior_no", "ffdMmb_juniorno", false},
    {"post_dr_no", "ffdMmb_postdrno", false},
    {"dr_candidate_no", "ffdMmb_drcanno", false},
    {"ms_candidate_no", "ffdMmb_mscanno", false},
}};

// The submission date's form fields: the last digit of the year, the month and the day.
inline constexpr std::string_view kSubmitYearField = "ffdPrj_Year";
inline constexpr std::string_view kSubmitMonthField = "ffdPrj_Month";
inline constexpr std::string_view kSubmitDayField = "ffdPrj_Day";

// The section that holds the body text.
inline constexpr int kBodySection = 7;

} // namespace zarva
