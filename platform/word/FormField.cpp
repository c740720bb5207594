// A legacy form field of the main text, found again by identity on every use.
#include "platform/word/FormField.h"

#include "platform/word/Colors.h"
#include "platform/word/DocumentCore.h"
#include "platform/word/Range.h"
#include "platform/word/TextEditor.h"
#include "platform/word/WordError.h"
#include "platform/word/Xml.h"

#include <vector>

namespace word {

namespace {

// Written as the result when setResult is given an empty text.
const char* const kEmptyResult = "\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82\xE2\x80\x82";

// Children of w:rPr that ensureOrderedChild keeps before w:highlight, so a new highlight element
// is placed after any of them.
const std::initializer_list<const char*> kBeforeHighlight = {
    "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike", "w:dstrike",
    "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid", "w:vanish", "w:webHidden",
    "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz", "w:szCs"};

// Walks the atoms from the one at resultStart while they start before resultEnd. It collects the
// run holding each text or symbol atom, and adjacent atoms of one run add that run once. An empty
// result gives no runs.
std::vector<pugi::xml_node> resultRuns(const BodyIndex& x, const FieldEntry& field) {
    std::vector<pugi::xml_node> runs;
    for (std::size_t i = x.atomAt(field.resultStart); i < x.atoms.size() && x.atoms[i].start < field.resultEnd; ++i)
        if (x.atoms[i].kind == AtomKind::Text || x.atoms[i].kind == AtomKind::Symbol) {
            pugi::xml_node run = x.atoms[i].node.parent();
            if (runs.empty() || runs.back() != run) runs.push_back(run);
        }
    return runs;
}

}  // namespace

// id_ is the field's node identity; entry() looks it up in the current index on every call.
FormField::FormField(std::shared_ptr<DocumentCore> core, const void* id) : core_(std::move(core)), id_(id) {}

const FieldEntry& FormField::entry() const {
    const BodyIndex& x = core_->index();
    auto found = x.fieldByNode.find(id_);
    // A field without form data is treated as gone too, so only legacy form fields resolve.
    if (found == x.fieldByNode.end() || !x.fields[found->second].formData)
        throw WordError(WordError::Kind::Stale, "the form field no longer exists");
    return x.fields[found->second];
}

std::string FormField::name() const { return entry().name; }

std::string FormField::result() const {
    const FieldEntry& field = entry();
    return core_->index().text(field.resultStart, field.resultEnd);
}

void FormField::requireChangeable(bool resultOnly) const {
    const FieldEntry& field = entry();
    // Passes unless the document is protected for forms and the section holding the field's start
    // is protected. In that case only result changes of an enabled field pass, and a missing
    // w:enabled counts as enabled.
    if (!core_->protectedForForms() || !core_->index().sectionProtectedAt(field.start)) return;
    if (resultOnly && xml::onOff(field.formData.child("w:enabled"), true)) return;
    throw WordError(WordError::Kind::Protected, "the document is protected for forms: the form field \"" + field.name +
                                                    "\" cannot be changed");
}

void FormField::setResult(const std::string& text) {
    requireChangeable(true);
    if (!entry().formData.child("w:textInput"))
        throw WordError(WordError::Kind::BadArgument, "the form field \"" + name() + "\" is not a text field");
    // A field without a separate character has no result span. A run holding a separate fldChar is
    // inserted just before the end run, and contentChanged rebuilds the index so the new result
    // bounds appear.
    if (!entry().separateChar) {
        pugi::xml_node endRun = entry().endChar.parent();
        endRun.parent().insert_child_before("w:r", endRun).append_child("w:fldChar").append_attribute("w:fldCharType") =
            "separate";
        core_->contentChanged();
    }
    // Fetched again because contentChanged may have discarded the index that earlier references
    // pointed into.
    const FieldEntry& field = entry();
    std::vector<pugi::xml_node> runs = resultRuns(core_->index(), field);
    // The new text takes its formatting from the first result run, or from the run holding the
    // begin character when the result is empty.
    pugi::xml_node format = runs.empty() ? field.beginChar.parent() : runs.front();
    TextEditor(*core_).replaceText(field.resultStart, field.resultEnd, text.empty() ? kEmptyResult : text, format);
}

bool FormField::enabled() const { return xml::onOff(entry().formData.child("w:enabled"), true); }

void FormField::setEnabled(bool enabled) {
    requireChangeable(false);
    // w:enabled is placed after w:name, w:label and w:tabIndex. Enabling removes w:val, which
    // counts as on; disabling writes "0".
    pugi::xml_node flag = xml::ensureOrderedChild(entry().formData, "w:enabled", {"w:name", "w:label", "w:tabIndex"});
    flag.remove_attribute("w:val");
    if (!enabled) flag.append_attribute("w:val") = "0";
    core_->contentChanged();
}

int FormField::highlightColorIndex() const {
    const FieldEntry& field = entry();
    std::vector<pugi::xml_node> runs = resultRuns(core_->index(), field);
    // Read from the first result run, or from the begin run when the result has no runs.
    pugi::xml_node run = runs.empty() ? field.beginChar.parent() : runs.front();
    return highlightIndex(run.child("w:rPr").child("w:highlight").attribute("w:val").value());
}

void FormField::setHighlightColorIndex(int index) {
    std::string name = highlightName(index);
    requireChangeable(false);
    const FieldEntry& field = entry();
    // Only runs holding text or symbol atoms change; runs without w:rPr get one prepended. Index 0
    // removes the highlight. An empty result changes no run, but contentChanged still runs.
    for (pugi::xml_node run : resultRuns(core_->index(), field)) {
        pugi::xml_node properties = run.child("w:rPr") ? run.child("w:rPr") : run.prepend_child("w:rPr");
        if (index == 0) properties.remove_child("w:highlight");
        else xml::setAttribute(xml::ensureOrderedChild(properties, "w:highlight", kBeforeHighlight), "w:val", name);
    }
    core_->contentChanged();
}

Range FormField::range() const {
    const FieldEntry& field = entry();
    // The range spans the whole field from start to end, not only its result.
    return Range(core_, field.start, field.end);
}

void FormField::select() const { range().select(); }

}  // namespace word
