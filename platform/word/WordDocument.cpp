// An open word-processing document: the entry to its text, named items, protection and saving.
#include "platform/word/WordDocument.h"

#include "platform/word/DocumentCore.h"
#include "platform/word/PasswordHash.h"
#include "platform/word/TextEditor.h"
#include "platform/word/Utf16.h"
#include "platform/word/WordError.h"
#include "platform/word/Xml.h"

#include <cctype>
#include <filesystem>

namespace word {

namespace {

// The index is the protection type (0 to 3). protect writes kProtectionEdits[type] into w:edit,
// and protectionType maps the value back by searching this array, so its order must match
// kAllowOnlyRevisions through kReadOnly.
const char* const kProtectionEdits[] = {"trackedChanges", "comments", "forms", "readOnly"};

// The settings that stand before w:documentProtection in the schema's order.
const std::initializer_list<const char*> kBeforeProtection = {
    "w:writeProtection", "w:view", "w:zoom", "w:removePersonalInformation", "w:removeDateAndTime",
    "w:doNotDisplayPageBoundaries", "w:displayBackgroundShape", "w:printPostScriptOverText",
    "w:printFractionalCharacterWidth", "w:printFormsData", "w:embedTrueTypeFonts", "w:embedSystemFonts",
    "w:saveSubsetFonts", "w:saveFormsData", "w:mirrorMargins", "w:alignBordersAndEdges",
    "w:bordersDoNotSurroundHeader", "w:bordersDoNotSurroundFooter", "w:gutterAtTop", "w:hideSpellingErrors",
    "w:hideGrammaticalErrors", "w:activeWritingStyle", "w:proofState", "w:formsDesign", "w:attachedTemplate",
    "w:linkStyles", "w:stylePaneFormatFilter", "w:stylePaneSortMethod", "w:documentType", "w:mailMerge",
    "w:revisionView", "w:trackRevisions", "w:doNotTrackMoves", "w:doNotTrackFormatting"};

// New hashes use this spin count and algorithm. protectionFor reuses a remembered hash only when
// it was made with these same two values.
const long kSpinCount = 100000;
const int kAlgorithmSid = 14;  // SHA-512

[[noreturn]] void notFound(const std::string& what) { throw WordError(WordError::Kind::NotFound, what); }

// Turns a 1-based number into a 0-based index and throws NotFound outside 1..count. With count 2,
// number 1 gives 0 and number 3 throws.
std::size_t numbered(long number, std::size_t count, const char* what) {
    if (number < 1 || number > static_cast<long>(count))
        notFound(std::string("the document has no ") + what + " " + std::to_string(number));
    return static_cast<std::size_t>(number - 1);
}

void checkBookmarkName(const std::string& name) {
    // A name must be non-empty, at most 40 UTF-16 units long and must not start with an ASCII
    // digit.
    bool valid = !name.empty() && utf16Length(name) <= 40 && !(name[0] >= '0' && name[0] <= '9');
    // Every byte must be an ASCII letter, an ASCII digit or '_'. Any byte of 0x80 or above is
    // accepted, so characters outside ASCII pass unchecked.
    for (unsigned char c : name)
        if (!(c >= 0x80 || std::isalnum(c) || c == '_')) valid = false;
    if (!valid) throw WordError(WordError::Kind::BadArgument, "\"" + name + "\" is not a valid bookmark name");
}

int algorithmSidOf(pugi::xml_node protection) {
    // The legacy form, marked by w:hash, stores the number directly and gives 4 when it is
    // missing. The newer form names the algorithm, which is mapped to the same numbers; an unknown
    // name gives -1.
    if (protection.attribute("w:hash")) return protection.attribute("w:cryptAlgorithmSid").as_int(4);
    std::string name = protection.attribute("w:algorithmName").value();
    return name == "SHA-512" ? 14 : name == "SHA-384" ? 13 : name == "SHA-256" ? 12 : name == "SHA-1" ? 4 : -1;
}

StoredProtection storedProtectionOf(pugi::xml_node protection) {
    // Reads salt, spin count and hash from the legacy attributes when w:hash is present, else from
    // the w:saltValue, w:spinCount and w:hashValue set. A missing spin count reads as 0.
    bool legacy = protection.attribute("w:hash");
    return {protection.attribute(legacy ? "w:salt" : "w:saltValue").value(),
            static_cast<long>(protection.attribute(legacy ? "w:cryptSpinCount" : "w:spinCount").as_llong(0)),
            algorithmSidOf(protection), protection.attribute(legacy ? "w:hash" : "w:hashValue").value()};
}

// The memo only shortens the check for the password that gave exactly this stored hash; any
// other password, or a stored hash that changed since, is hashed in full.
bool passwordMatches(PasswordMemo& memo, pugi::xml_node protection, const std::string& password) {
    StoredProtection stored = storedProtectionOf(protection);
    // A protection that stores no hash accepts any password, the empty one included.
    if (stored.hash.empty()) return true;
    if (memo.matches(password, stored)) return true;
    // Only a password whose full hash matches is remembered, so a wrong guess never enters the
    // memo.
    if (protectionHash(password, stored.salt, stored.spinCount, stored.algorithmSid) != stored.hash) return false;
    memo.remember(password, stored);
    return true;
}

// Protecting again with the password just checked or set keeps its salt and hash: the stored
// element is then what it was. Any other password gets a fresh salt.
StoredProtection protectionFor(PasswordMemo& memo, const std::string& password) {
    if (auto known = memo.reusable(password, kAlgorithmSid, kSpinCount)) return *known;
    // A fresh random salt makes the hash differ each time an unknown password protects the
    // document.
    StoredProtection fresh{randomSaltBase64(), kSpinCount, kAlgorithmSid, {}};
    fresh.hash = protectionHash(password, fresh.salt, kSpinCount, kAlgorithmSid);
    memo.remember(password, fresh);
    return fresh;
}

void resetFormFields(const std::shared_ptr<DocumentCore>& core) {
    const BodyIndex& x = core->index();
    // The defaults are gathered in one pass over the index before any result is written, so no
    // setResult call runs during the loop over x.formFields.
    std::vector<std::pair<const void*, std::string>> defaults;
    for (std::size_t i : x.formFields)
        if (pugi::xml_node input = x.fields[i].formData.child("w:textInput"))
            defaults.emplace_back(x.fields[i].beginChar.internal_object(),
                                  input.child("w:default").attribute("w:val").value());
    for (const auto& [id, value] : defaults) FormField(core, id).setResult(value);
}

}  // namespace

WordDocument::WordDocument(std::shared_ptr<DocumentCore> core) : core_(std::move(core)) {}

WordDocument WordDocument::open(const std::string& path, const PackageLimits& limits) {
    // The path is made absolute and normalized once, and fullName, save and saveAs then use this
    // stored form.
    std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    return WordDocument(std::make_shared<DocumentCore>(Package::load(absolute, limits), absolute));
}

WordDocument WordDocument::fromPackage(Package package, const std::string& path) {
    // An empty path stays empty, and save then throws Io until saveAs gives the document a file
    // name.
    std::string absolute = path.empty() ? path : std::filesystem::absolute(path).lexically_normal().string();
    return WordDocument(std::make_shared<DocumentCore>(std::move(package), absolute));
}

std::string WordDocument::fullName() const {
    core_->requireOpen();
    return core_->path;
}

void WordDocument::save() {
    core_->requireOpen();
    if (core_->path.empty()) throw WordError(WordError::Kind::Io, "the document has no file name yet");
    core_->package.save(core_->path);
}

void WordDocument::saveAs(const std::string& path) {
    core_->requireOpen();
    std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    // The stored path changes only after the package was written, so a failing saveAs leaves
    // fullName as it was.
    core_->package.save(absolute);
    core_->path = absolute;
}

// Only sets the shared flag. The members that call requireOpen then fail, and every handle holding
// the same core sees the change.
void WordDocument::close() { core_->closed = true; }

Range WordDocument::content() const { return Range(core_, 0, core_->index().length); }

Range WordDocument::range(long start, long end) const {
    long length = core_->index().length;
    // Rejects a negative start, an end past the text and a reversed range. An empty range, start
    // == end, is allowed.
    if (start < 0 || end > length || start > end)
        throw WordError(WordError::Kind::BadArgument, "the range [" + std::to_string(start) + ", " +
                                                          std::to_string(end) + ") lies outside the document");
    return Range(core_, start, end);
}

Selection WordDocument::selection() const {
    core_->requireOpen();
    return Selection(core_);
}

long WordDocument::bookmarkCount() const { return static_cast<long>(core_->index().bookmarkByName.size()); }

bool WordDocument::bookmarkExists(const std::string& name) const { return core_->index().bookmarkByName.count(name) != 0; }

Bookmark WordDocument::bookmark(const std::string& name) const {
    if (!bookmarkExists(name)) notFound("the document has no bookmark \"" + name + "\"");
    return Bookmark(core_, name);
}

Bookmark WordDocument::addBookmark(const std::string& name, const Range& range) {
    checkBookmarkName(name);
    // Ranges are matched to the document by comparing core pointers.
    if (range.core() != core_) throw WordError(WordError::Kind::BadArgument, "the range belongs to another document");
    long start = range.start(), end = range.end();
    core_->requireEditable(start, end);
    // One pass over the current index: markers are no atoms, so removing the old pair leaves
    // the insertion points valid.
    const BodyIndex& x = core_->index();
    // One above the largest id in the index, so the new pair cannot share an id with any existing
    // marker, including the pair it replaces.
    long id = x.maxBookmarkId + 1;
    pugi::xml_node oldStart, oldEnd;
    if (auto found = x.bookmarkByName.find(name); found != x.bookmarkByName.end()) {
        oldStart = x.bookmarks[found->second].startNode;
        oldEnd = x.bookmarks[found->second].endNode;
    }
    TextEditor editor(*core_);
    // The end is split first because the point at the later position must be taken before the
    // earlier one. For an empty range both markers use the same point: start goes in before
    // `before` (or is appended), and end then goes after it, so start still precedes end.
    InsertionPoint endPoint = editor.pointAt(end);
    InsertionPoint startPoint = start == end ? endPoint : editor.pointAt(start);
    if (oldStart) {
        oldStart.parent().remove_child(oldStart);
        oldEnd.parent().remove_child(oldEnd);
    }
    // Puts the element before point.before, or appends it to point.parent when there is no
    // `before` node.
    auto insert = [](InsertionPoint point, const char* element) {
        return point.before ? point.parent.insert_child_before(element, point.before) : point.parent.append_child(element);
    };
    pugi::xml_node startMarker = insert(startPoint, "w:bookmarkStart");
    startMarker.append_attribute("w:id") = id;
    startMarker.append_attribute("w:name") = name.c_str();
    insert(endPoint, "w:bookmarkEnd").append_attribute("w:id") = id;
    core_->contentChanged();
    return Bookmark(core_, name);
}

long WordDocument::formFieldCount() const { return static_cast<long>(core_->index().formFields.size()); }

FormField WordDocument::formField(long number) const {
    const BodyIndex& x = core_->index();
    // formFields holds indexes into x.fields. The handle is tied to the identity of the field's
    // begin-character node.
    std::size_t at = x.formFields[numbered(number, x.formFields.size(), "form field")];
    return FormField(core_, x.fields[at].beginChar.internal_object());
}

FormField WordDocument::formField(const std::string& name) const {
    const BodyIndex& x = core_->index();
    auto found = x.formFieldByName.find(name);
    if (found == x.formFieldByName.end()) notFound("the document has no form field \"" + name + "\"");
    return FormField(core_, x.fields[found->second].beginChar.internal_object());
}

long WordDocument::sectionCount() const { return static_cast<long>(core_->index().sections.size()); }

Section WordDocument::section(long number) const {
    // Only checks the range. The Section handle keeps the 1-based number, not a node.
    numbered(number, core_->index().sections.size(), "section");
    return Section(core_, number);
}

long WordDocument::tableCount() const { return static_cast<long>(core_->index().topTables.size()); }

Table WordDocument::table(long number) const {
    const BodyIndex& x = core_->index();
    // topTables holds indexes into tables; the handle is tied to the table node.
    return Table(core_, x.tables[x.topTables[numbered(number, x.topTables.size(), "table")]].node.internal_object());
}

long WordDocument::shapeCount() const { return static_cast<long>(core_->index().floatingShapes.size()); }

Shape WordDocument::shape(long number) const {
    const BodyIndex& x = core_->index();
    std::size_t at = x.floatingShapes[numbered(number, x.floatingShapes.size(), "shape")];
    return Shape(core_, x.drawings[at].frame.internal_object());
}

long WordDocument::inlineShapeCount() const { return static_cast<long>(core_->index().inlineShapes.size()); }

InlineShape WordDocument::inlineShape(long number) const {
    const BodyIndex& x = core_->index();
    std::size_t at = x.inlineShapes[numbered(number, x.inlineShapes.size(), "inline shape")];
    return InlineShape(core_, x.drawings[at].frame.internal_object());
}

bool WordDocument::hasControl(const std::string& name) const { return core_->index().controlByName.count(name) != 0; }

EmbeddedControl WordDocument::control(const std::string& name) const {
    const BodyIndex& x = core_->index();
    auto found = x.controlByName.find(name);
    if (found == x.controlByName.end()) notFound("the document has no control \"" + name + "\"");
    // The control is reached through the inline shape of the named drawing.
    return InlineShape(core_, x.drawings[found->second].frame.internal_object()).control();
}

void WordDocument::protect(int type, bool noReset, const std::string& password) {
    if (type < kAllowOnlyRevisions || type > kReadOnly)
        throw WordError(WordError::Kind::BadArgument, "unknown protection type " + std::to_string(type));
    // The old protection must be lifted with unprotect first.
    if (protectionType() != kNoProtection)
        throw WordError(WordError::Kind::Protected, "the document is protected already");
    // Runs before the settings are touched and only for form-field protection without noReset.
    if (type == kAllowOnlyFormFields && !noReset) resetFormFields(core_);
    pugi::xml_node settings = core_->settings();
    // protectionType reports no protection for an element whose w:edit it does not know, so such
    // an element can still exist. It is removed here so that the new one starts without old
    // attributes.
    settings.remove_child("w:documentProtection");
    // The new element is placed after the settings in kBeforeProtection to keep the schema's
    // order.
    pugi::xml_node protection = xml::ensureOrderedChild(settings, "w:documentProtection", kBeforeProtection);
    protection.append_attribute("w:edit") = kProtectionEdits[type];
    protection.append_attribute("w:enforcement") = "1";
    if (!password.empty()) {
        StoredProtection stored = protectionFor(core_->passwordMemo, password);
        // Writes the legacy attribute set (w:hash, w:salt), which storedProtectionOf reads back
        // through its legacy branch.
        protection.append_attribute("w:cryptProviderType") = "rsaAES";
        protection.append_attribute("w:cryptAlgorithmClass") = "hash";
        protection.append_attribute("w:cryptAlgorithmType") = "typeAny";
        protection.append_attribute("w:cryptAlgorithmSid") = std::to_string(stored.algorithmSid).c_str();
        protection.append_attribute("w:cryptSpinCount") = std::to_string(stored.spinCount).c_str();
        protection.append_attribute("w:hash") = stored.hash.c_str();
        protection.append_attribute("w:salt") = stored.salt.c_str();
    }
    core_->settingsChanged();
}

void WordDocument::unprotect(const std::string& password) {
    // Without protection the password is not checked at all.
    if (protectionType() == kNoProtection) return;
    pugi::xml_node settings = core_->settings();
    // The check happens before anything is removed, so a wrong password leaves the settings
    // untouched.
    if (!passwordMatches(core_->passwordMemo, settings.child("w:documentProtection"), password))
        throw WordError(WordError::Kind::WrongPassword, "the password is not correct");
    settings.remove_child("w:documentProtection");
    core_->settingsChanged();
}

int WordDocument::protectionType() const {
    // Only w:edit decides the result; w:enforcement is not read. A missing or unknown value gives
    // kNoProtection.
    std::string edit = core_->protection().attribute("w:edit").value();
    for (int type = 0; type <= kReadOnly; ++type)
        if (edit == kProtectionEdits[type]) return type;
    return kNoProtection;
}

Package& WordDocument::package() {
    core_->requireOpen();
    return core_->package;
}

}  // namespace word
