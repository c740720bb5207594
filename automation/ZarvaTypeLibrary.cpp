// The type library that Zarva_Proposal carries as data and registers with its own path.
#include "automation/ZarvaTypeLibrary.h"

#include "automation/ITDocument.h"

namespace zarva {

namespace {

using com::INVOKE_FUNC;
using com::TypeLibMember;
using com::TypeLibParam;

// The parameter directions written into the type library for ITDocument's parameters.
constexpr com::WORD kIn = com::PARAMFLAG_FIN;
constexpr com::WORD kInOut = com::PARAMFLAG_FIN | com::PARAMFLAG_FOUT;
// FRETVAL marks the last out parameter as the return value, so isChecked, GetPjType, GetRepairXML
// and GetVersion appear to late-bound callers as functions returning that value.
constexpr com::WORD kRetval = com::PARAMFLAG_FOUT | com::PARAMFLAG_FRETVAL;

// The document parameter is [in, out] in the check-and-protect methods and [in] elsewhere.
TypeLibParam document(com::WORD flags) { return {"objDoc", "VARIANT*", flags}; }

std::vector<TypeLibMember> members()
{
    // Each entry gives the DISPID, the name, the invoke kind, the parameters and an empty trailing
    // string. DISPIDs 201 to 212 run in the declaration order of ITDocument, and initDoc alone
    // lists the document second.
    return {
        {201, "ClickButton", INVOKE_FUNC, {document(kInOut)}, ""},
        {202, "ForPrint", INVOKE_FUNC, {document(kInOut), {"blnWhow", "VARIANT_BOOL", kIn}}, ""},
        {203, "isChecked", INVOKE_FUNC, {document(kInOut), {"value", "VARIANT_BOOL*", kRetval}}, ""},
        {204, "ShowHideTip", INVOKE_FUNC,
         {document(kInOut), {"blnShowOrHide", "VARIANT_BOOL", kIn}, {"strTip", "BSTR", kIn}}, ""},
        {205, "ShowAddMemberDlg", INVOKE_FUNC, {document(kIn), {"nMemberType", "int", kIn}}, ""},
        {206, "ShowOrgDlg", INVOKE_FUNC, {document(kIn), {"nOrgType", "int", kIn}}, ""},
        {207, "ShowProject", INVOKE_FUNC, {document(kIn)}, ""},
        {208, "GetPjType", INVOKE_FUNC, {document(kIn), {"value", "BSTR*", kRetval}}, ""},
        {209, "GetRepairXML", INVOKE_FUNC, {document(kIn), {"value", "BSTR*", kRetval}}, ""},
        {210, "initDoc", INVOKE_FUNC, {{"xmlString", "BSTR*", kIn}, document(kIn)}, ""},
        {211, "Dispose", INVOKE_FUNC, {}, ""},
        {212, "GetVersion", INVOKE_FUNC, {{"value", "BSTR*", kRetval}}, ""},
    };
}

com::TypeLibrary build()
{
    // Name, LIBID, version 1.0, locale 0x0409 and help string, then one interface marked dual,
    // automation-compatible and dispatchable, and one class TDocument whose interface is
    // ITDocument.
    return com::TypeLibrary{
        "Zarva_Proposal",
        kZarvaProposalLibid,
        1,
        0,
        0x0409,
        "Zarva_Proposal Library",
        {{"ITDocument", ITDocument::iid, "Dispatch interface for TDocument Object",
          com::TYPEFLAG_FDUAL | com::TYPEFLAG_FOLEAUTOMATION | com::TYPEFLAG_FDISPATCHABLE, members()}},
        {{"TDocument", kTDocumentClsid, std::string(kTDocumentDescription), ITDocument::iid, com::GUID_NULL}},
    };
}

} // namespace

const com::TypeLibrary& zarvaTypeLibrary()
{
    // Built once on first use. Registration and the dispatch table both read this same instance.
    static const com::TypeLibrary library = build();
    return library;
}

} // namespace zarva
