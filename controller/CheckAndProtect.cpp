// Protect: the check pass that validates the whole proposal in a fixed order and locks it for printing.
#include "controller/Protect.h"

#include "controller/BudgetLimits.h"
#include "controller/CheckLocks.h"
#include "controller/CheckProtectNames.h"
#include "controller/HeadCounts.h"
#include "controller/ProtectBracket.h"
#include "controller/StoreCaption.h"
#include "controller/StoreFormFields.h"
#include "data/CodeTables.h"
#include "data/DataFilePath.h"
#include "data/DateParsing.h"
#include "data/EValidException.h"
#include "data/EncodePassword.h"
#include "data/ErrorDisplay.h"
#include "data/TFileOperation.h"
#include "data/Text.h"
#include "data/Validators.h"

#include <array>

namespace zarva {

namespace {

// Arguments to the word processor's Selection.GoTo: what to go to, how to count, and the page.
constexpr int kGoToPage = 1;
constexpr int kGoToAbsolute = 1;
constexpr int kDetailsPage = 2;
// Form fields budget1 to budget24 are checked.
constexpr std::size_t kBudgetRows = 24;
// Child slot of data that holds the budget record.
constexpr std::size_t kBudgetIndex = 3;

// One summary check: the form field read, the data/proposal attribute it is stored in, the
// character limit and the two fault messages.
struct SummaryRule {
    std::string_view field;
    std::string_view attribute;
    std::size_t maxCharacters;
    std::string_view emptyMessage;
    std::string_view tooLongMessage;
};

constexpr SummaryRule kChineseSummary{"ffdDtl_ppsCsummary", "csummary", 400, "请输入项目中文摘要信息!",
                                      "输入的项目中文摘要字数不能超过400个汉字!!"};
constexpr SummaryRule kEnglishSummary{"ffdDtl_ppsEsummary", "esummary", 3000, "请输入项目英文摘要信息!",
                                      "输入的项目英文摘要字数不能超过3000个字符!!"};

struct DetailLabel {
    std::string_view label;
    std::string_view message;
};

constexpr std::array<DetailLabel, 3> kDetailLabels{{
    {"lblDtl_AppCName", "请输入项目申请人详细信息!"},
    {"lblDtl_thisOrgCName", "请输入依托单位详细信息!"},
    {"lblDtl_ppsCName", "请输入申请项目详细信息!"},
}};

// The check pass reads and writes through one helper; each step below is one step of the pass.
class CheckSteps {
public:
    // Holds references only; helper and document must outlive the steps, as they do where
    // checkAndProtect makes them a local.
    CheckSteps(const Document& helper, const com::Dispatch& document) : helper_(helper), document_(document) {}

    // Every value is trimmed, so a field of blanks reads as empty and fails the emptiness checks.
    std::string field(std::string_view name) const { return Trim(helper_.GetFormFieldResult(document_, name)); }

    // The cursor in the field, then the fault.
    [[noreturn]] void failAt(std::string_view name, std::string_view message) const
    {
        // The field is selected before throwing so the applicant is on it when the message shows.
        helper_.SelectFormField(document_, name);
        throw EValidException(std::string(message), kValidationFailed);
    }

    void setProposal(std::string& xml, std::string_view attribute, std::string_view value) const
    {
        // Only the xml string passed in changes; the document is untouched.
        helper_.SetAttrVal("data/proposal@" + std::string(attribute), xml, value);
    }

    // The template prints "201" before the year's last digit.
    std::string submitDate() const
    {
        const std::string year = field(kSubmitYearField);
        // Year "5", month "3" and day "9" give "2015-3-9".
        const std::string date = "201" + year + "-" + field(kSubmitMonthField) + "-" + field(kSubmitDayField);
        // An empty year would give "201-3-9", which is why it is refused on its own before the
        // date test.
        if (year.empty() || !IsValidDate(date)) failAt(kSubmitYearField, "请输入正确的填表日期!");
        return date;
    }

