// The checks of an expect step, made on an open document.
#include "host/DocumentChecks.h"

#include "data/Text.h"
#include "host/StorePath.h"
#include "host/StoreText.h"

namespace host {

namespace {

// The ProtectionType value that the "protected" check reads as unprotected; any other value counts
// as protected.
constexpr int kNoProtection = -1;

// Quoting keeps empty values and leading or trailing spaces visible in a failure line.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// An exact, untrimmed comparison: nothing on a match, otherwise a line such as `bookmark Name:
// expected "a", found "b"`.
std::optional<std::string> compareText(const std::string& what, const std::string& expected, const std::string& actual)
{
    if (actual == expected)
        return std::nullopt;
    return what + ": expected " + quoted(expected) + ", found " + quoted(actual);
}

std::optional<std::string> compareFlag(const std::string& what, bool expected, bool actual)
{
    if (actual == expected)
        return std::nullopt;
    return what + ": expected " + (expected ? "true" : "false") + ", found " + (actual ? "true" : "false");
}

// A name starting with "#" is a table number, so "#2" asks for Tables item 2 (std::stoi throws on
// "#x"); any other name is a bookmark whose range's first table is used.
com::Dispatch tableOf(const com::Dispatch& document, const std::string& table)
{
    if (table.starts_with("#"))
        return document.get("Tables").call("Item", {std::stoi(table.substr(1))});
    return document.get("Bookmarks").call("Item", {table}).get("Range").get("Tables").call("Item", {1});
}

std::string cellText(const com::Dispatch& document, const Check& check)
{
    std::string text = tableOf(document, check.name).call("Cell", {check.row, check.col}).get("Range").get("Text").toText();
    // A cell's range ends with the end-of-cell mark.
    if (text.ends_with("\r\a"))
        text.resize(text.size() - 2);
    return text;
}

// The expected text "@absent" asks that the attribute be missing. Otherwise both sides are
// trimmed, so an expected " 12 " passes against a stored "12". A document with no store fails the
// check instead of raising.
std::optional<std::string> storeCheck(const com::Dispatch& document, const Check& check)
{
    // Store checks are read as text by the reader, so this std::get holds; a bool here would throw
    // std::bad_variant_access.
    const std::string expected = std::get<std::string>(check.expected);
    const std::optional<std::string> xml = storeText(document);
    if (!xml)
        return "store: the document holds no store";
    const std::optional<std::string> value = storeValue(*xml, check.name);
    if (expected == "@absent")
        return value ? std::optional<std::string>("store " + check.name + ": expected no attribute, found " +
                                                  quoted(*value))
                     : std::nullopt;
    if (!value)
        return "store " + check.name + ": expected " + quoted(expected) + ", found no attribute";
    return compareText("store " + check.name, zarva::Trim(expected), zarva::Trim(*value));
}

} // namespace

// The kind picks what is read from the document. `text` and `flag` are evaluated only in the
// branch that needs them. Any kind not matched above, including "checked", falls to the last line,
// which asks the automation object's isChecked about the document.
std::optional<std::string> failedCheck(const Check& check, const com::Dispatch& document, const com::Dispatch& object)
{
    const auto text = [&] { return std::get<std::string>(check.expected); };
    const auto flag = [&] { return std::get<bool>(check.expected); };
    if (check.kind == "bookmark")
        return compareText("bookmark " + check.name, text(),
                           document.get("Bookmarks").call("Item", {check.name}).get("Range").get("Text").toText());
    if (check.kind == "formfield")
        return compareText("formfield " + check.name, text(),
                           document.get("FormFields").call("Item", {check.name}).get("Result").toText());
    if (check.kind == "enabled")
        return compareFlag("enabled " + check.name, flag(),
                           document.get("FormFields").call("Item", {check.name}).get("Enabled").toBool());
    if (check.kind == "caption")
        return compareText("caption " + check.name, text(), document.get(check.name).get("Caption").toText());
    if (check.kind == "store")
        return storeCheck(document, check);
    if (check.kind == "cell")
        return compareText("cell " + check.name + " (" + std::to_string(check.row) + ", " + std::to_string(check.col) + ")",
                           text(), cellText(document, check));
    // The name is a section number read with std::stoi, so "2" means Sections item 2.
    if (check.kind == "section_protected")
        return compareFlag("section_protected " + check.name, flag(),
                           document.get("Sections").call("Item", {std::stoi(check.name)}).get("ProtectedForForms").toBool());
    if (check.kind == "protected")
        return compareFlag("protected", flag(), document.get("ProtectionType").toInt() != kNoProtection);
    return compareFlag("checked", flag(), object.call("isChecked", {document}).toBool());
}

} // namespace host
