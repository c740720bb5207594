// DocumentObject: the document members the controller calls, and controls reached by name.
#include "platform/word/dispatch/DocumentObject.h"

#include "platform/com/IErrorInfo.h"
#include "platform/com/Utf16.h"
#include "platform/word/dispatch/ApplicationObject.h"
#include "platform/word/dispatch/BookmarksObject.h"
#include "platform/word/dispatch/ControlObject.h"
#include "platform/word/dispatch/FormFieldsObject.h"
#include "platform/word/dispatch/InlineShapesObject.h"
#include "platform/word/dispatch/Members.h"
#include "platform/word/dispatch/RangeObject.h"
#include "platform/word/dispatch/SectionsObject.h"
#include "platform/word/dispatch/ShapesObject.h"
#include "platform/word/dispatch/TablesObject.h"

#include <algorithm>
#include <iterator>

namespace word::dispatch {

using com::DispatchArgs;

namespace {

// Only ASCII A to Z are folded to lower case, so other bytes, including those of UTF-8 sequences,
// must match exactly. The length test comes first, so std::equal never reads past the end of b.
bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    // Taking an unsigned char keeps bytes above 127 from turning negative before they are
    // compared.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// No argument gives the whole content; a missing argument falls back to that end of the content.
// For example, Range(5) over content 0..120 gives 5..120.
Range rangeOf(const WordDocument& document, const DispatchArgs& args)
{
    if (!args.has(0) && !args.has(1))
        return document.content();
    const Range whole = document.content();
    return document.range(args.integer(0, whole.start()), args.integer(1, whole.end()));
}

}  // namespace

DocumentObject::DocumentObject(WordDocument document) : document_(std::move(document)) {}

const com::DispatchTable& DocumentObject::dispatchTable()
{
    // Built once, on the first call, and shared by every DocumentObject; each entry reads the
    // document through self.
    static const auto table = Members<DocumentObject>()
        .get("FullName", [](DocumentObject& self, DispatchArgs&) { return self.document_.fullName(); })
        // Type, then no-reset (false: fields go back to their defaults) and password (none).
        .call("Protect", 1, 3, [](DocumentObject& self, DispatchArgs& args) {
            self.document_.protect(args.integer(0), args.boolean(1, false), args.text(2, std::string()));
        })
        .call("UnProtect", 0, 1,
              [](DocumentObject& self, DispatchArgs& args) { self.document_.unprotect(args.text(0, std::string())); })
        .get("ProtectionType", [](DocumentObject& self, DispatchArgs&) { return self.document_.protectionType(); })
        .call("Save", 0, 0, [](DocumentObject& self, DispatchArgs&) { self.document_.save(); })
        .get("Bookmarks", [](DocumentObject& self, DispatchArgs&) { return newObject<BookmarksObject>(self.document_); })
        .get("FormFields", [](DocumentObject& self, DispatchArgs&) { return newObject<FormFieldsObject>(self.document_); })
        .get("Sections", [](DocumentObject& self, DispatchArgs&) { return newObject<SectionsObject>(self.document_); })
        .get("Tables", [](DocumentObject& self, DispatchArgs&) { return newObject<TablesObject>(self.document_); })
        .get("Shapes", [](DocumentObject& self, DispatchArgs&) { return newObject<ShapesObject>(self.document_); })
        .get("InlineShapes",
             [](DocumentObject& self, DispatchArgs&) { return newObject<InlineShapesObject>(self.document_); })
        .get("Application",
             [](DocumentObject& self, DispatchArgs&) { return newObject<ApplicationObject>(self.document_); })
        .get("Content",
             [](DocumentObject& self, DispatchArgs&) { return newObject<RangeObject>(self.document_, self.document_.content()); })
        .call("Range", 0, 2, [](DocumentObject& self, DispatchArgs& args) {
            // Range with no arguments yields the same span as Content.
            return newObject<RangeObject>(self.document_, rangeOf(self.document_, args));
        });
    return table;
}

// Returns the control's name as the document spells it, or an empty string when no control
// matches. An exact match is tried first; failing that, inline shapes 1..count are scanned
// case-insensitively and the first match wins.
std::string DocumentObject::controlNamed(const std::string& name) const
{
    if (document_.hasControl(name))
        return name;
    for (long number = 1; number <= document_.inlineShapeCount(); ++number) {
        try {
            // Any WordError other than NotFound, and any other exception, goes up to
            // GetIDsOfNames.
            const std::string found = document_.inlineShape(number).control().name();
            if (sameIgnoringCase(found, name))
                return found;
        } catch (const WordError& error) {
            // A picture or other shape that is no control has no name to match.
            if (error.kind() != WordError::Kind::NotFound)
                throw;
        }
    }
    return {};
}

com::HRESULT DocumentObject::GetIDsOfNames(const com::IID& riid, com::LPOLESTR* names, com::UINT count, com::LCID lcid,
                                      com::DISPID* ids)
{
    // Members are looked up first, so a control that shares a member's name (such as "Save") is
    // never reached as a control. Only a lookup of a single name, with no argument names, falls
    // through to controls.
    const com::HRESULT hr = WordObject::GetIDsOfNames(riid, names, count, lcid, ids);
    if (hr != com::DISP_E_UNKNOWNNAME || count != 1 || names[0] == nullptr)
        return hr;
    try {
        const std::string name = controlNamed(com::toUtf8(names[0]));
        if (name.empty())
            return hr;
        // A name keeps its slot for the object's whole life, so a DISPID handed out stays valid.
        // The first control resolved gets 0x10000 and the next new one 0x10001. Because the stored
        // spelling is the document's, "okbutton" and "OKButton" share one DISPID. The list only
        // grows.
        auto known = std::find(controlNames_.begin(), controlNames_.end(), name);
        if (known == controlNames_.end())
            known = controlNames_.insert(controlNames_.end(), name);
        ids[0] = kFirstControlId + static_cast<com::DISPID>(std::distance(controlNames_.begin(), known));
        return com::S_OK;
    } catch (const std::exception& error) {
        // A document failure during the lookup becomes E_FAIL, with the message set as error info.
        return com::failWith(com::E_FAIL, error.what(), "Document");
    }
}

com::HRESULT DocumentObject::Invoke(com::DISPID id, const com::IID& riid, com::LCID lcid, com::WORD flags,
                               com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excepInfo,
                               com::UINT* argErr)
{
    // Every member DISPID lies below kFirstControlId, so member calls never reach the control
    // path.
    if (id < kFirstControlId)
        return WordObject::Invoke(id, riid, lcid, flags, params, result, excepInfo, argErr);
    const auto index = static_cast<std::size_t>(id - kFirstControlId);
    // An id in the control range that was never handed out names nothing.
    if (index >= controlNames_.size())
        return com::DISP_E_MEMBERNOTFOUND;
    return invokeControl(index, flags, params, result, excepInfo);
}

// A control name is a read-only property without arguments; the control may have been removed
// since its name was resolved.
com::HRESULT DocumentObject::invokeControl(std::size_t index, com::WORD flags, com::DISPPARAMS* params,
                                      com::VARIANT* result, com::EXCEPINFO* excepInfo)
{
    // Puts are refused because a control property can only be read.
    if ((flags & (com::DISPATCH_PROPERTYGET | com::DISPATCH_METHOD)) == 0)
        return com::DISP_E_MEMBERNOTFOUND;
    if (params != nullptr && params->cArgs != 0)
        return com::DISP_E_BADPARAMCOUNT;
    const std::string& name = controlNames_[index];
    try {
        // The control is looked up by name again on every call, so one removed since GetIDsOfNames
        // raises WordError here.
        com::Variant control = newObject<ControlObject>(document_.control(name));
        if (result != nullptr)
            control.detachTo(result);
        return com::S_OK;
    } catch (const WordError& error) {
        const std::string message = name + ": " + error.what();
        // Without an EXCEPINFO, the error goes to the thread's error info and its own HRESULT is
        // returned. With one, the error is reported as DISP_E_EXCEPTION, and the scode carries the
        // HRESULT.
        if (excepInfo == nullptr)
            return com::failWith(hresultOf(error), message, name);
        com::clearExcepInfo(excepInfo);
        excepInfo->bstrSource = com::bstrFromUtf8(name);
        excepInfo->bstrDescription = com::bstrFromUtf8(message);
        excepInfo->scode = hresultOf(error);
        return com::DISP_E_EXCEPTION;
    }
}

}  // namespace word::dispatch