    void requireDetailLabels() const
    {
        for (const DetailLabel& detail : kDetailLabels) {
            const std::string caption = Trim(helper_.GetLabelCaption(document_.get(detail.label)));
            if (caption.empty() || caption == kPlaceholderCaption) {
                // A label has no form field to select, so the selection jumps to page kDetailsPage
                // before the fault is raised.
                document_.get("Application").get("Selection").call("GoTo", {kGoToPage, kGoToAbsolute, kDetailsPage, ""});
                throw EValidException(std::string(detail.message), kValidationFailed);
            }
        }
    }

    std::string summary(const SummaryRule& rule) const
    {
        const std::string text = field(rule.field);
        if (text.empty()) failAt(rule.field, rule.emptyMessage);
        // The limit applies to characterCount, not to the string's byte size.
        if (characterCount(text) > rule.maxCharacters) failAt(rule.field, rule.tooLongMessage);
        return text;
    }

    // An empty item is allowed, but the research operating costs must be above 0: an empty one
    // is refused with that message rather than as a number that cannot be converted.
    void requireBudgetNumbers() const
    {
        // Rows are checked in order and the first fault stops the pass.
        for (std::size_t n = 1; n <= kBudgetRows; ++n) {
            const std::string name = "budget" + std::to_string(n);
            const std::string text = field(name);
            const auto amount = parseNumber(text);
            // Nonempty text that does not parse is refused; empty text gives no amount and passes
            // this test.
            if (!text.empty() && !amount) failAt(name, "经费预算必须为数字");
            if (amount && *amount < 0) failAt(name, "经费预算必须大于等于0!");
            // Runs after the two tests above, so a non-numeric or negative row 2 gets those
            // messages first.
            if (n == 2 && !(amount && *amount > 0)) failAt("budget3", "科研业务费必须大于0!");
        }
    }

    // An empty field counts as 0; requireBudgetNumbers has already refused unparsable ones by the
    // time requireBudgetLimits reads amounts.
    double amount(std::string_view name) const { return parseNumber(field(name)).value_or(0); }

    void requireBudgetLimits(std::string_view grantType) const
    {
        // The table must be loaded before grantLimits looks it up.
        ensureTableLoaded(DataFilePath(), ctGrantLimits);
        const std::optional<GrantLimits> limits = grantLimits(grantType);
        // A grant type the table does not list has no caps, so this check passes.
        if (!limits) return;
        const LimitedAmounts amounts{amount("budget21"), amount("budget16"), amount("budget19"), amount("budget20")};
        // The fault's field is budget16, budget19 or budget20, so the cursor lands on the item
        // over its cap.
        if (const auto fault = exceededLimit(amounts, *limits)) failAt(fault->field, fault->message);
    }

    void requireTotal(std::string& xml) const
    {
        const std::string total = field(kTotalHeadCountField);
        // Written to inv_no before the test; XmlText reaches the store only after every check, so
        // a failure leaves the store unchanged.
        setProposal(xml, "inv_no", total);
        const auto count = parseInteger(total);
        // The total must be a whole number at least the count of investigator children: 5 members
        // and a total of 4 fail, as does an empty total.
        if (!count || *count < static_cast<long long>(helper_.ChildCount(xml, "data/investigators")))
            failAt("ffdMmb_seniorno",
                   "项目组总人数不能小于项目申请人与参与人数之和，请修改[高级、中级、初级、博士后、博士生、硕士生]");
    }

