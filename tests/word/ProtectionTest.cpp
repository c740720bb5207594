// Form protection: the stored hash, refusal of protected writes, wrong passwords.
#include "platform/word/PasswordHash.h"
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace word {
namespace {

WordError::Kind failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const WordError& error) {
        return error.kind();
    }
    return WordError::Kind::BadArgument;
}

TEST(ProtectionTest, StoresTheHashWhereOtherReadersFindIt) {
    test::TempFolder folder;
    WordDocument document = test::sampleBuilder().document(folder.file("p.docx"));
    document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    document.save();

    WordDocument reread = WordDocument::open(folder.file("p.docx"));
    EXPECT_EQ(reread.protectionType(), WordDocument::kAllowOnlyFormFields);
    pugi::xml_node settings = reread.package().xml("word/settings.xml").document_element();
    pugi::xml_node protection = settings.child("w:documentProtection");
    ASSERT_TRUE(protection);
    EXPECT_STREQ(protection.attribute("w:edit").value(), "forms");
    EXPECT_STREQ(protection.attribute("w:enforcement").value(), "1");
    EXPECT_STREQ(protection.attribute("w:cryptAlgorithmSid").value(), "14");
    EXPECT_EQ(protectionHash("482913", protection.attribute("w:salt").value(), 100000),
              protection.attribute("w:hash").value());
    // Before w:defaultTabStop, as the schema orders the settings.
    EXPECT_STREQ(protection.next_sibling().name(), "w:defaultTabStop");
}

TEST(ProtectionTest, OnlyEnabledFormFieldsAreWritableWhileProtected) {
    WordDocument document = test::sampleBuilder().document();
    document.protect(WordDocument::kAllowOnlyFormFields, true, "pw");
    using Kind = WordError::Kind;
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"bookmark text", [&] { document.bookmark("bmkA").range().setText("x"); }},
        {"new bookmark", [&] { document.addBookmark("bmkNew", document.range(0, 2)); }},
        {"bookmark delete", [&] { document.bookmark("bmkA").remove(); }},
        {"cell", [&] { document.table(1).cell(1, 1).range().setText("x"); }},
        {"disabled field", [&] { document.formField("ffdOff").setResult("x"); }},
        {"enable a field", [&] { document.formField("ffdOff").setEnabled(true); }},
        {"field highlight", [&] { document.formField("ffdName").setHighlightColorIndex(7); }},
        {"label caption", [&] { document.control("lblPrj_XML").setCaption("x"); }},
        {"section flag", [&] { document.section(2).setProtectedForForms(false); }},
        {"protect again", [&] { document.protect(WordDocument::kAllowOnlyFormFields, true, "pw"); }},
    };
    for (const auto& [label, call] : refused) {
        SCOPED_TRACE(label);
        EXPECT_EQ(failureOf(call), Kind::Protected);
    }
    EXPECT_EQ(document.bookmark("bmkA").range().text(), "alpha");

    document.formField("ffdName").setResult("allowed");
    EXPECT_EQ(document.formField("ffdName").result(), "allowed");
    document.bookmark("bmkFree").range().setText("free section");  // section 2 is not protected
    EXPECT_EQ(document.section(2).range().text(), "Free: free section\r\r");
}

TEST(ProtectionTest, WrongPasswordKeepsTheProtection) {
    WordDocument document = test::sampleBuilder().document();
    document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    EXPECT_EQ(failureOf([&] { document.unprotect("wrong"); }), WordError::Kind::WrongPassword);
    EXPECT_EQ(failureOf([&] { document.unprotect(""); }), WordError::Kind::WrongPassword);
    EXPECT_EQ(document.protectionType(), WordDocument::kAllowOnlyFormFields);
    document.unprotect("482913");
    EXPECT_EQ(document.protectionType(), WordDocument::kNoProtection);
    document.bookmark("bmkA").range().setText("now writable");
    document.unprotect("anything");  // nothing to lift
}

TEST(ProtectionTest, ProtectingWithResetRestoresFieldDefaults) {
    DocumentBuilder builder;
    builder.paragraph().formField({.name = "f1", .result = "typed", .defaultText = "dflt"});
    builder.paragraph().formField({.name = "f2", .result = "typed"});
    WordDocument document = builder.document();
    document.protect(WordDocument::kAllowOnlyFormFields, false, "");
    EXPECT_EQ(document.formField("f1").result(), "dflt");
    EXPECT_EQ(document.formField("f2").result(), "\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82");
    document.unprotect("whatever");  // no password was set
    EXPECT_EQ(document.protectionType(), WordDocument::kNoProtection);
}

TEST(ProtectionTest, AcceptsTheNewerHashAttributes) {
    WordDocument document = test::sampleBuilder().document();
    pugi::xml_node settings = document.package().xml("word/settings.xml").document_element();
    pugi::xml_node protection = settings.prepend_child("w:documentProtection");
    protection.append_attribute("w:edit") = "forms";
    protection.append_attribute("w:enforcement") = "1";
    protection.append_attribute("w:algorithmName") = "SHA-512";
    protection.append_attribute("w:hashValue") =
        "pVjR9ktO9vlxijXcMPlH+4PLwD4Xwy1aqbNQOFmWaSpvBjipNh//T8S3nBhq6HRoRVfWL6s/+NdUCPTxUr0vZw==";
    protection.append_attribute("w:saltValue") = "pH1TDVHSfGBxkd3Q88UNhQ==";
    protection.append_attribute("w:spinCount") = "100000";
    EXPECT_EQ(failureOf([&] { document.unprotect("john"); }), WordError::Kind::WrongPassword);
    document.unprotect("johnjohn");
    EXPECT_EQ(document.protectionType(), WordDocument::kNoProtection);
}

}  // namespace
}  // namespace word
