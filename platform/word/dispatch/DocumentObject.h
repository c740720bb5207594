// DocumentObject, the document as the controller reaches it: its collections, protection, saving,
// the application, and its embedded controls as properties named after them.
#pragma once

#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/WordObject.h"

#include <string>
#include <vector>

namespace word::dispatch {

class DocumentObject : public WordObject<DocumentObject> {
public:
    explicit DocumentObject(WordDocument document);
    static const com::DispatchTable& dispatchTable();

    // A name that is no member but names an embedded control (case-insensitively) gets a DISPID
    // of its own, from kFirstControlId upwards, whose property get returns that control.
    com::HRESULT GetIDsOfNames(const com::IID& riid, com::LPOLESTR* names, com::UINT count, com::LCID lcid,
                          com::DISPID* ids) override;
    com::HRESULT Invoke(com::DISPID id, const com::IID& riid, com::LCID lcid, com::WORD flags, com::DISPPARAMS* params,
                   com::VARIANT* result, com::EXCEPINFO* excepInfo, com::UINT* argErr) override;

    static constexpr com::DISPID kFirstControlId = 0x10000;

private:
    std::string controlNamed(const std::string& name) const;
    com::HRESULT invokeControl(std::size_t index, com::WORD flags, com::DISPPARAMS* params, com::VARIANT* result,
                          com::EXCEPINFO* excepInfo);

    WordDocument document_;
    std::vector<std::string> controlNames_;
};

}  // namespace word::dispatch
