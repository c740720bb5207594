// ITDocument, the dual interface of the automation object TDocument, and the identities of its library.
#pragma once

#include "platform/com/IDispatch.h"

#include <string_view>

namespace zarva {

inline constexpr com::GUID kZarvaProposalLibid{
    0x164BC1C7, 0x7874, 0x4037, {0xB4, 0x89, 0x63, 0x2D, 0xF5, 0xB4, 0x66, 0x5E}};
inline constexpr com::CLSID kTDocumentClsid{
    0xF6AE06A7, 0xB2A1, 0x4DF8, {0xB8, 0x49, 0x40, 0x7E, 0xF7, 0x1E, 0x46, 0x93}};
inline constexpr std::string_view kTDocumentProgId = "Zarva_Proposal.TDocument";
inline constexpr std::string_view kTDocumentDescription = "TDocument Object";

// The methods follow the seven IDispatch slots in DISPID order (201 to 212). `objDoc` points at a
// VARIANT holding the word processor's document object. Ordinary failures are shown to the
// applicant and answered with S_OK; a failure HRESULT (with error info) means the error could not
// even be shown, or the call itself was malformed (E_POINTER for a missing pointer).
class ITDocument : public com::IDispatch {
public:
    static constexpr com::IID iid{0x47CB1F07, 0xB7F0, 0x4718, {0xB0, 0x3D, 0xA5, 0x03, 0xB9, 0xC1, 0x35, 0x18}};

    virtual com::HRESULT ClickButton(com::VARIANT* objDoc) = 0;
    virtual com::HRESULT ForPrint(com::VARIANT* objDoc, com::VARIANT_BOOL blnWhow) = 0;
    virtual com::HRESULT isChecked(com::VARIANT* objDoc, com::VARIANT_BOOL* value) = 0;
    virtual com::HRESULT ShowHideTip(com::VARIANT* objDoc, com::VARIANT_BOOL blnShowOrHide, com::BSTR strTip) = 0;
    virtual com::HRESULT ShowAddMemberDlg(com::VARIANT* objDoc, int nMemberType) = 0;
    virtual com::HRESULT ShowOrgDlg(com::VARIANT* objDoc, int nOrgType) = 0;
    virtual com::HRESULT ShowProject(com::VARIANT* objDoc) = 0;
    virtual com::HRESULT GetPjType(com::VARIANT* objDoc, com::BSTR* value) = 0;
    virtual com::HRESULT GetRepairXML(com::VARIANT* objDoc, com::BSTR* value) = 0;
    virtual com::HRESULT initDoc(com::BSTR* xmlString, com::VARIANT* objDoc) = 0;
    // Destroys the shared controller if there is one; a failure while destroying is returned.
    virtual com::HRESULT Dispose() = 0;
    // "2013", without touching the controller.
    virtual com::HRESULT GetVersion(com::BSTR* value) = 0;

protected:
    ~ITDocument() = default;
};

} // namespace zarva
