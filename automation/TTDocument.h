// TTDocument, the automation object TDocument: every method forwards to the shared controller.
#pragma once

#include "automation/ITDocument.h"
#include "controller/Protect.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/LiveCount.h"

#include <functional>

namespace zarva {

// Holds no state of its own. Each method but Dispose and GetVersion runs through one wrapper:
// the shared controller is created with the call's document when there is none, the operation
// runs, and an error that escapes it is shown in a message box (its text alone, no caption), the
// controller is destroyed so that the next call starts afresh, and the method answers S_OK. Only
// when the message box itself fails is the error returned, as E_FAIL carrying its text as error
// info. Late-bound calls are served from the type library's description of ITDocument.
class TTDocument final : public com::DispatchObject<TTDocument, ITDocument> {
public:
    static const com::DispatchTable& dispatchTable();
    // The objects and server locks alive in the library, which decide DllCanUnloadNow.
    static com::LiveCount& live();

    com::HRESULT ClickButton(com::VARIANT* objDoc) override;
    com::HRESULT ForPrint(com::VARIANT* objDoc, com::VARIANT_BOOL blnWhow) override;
    com::HRESULT isChecked(com::VARIANT* objDoc, com::VARIANT_BOOL* value) override;
    com::HRESULT ShowHideTip(com::VARIANT* objDoc, com::VARIANT_BOOL blnShowOrHide, com::BSTR strTip) override;
    com::HRESULT ShowAddMemberDlg(com::VARIANT* objDoc, int nMemberType) override;
    com::HRESULT ShowOrgDlg(com::VARIANT* objDoc, int nOrgType) override;
    com::HRESULT ShowProject(com::VARIANT* objDoc) override;
    com::HRESULT GetPjType(com::VARIANT* objDoc, com::BSTR* value) override;
    com::HRESULT GetRepairXML(com::VARIANT* objDoc, com::BSTR* value) override;
    com::HRESULT initDoc(com::BSTR* xmlString, com::VARIANT* objDoc) override;
    com::HRESULT Dispose() override;
    com::HRESULT GetVersion(com::BSTR* value) override;

private:
    using Operation = std::function<void(Protect& controller, const com::Dispatch& document)>;
    com::HRESULT guarded(com::VARIANT* objDoc, const Operation& operation);

    com::LiveToken token_{live()};
};

} // namespace zarva
