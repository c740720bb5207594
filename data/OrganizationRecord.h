// One registered organisation as the data file holds it: the raw record and its fields.
#pragma once

#include <cstddef>
#include <string>

namespace zarva {

inline constexpr std::size_t kOrganizationRecordSize = 293;

class OrganizationRecord {
public:
    // Fields in the order they stand in the record.
    enum Field {
        Code,
        Name,
        NatureCode,
        Province,
        Address,
        PostalCode,
        AffiliationCode,
        WebAddress,
        Contact,
        Telephone,
        Fax,
        Email,
    };

    // An empty record: no bytes, every field empty.
    OrganizationRecord() = default;
    // `raw` is the record as read from the data file (GBK, fixed width).
    explicit OrganizationRecord(std::string raw) : raw_(std::move(raw)) {}

    bool empty() const { return raw_.empty(); }
    const std::string& raw() const { return raw_; }

    // The field as trimmed UTF-8 text.
    std::string field(Field f) const;

private:
    std::string raw_;
};

} // namespace zarva
