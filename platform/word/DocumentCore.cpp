// The state every handle of one open document shares: package, main part, index, selection.
#include "platform/word/DocumentCore.h"

#include "platform/word/Xml.h"
#include "platform/word/WordError.h"

#include <cstring>

namespace word {

namespace {

// The constructor compares the root's xmlns:w attribute with this URI literally, so a main part
// that binds this namespace to another prefix is refused.
const char* const kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Namespace of the empty relationships part that addRelationship creates when the main part has
// none.
const char* const kRelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
// Content type written into [Content_Types].xml when settings() has to create the settings part.
const char* const kSettingsContentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";

// Every structural failure while opening or reading the package is a BadPackage error; being
// noreturn lets mainPartOf end on a call with no return value.
[[noreturn]] void refuse(const std::string& message) { throw WordError(WordError::Kind::BadPackage, message); }

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Keeps the trailing slash, so folder and file name join directly: "word/document.xml" gives
// "word/", and a name with no slash gives an empty folder.
std::string folderOf(const std::string& part) {
    auto slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// The relationships part sits in a _rels folder beside the part: "word/document.xml" gives
// "word/_rels/document.xml.rels", and "x.xml" gives "_rels/x.xml.rels".
std::string relsOf(const std::string& part) {
    auto slash = part.rfind('/');
    std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folderOf(part) + "_rels/" + file + ".rels";
}

// A leading slash makes the target package-absolute, and the slash is dropped. Otherwise each
// leading "../" climbs one folder: from "word/document.xml", "../media/a.png" pops "word/" to "",
// giving "media/a.png". Climbing stops at the package root.
std::string resolveTarget(const std::string& sourcePart, const std::string& target) {
    if (!target.empty() && target.front() == '/') return target.substr(1);
    std::string folder = folderOf(sourcePart);
    std::string rest = target;
    while (rest.rfind("../", 0) == 0 && !folder.empty()) {
        rest.erase(0, 3);
        folder.pop_back();
        folder = folderOf(folder);
    }
    return folder + rest;
}

// The first officeDocument relationship that is not external decides. Its target is resolved from
// the package root because the source part is empty. A missing .rels, a missing target part, or no
// such relationship is refused.
std::string mainPartOf(Package& package) {
    if (!package.has("_rels/.rels")) refuse("the package has no main document part (no _rels/.rels)");
    for (pugi::xml_node rel : package.xml("_rels/.rels").document_element().children("Relationship"))
        if (endsWith(rel.attribute("Type").value(), "/officeDocument") &&
            std::strcmp(rel.attribute("TargetMode").value(), "External") != 0) {
            std::string name = resolveTarget("", rel.attribute("Target").value());
            if (!package.has(name)) refuse("the package has no main document part (\"" + name + "\" is missing)");
            return name;
        }
    refuse("the package has no main document part");
}

}  // namespace

// Construction runs in a fixed order: the main part is found, its root and body are checked, the
// settings part is located and the index is built, so a malformed package or body throws here
// rather than on first use.
DocumentCore::DocumentCore(Package package_, std::string path_) : package(std::move(package_)), path(std::move(path_)) {
    mainPartName = mainPartOf(package);
    pugi::xml_node root = package.xml(mainPartName).document_element();
    if (std::strcmp(root.name(), "w:document") != 0 ||
        std::strcmp(root.attribute("xmlns:w").value(), kWordNamespace) != 0)
        refuse("the main part \"" + mainPartName + "\" is not a word-processing document with the usual prefixes");
    body = root.child("w:body");
    if (!body) refuse("the main part has no body");
    settingsPartName_ = relatedPart("/settings");
    // Only the loading of the part is wanted here; the returned node is discarded.
    if (!settingsPartName_.empty()) package.xml(settingsPartName_);
    index();  // a body that cannot be read fails here, at opening
}

void DocumentCore::requireOpen() const {
    if (closed) throw WordError(WordError::Kind::Stale, "the document has been closed");
}

// Built lazily and cached until contentChanged drops it. requireOpen comes first, so a closed
// document throws Stale even when an index is cached.
const BodyIndex& DocumentCore::index() {
    requireOpen();
    if (!index_) index_ = std::make_unique<BodyIndex>(body);
    return *index_;
}

// Marks the part for writing and discards the cached index, so the next index() rebuilds it and
// references into the old index must not be used afterwards.
void DocumentCore::contentChanged() {
    package.markChanged(mainPartName);
    index_.reset();
}

// The first relationship whose Type ends in the suffix decides. If its target part is absent, the
// result is empty even when a later relationship would match.
std::string DocumentCore::relatedPart(const std::string& typeSuffix) {
    std::string rels = relsOf(mainPartName);
    if (!package.has(rels)) return {};
    for (pugi::xml_node rel : package.xml(rels).document_element().children("Relationship"))
        if (endsWith(rel.attribute("Type").value(), typeSuffix)) {
            std::string name = resolveTarget(mainPartName, rel.attribute("Target").value());
            return package.has(name) ? name : std::string();
        }
    return {};
}

// Unlike protection(), this creates the part when it is missing and remembers its name for
// settingsChanged.
pugi::xml_node DocumentCore::settings() {
    requireOpen();
    if (settingsPartName_.empty())
        settingsPartName_ = ensureRelatedPart("/settings", "settings.xml", kSettingsContentType,
                                              std::string("<w:settings xmlns:w=\"") + kWordNamespace + "\"/>");
    return package.xml(settingsPartName_).document_element();
}

std::string DocumentCore::addRelationship(const std::string& type, const std::string& target, bool external) {
    std::string rels = relsOf(mainPartName);
    if (!package.has(rels))
        package.setBytes(rels, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                           "<Relationships xmlns=\"") + kRelationshipsNamespace + "\"/>");
    pugi::xml_node relationships = package.xml(rels).document_element();
    // Takes the lowest free rId number from 1: with rId1 and rId3 present, the new id is rId2.
    int next = 1;
    while (relationships.find_child_by_attribute("Relationship", "Id", ("rId" + std::to_string(next)).c_str())) ++next;
    std::string id = "rId" + std::to_string(next);
    pugi::xml_node rel = relationships.append_child("Relationship");
    rel.append_attribute("Id") = id.c_str();
    rel.append_attribute("Type") = type.c_str();
    rel.append_attribute("Target") = target.c_str();
    if (external) rel.append_attribute("TargetMode") = "External";
    package.markChanged(rels);
    return id;
}

// A new part is placed beside the main part. Its relationship target is the bare file name,
// relative to the main part, and its content-type override takes a leading slash, such as
// "/word/settings.xml".
std::string DocumentCore::ensureRelatedPart(const std::string& typeSuffix, const std::string& fileName,
                                            const std::string& contentType, const std::string& rootXml) {
    std::string existing = relatedPart(typeSuffix);
    if (!existing.empty()) return existing;
    std::string name = folderOf(mainPartName) + fileName;
    package.setBytes(name, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + rootXml);
    addRelationship("http://schemas.openxmlformats.org/officeDocument/2006/relationships" + typeSuffix, fileName, false);
    pugi::xml_node types = package.xml("[Content_Types].xml").document_element();
    pugi::xml_node override = types.append_child("Override");
    override.append_attribute("PartName") = ("/" + name).c_str();
    override.append_attribute("ContentType") = contentType.c_str();
    package.markChanged("[Content_Types].xml");
    return name;
}

void DocumentCore::settingsChanged() { package.markChanged(settingsPartName_); }

// The drawing is found by the identity of its frame node in the current index, which is rebuilt
// after any change.
const DrawingEntry& DocumentCore::drawing(const void* id) {
    const BodyIndex& x = index();
    auto found = x.drawingByNode.find(id);
    if (found == x.drawingByNode.end()) throw WordError(WordError::Kind::Stale, "the shape no longer exists");
    return x.drawings[found->second];
}

void DocumentCore::requireEditableDrawing(const void* id) {
    // A drawing occupies one position, so the span checked is [position, position + 1).
    long position = drawing(id).position;
    requireEditable(position, position + 1);
}

pugi::xml_node DocumentCore::protection() {
    requireOpen();
    if (settingsPartName_.empty()) return {};
    pugi::xml_node element = package.xml(settingsPartName_).document_element().child("w:documentProtection");
    std::string enforcement = element.attribute("w:enforcement").value();
    // Protection counts only when enforcement is "1", "true" or "on"; any other value or a missing
    // attribute gives a null node.
    return enforcement == "1" || enforcement == "true" || enforcement == "on" ? element : pugi::xml_node();
}

bool DocumentCore::protectedForForms() {
    // A null protection node, or one without w:edit, never equals "forms", so the result is false.
    return std::strcmp(protection().attribute("w:edit").value(), "forms") == 0;
}

void DocumentCore::requireEditable(long start, long end) {
    // Edits are allowed when the document is not protected for forms. Otherwise a span inside the
    // result of an enabled field, or one covering exactly a whole enabled field, passes. Anything
    // else is refused only if it overlaps a section whose w:formProt is on; a missing w:formProt
    // counts as on.
    if (!protectedForForms()) return;
    const BodyIndex& x = index();
    for (std::size_t i : x.formFields) {
        const FieldEntry& field = x.fields[i];
        bool insideResult = start >= field.resultStart && end <= field.resultEnd;
        bool wholeField = start == field.start && end == field.end;
        if ((insideResult || wholeField) && xml::onOff(field.formData.child("w:enabled"), true)) return;
    }
    bool touchesProtected = false;
    for (const SectionEntry& section : x.sections)
        if (section.start < std::max(end, start + 1) && start < section.end &&
            xml::onOff(section.properties.child("w:formProt"), true))
            touchesProtected = true;
    if (touchesProtected)
        throw WordError(WordError::Kind::Protected,
                        "the document is protected for forms: only enabled form fields can be changed");
}

}  // namespace word
