// IDispatch, late binding by name: DISPPARAMS, EXCEPINFO and the invoke flags and DISPIDs.
#pragma once

#include "platform/com/IUnknown.h"
#include "platform/com/Variant.h"

namespace com {

class ITypeInfo; // type information objects are not served; GetTypeInfo answers E_NOTIMPL

constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;
constexpr WORD DISPATCH_PROPERTYPUT = 4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 8;

constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_PROPERTYPUT = -3;

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;

// Arguments of Invoke in reverse order: rgvarg[0] is the last argument. Named arguments come first
// in rgvarg, their DISPIDs in rgdispidNamedArgs; a property put passes its value as the one named
// argument DISPID_PROPERTYPUT.
struct DISPPARAMS {
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

// Filled by Invoke when it returns DISP_E_EXCEPTION; the caller frees the strings.
struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void* pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    SCODE scode;
};

// Frees the strings of an EXCEPINFO and zeroes it.
void clearExcepInfo(EXCEPINFO* info);

class IDispatch : public IUnknown {
public:
    static constexpr IID iid{0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    // 1 when type information is available through GetTypeInfo, else 0.
    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    virtual HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) = 0;
    // Maps a member name (names[0]) and its parameter names to DISPIDs; names compare
    // case-insensitively. DISP_E_UNKNOWNNAME with DISPID_UNKNOWN for names not known.
    virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) = 0;
    // Calls member `id` with `flags` (DISPATCH_*). On DISP_E_EXCEPTION the error is in *excepInfo;
    // on DISP_E_TYPEMISMATCH or DISP_E_PARAMNOTFOUND *argErr indexes the faulty rgvarg entry.
    virtual HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr) = 0;

protected:
    ~IDispatch() = default;
};

// GUID_NULL, the only interface identifier Invoke and GetIDsOfNames accept for `riid`.
constexpr IID IID_NULL = GUID_NULL;

} // namespace com