    void requireHeadCounts(std::string& xml) const
    {
        for (const HeadCount& headCount : kHeadCounts) {
            const std::string text = field(headCount.field);
            const auto count = parseInteger(text);
            if (!text.empty() && !count) failAt(headCount.field, "输入的项目组成员人数必须为整数!");
            if (count && *count < 0) failAt(headCount.field, "输入的项目组成员人数不能小于零!");
            // Empty text passes the tests above and is written to the attribute as empty.
            setProposal(xml, headCount.attribute, text);
        }
    }

private:
    const Document& helper_;
    const com::Dispatch& document_;
};

// Brings the computed fields up to date; the check reads them but does not depend on this.
void updateComputedFields(const Document& helper, const com::Dispatch& document)
{
    // Any failure of the refresh is swallowed so the check still runs.
    try {
        helper.SelectFormField(document, kSubmitYearField);
        const com::Dispatch sections = document.get("Sections");
        for (int s : {4, 5}) sections.call("item", {s}).get("Range").get("Fields").call("Update");
    } catch (const std::exception&) {
        // The fields were up to date when last typed into; a failed refresh changes nothing.
    }
}

} // namespace

int Protect::CheckAndProtected(const com::Dispatch& document)
{
    // Runs before the bracket is taken and catches its own errors.
    updateComputedFields(document_, document);
    try {
        // The bracket lives for the whole pass, so what it restores on leaving happens on every
        // return and exception.
        const Bracket bracket(*this, document);
        return checkAndProtect(document);
    } catch (const EValidException& error) {
        ShowValidMessage(error);
    } catch (const std::exception& error) {
        ShowError(error, "CheckAndProtected");
    }
    return kCheckFailed;
}

// Changes to XmlText reach the store only once every check has passed.
int Protect::checkAndProtect(const com::Dispatch& document)
{
    const CheckSteps steps(document_, document);
    // The date is checked before the store is read, so a bad date fails without touching XmlText.
    const std::string date = steps.submitDate();
    // XmlText is reloaded from the document on each pass.
    XmlText = ReadXmlStore(document);
    steps.setProposal(XmlText, "submit_date", date);
    steps.requireDetailLabels();
    // Both summaries are checked now but written only after the budget record is in place.
    const std::string csummary = steps.summary(kChineseSummary);
    const std::string esummary = steps.summary(kEnglishSummary);
    steps.requireBudgetNumbers();
    steps.requireBudgetLimits(Trim(document_.GetAttrVal("data/proposal@grant_type_id", XmlText)));

    const std::string budget = document_.GenBudgetXML(document);
    // Nothing to lock without a budget record; the bracket still protects the document again.
    if (budget.empty()) return kCheckCancelled;
    // Replaces child slot 3 of data with the freshly built budget record.
    document_.UpdateChildData(XmlText, "data", XmlText, budget, kBudgetIndex);
    steps.setProposal(XmlText, kChineseSummary.attribute, csummary);
    steps.setProposal(XmlText, kEnglishSummary.attribute, esummary);
    // requested_amount takes the trimmed text of budget21 as typed.
    steps.setProposal(XmlText, "requested_amount", steps.field("budget21"));

    // Members are recounted before requireTotal reads the investigator count.
    RecountMembers(document);
    steps.requireTotal(XmlText);
    steps.requireHeadCounts(XmlText);
    // Reached only when every check passed; the password prompt comes after, so a cancel leaves
    // the checked store written but nothing locked.
    WriteXmlStore(document, XmlText);

    const std::string password = prompts_->askNewPassword();
    if (password == kCancelledPassword) return kCheckCancelled;
    lockForPrint(document, password);
    // The cover page takes the final XmlText; it rethrows on failure, which ends this pass through
    // CheckAndProtected's handlers.
    writeFirstPageContent(document, XmlText);
    ShowHideTip(document, false, "");
    ShowText("检查保护成功");
    return kCheckProtected;
}

void Protect::lockForPrint(const com::Dispatch& document, std::string_view password)
{
    // Only the encoded form of the trimmed password is kept in the document.
    document_.SetBookmarkText(document, kPasswordBookmark, EncodePassword(Trim(password), kPasswordKey));
    const std::string version = UpdateVersion(document); // also the text of the bookmark "version"
    document_.SetAttrVal("data/proposal@version", XmlText, version);

    // Fields are disabled before the body sections are protected.
    disableFormFields(document);
    protectBodySections(document, true);

    // Once the caption differs from kCaptionCheckProtect, isCheckProtected treats the document as
    // protected.
    SetCaptionCmd(document, kCaptionLiftProtection);
    // These attributes change XmlText after WriteXmlStore ran; the store label caption below is
    // built from the updated text.
    document_.SetAttrVal("data@checked", XmlText, "1");
    document_.SetAttrVal("data@doctype", XmlText, "KQRFDarirezu2013");
    document_.SetAttrVal("data@version", XmlText, "1.0.0");
    document.get(kStoreLabel).put("Caption", storeCaption(XmlText));
}

} // namespace zarva
