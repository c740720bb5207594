// Form protection: the stored hash, refusal of protected writes, wrong passwords, the repeated bracket.
#include "platform/word/PasswordHash.h"
#include "platform/word/WordDocument.h"
#include "platform/word/WordError.h"

#include "WordFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace word {
namespace {

// Returns the kind of the WordError a call throws; a call that throws nothing returns BadArgument,
// so an expected refusal that does not happen shows up as a mismatch. Exceptions of other types
// propagate.
WordError::Kind failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const WordError& error) {
        return error.kind();
    }
    return WordError::Kind::BadArgument;
}

// Salt and hash as copied from the settings part; the defaulted comparison checks both strings.
struct Stored {
    std::string salt, hash;
    bool operator==(const Stored&) const = default;
};

// Reads the protection element straight from the settings XML, so tests see exactly what would be
// written.
pugi::xml_node protectionElement(WordDocument& document) {
    return document.package().xml("word/settings.xml").document_element().child("w:documentProtection");
}

Stored storedOf(WordDocument& document) {
    pugi::xml_node protection = protectionElement(document);
    return {protection.attribute("w:salt").value(), protection.attribute("w:hash").value()};
}

// Each password must be refused with WrongPassword, and the form protection must still be in place
// afterwards.
void expectRefused(WordDocument& document, std::initializer_list<const char*> passwords) {
    for (const char* password : passwords) {
        SCOPED_TRACE(password);
        EXPECT_EQ(failureOf([&] { document.unprotect(password); }), WordError::Kind::WrongPassword);
        EXPECT_EQ(document.protectionType(), WordDocument::kAllowOnlyFormFields);
    }
}

// After a save and reopen, the protection element must say forms with enforcement 1 and algorithm
// 14, and hashing the password with the stored salt and 100000 spins must give the stored hash.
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

// While form protection is on, every change below must throw Protected, including protecting a
// second time.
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
        {"paragraphs over a field", [&] {
             // A range taken from the start of the document is copied and pasted over the form
             // field; the paste must be refused.
             document.range(0, 6).copy();
             Range field = document.formField("ffdName").range();
             field.paste();
         }},
        {"label caption", [&] { document.control("lblPrj_XML").setCaption("x"); }},
        {"section flag", [&] { document.section(2).setProtectedForForms(false); }},
        {"protect again", [&] { document.protect(WordDocument::kAllowOnlyFormFields, true, "pw"); }},
    };
    for (const auto& [label, call] : refused) {
        SCOPED_TRACE(label);
        EXPECT_EQ(failureOf(call), Kind::Protected);
    }
    // The refused calls left the bookmark text unchanged.
    EXPECT_EQ(document.bookmark("bmkA").range().text(), "alpha");

    document.formField("ffdName").setResult("allowed");
    EXPECT_EQ(document.formField("ffdName").result(), "allowed");
    document.bookmark("bmkFree").range().setText("free section");  // section 2 is not protected
    // The section text holds "Free: " before the bookmark's text and ends with two marks.
    EXPECT_EQ(document.section(2).range().text(), "Free: free section\r\r");
}

// Both a wrong and an empty password are refused, and the protection stays in place until the
// right password is given.
TEST(ProtectionTest, WrongPasswordKeepsTheProtection) {
    WordDocument document = test::sampleBuilder().document();
    document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    EXPECT_EQ(failureOf([&] { document.unprotect("wrong"); }), WordError::Kind::WrongPassword);
    EXPECT_EQ(failureOf([&] { document.unprotect(""); }), WordError::Kind::WrongPassword);
    EXPECT_EQ(document.protectionType(), WordDocument::kAllowOnlyFormFields);
    document.unprotect("482913");
    EXPECT_EQ(document.protectionType(), WordDocument::kNoProtection);
    document.bookmark("bmkA").range().setText("now writable");
    // Unprotecting a document that has no protection accepts any password.
    document.unprotect("anything");  // nothing to lift
}

// f1 goes back to its defaultText; f2 has no default and gets five repeats of one three-byte UTF-8
// character.
TEST(ProtectionTest, ProtectingWithResetRestoresFieldDefaults) {
    DocumentBuilder builder;
    builder.paragraph().formField({.name = "f1", .result = "typed", .defaultText = "dflt"});
    builder.paragraph().formField({.name = "f2", .result = "typed"});
    WordDocument document = builder.document();
    // Protection with an empty password is lifted by any password below.
    document.protect(WordDocument::kAllowOnlyFormFields, false, "");
    EXPECT_EQ(document.formField("f1").result(), "dflt");
    EXPECT_EQ(document.formField("f2").result(), "\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82");
    document.unprotect("whatever");  // no password was set
    EXPECT_EQ(document.protectionType(), WordDocument::kNoProtection);
}

