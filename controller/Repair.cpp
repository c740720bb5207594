// Protect: collecting the proposal of an older or damaged document for a fresh template.
#include "controller/Protect.h"

#include "controller/StoreCaption.h"
#include "controller/StoreFormFields.h"
#include "data/DateParsing.h"
#include "data/DefaultStore.h"

namespace zarva {

namespace {

// The sections whose fields (sums, dates) are brought up to date before they are read.
constexpr int kFieldSections[] = {4, 5};

} // namespace

std::string Protect::GetRepairXML(const com::Dispatch& document)
{
    repairFlag_ = true;
    repairSourceDocument_ = document;
    repairBodyRange_ = document.get("Sections").call("item", {kBodySection}).get("Range");

    std::string xml = ReadRepairXmlStore(document);
    for (const int section : kFieldSections) {
        try {
            document.get("Sections").call("item", {section}).get("Range").get("Fields").call("Update");
        } catch (const std::exception&) {
            // Stale field results are still better than none.
        }
    }
    // The older template prints "200" before the year's last digit.
    const std::string submitted = "200" + document_.GetFormFieldResult(document, kSubmitYearField) + "-" +
                                  document_.GetFormFieldResult(document, kSubmitMonthField) + "-" +
                                  document_.GetFormFieldResult(document, kSubmitDayField);
    if (IsValidDate(submitted)) document_.SetAttrVal("data/proposal@submit_date", xml, submitted);
    for (const StoreFormField& field : kStoreFormFields) {
        if (field.keywords) continue;
        document_.SetAttrVal("data/proposal@" + std::string(field.attribute), xml,
                             document_.GetFormFieldResult(document, field.formField));
    }
    document_.UpdateChildData(xml, "data", xml, document_.GenBudgetXML(document), 3);
    return xml;
}

std::string Protect::ReadRepairXmlStore(const com::Dispatch& document) const
{
    std::string xml = xmlOfStoreCaption(document_.GetLabelCaption(document.get(kStoreLabel)));
    if (xml.empty()) {
        try {
            xml = xmlOfStoreCaption(document_.GetLabelCaption(document.get(kOlderStoreLabel)));
        } catch (const std::exception&) {
            // Documents of the newer template have no second label.
        }
    }
    return xml.empty() ? std::string(kDefaultStore) : xml;
}

} // namespace zarva