// The element uses the newer attribute names and holds the first vector of PasswordHashTest, so
// only "johnjohn" may lift it.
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
    // A prefix of the right password is refused.
    EXPECT_EQ(failureOf([&] { document.unprotect("john"); }), WordError::Kind::WrongPassword);
    document.unprotect("johnjohn");
    EXPECT_EQ(document.protectionType(), WordDocument::kNoProtection);
}

// Lifting and reapplying protection with the same password must leave salt and hash unchanged
// across rounds, while near misses are refused each round.
TEST(ProtectionTest, RepeatedBracketKeepsTheHashAndRefusesWrongPasswords) {
    WordDocument document = test::sampleBuilder().document();
    document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    const Stored first = storedOf(document);
    EXPECT_EQ(protectionHash("482913", first.salt, 100000), first.hash);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The refused passwords are empty, one digit short, one digit long, the last digit
        // changed, a leading space, and a multibyte character in place of the first digit.
        expectRefused(document, {"", "48291", "4829130", "482914", " 482913", "\xEF\xBC\x94" "82913"});
        document.unprotect("482913");
        EXPECT_EQ(document.protectionType(), WordDocument::kNoProtection);
        document.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
        EXPECT_EQ(storedOf(document), first);
    }
}

// A new password gets a new salt and a hash that matches it, and the old password no longer lifts
// the protection.
TEST(ProtectionTest, ADifferentPasswordGetsAFreshSalt) {
    WordDocument document = test::sampleBuilder().document();
    document.protect(WordDocument::kAllowOnlyFormFields, true, "first");
    const Stored first = storedOf(document);
    document.unprotect("first");
    document.protect(WordDocument::kAllowOnlyFormFields, true, "second");
    const Stored second = storedOf(document);
    EXPECT_NE(second.salt, first.salt);
    EXPECT_EQ(protectionHash("second", second.salt, 100000), second.hash);
    expectRefused(document, {"first"});
    document.unprotect("second");
    document.protect(WordDocument::kAllowOnlyFormFields, true, "first");
    EXPECT_NE(storedOf(document).salt, first.salt);  // only the last password is remembered
}

// Another writer may replace the stored protection behind the document's back.
TEST(ProtectionTest, AChangedStoredHashIsCheckedInFull) {
    // The stored hash is replaced by the hash of another password under the same salt, as another
    // writer would leave it.
    WordDocument document = test::sampleBuilder().document();
    document.protect(WordDocument::kAllowOnlyFormFields, true, "mine");
    const Stored mine = storedOf(document);
    protectionElement(document).attribute("w:hash") = protectionHash("theirs", mine.salt, 100000).c_str();
    // "mine" was accepted a moment ago, yet it is refused now because the stored hash no longer
    // matches it.
    expectRefused(document, {"mine"});
    document.unprotect("theirs");
    document.protect(WordDocument::kAllowOnlyFormFields, true, "theirs");
    EXPECT_EQ(storedOf(document).salt, mine.salt);  // verified just now, so kept
    expectRefused(document, {"mine"});
}

// Salt and hash must survive save and reopen, reprotecting the reopened file with the same
// password must keep them, and the saved result must verify again after a second reopen.
TEST(ProtectionTest, ReopenedFilesStillVerify) {
    test::TempFolder folder;
    WordDocument written = test::sampleBuilder().document(folder.file("p.docx"));
    written.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    written.unprotect("482913");
    written.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    const Stored saved = storedOf(written);
    written.save();

    WordDocument reopened = WordDocument::open(folder.file("p.docx"));
    EXPECT_EQ(storedOf(reopened), saved);
    expectRefused(reopened, {"", "482914"});
    reopened.unprotect("482913");
    reopened.protect(WordDocument::kAllowOnlyFormFields, true, "482913");
    EXPECT_EQ(storedOf(reopened), saved);
    reopened.save();
    WordDocument again = WordDocument::open(folder.file("p.docx"));
    expectRefused(again, {"482914"});
    again.unprotect("482913");
}

}  // namespace
}  // namespace word
