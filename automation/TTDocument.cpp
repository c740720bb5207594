// TTDocument, the automation object TDocument: every method forwards to the shared controller.
#include "automation/TTDocument.h"

#include "automation/SharedController.h"
#include "automation/ZarvaTypeLibrary.h"
#include "data/MessageSeam.h"
#include "platform/com/IErrorInfo.h"

#include <exception>
#include <string>

namespace zarva {

namespace {

// Answered by GetVersion as a constant, with no controller or document involved.
constexpr std::string_view kVersion = "2013";
// Named as the error source only when even the message box fails, or when Dispose fails.
constexpr std::string_view kErrorSource = "Zarva_Proposal.TDocument";

// The document object a VARIANT* parameter holds, reference followed.
com::Dispatch documentOf(const com::VARIANT& objDoc)
{
    com::Variant value;
    // VariantCopyInd follows a VT_BYREF VARIANT to the value it refers to, so a document passed by
    // reference and one passed by value give the same Dispatch. A failed copy goes through check
    // with the label "objDoc" and ends in guarded's catch.
    com::check(com::VariantCopyInd(&value, &objDoc), "objDoc");
    return com::Dispatch(std::move(value));
}

std::string messageOf(const std::exception_ptr& error)
{
    // Rethrowing is the only way to read an exception_ptr. A std::exception gives its what() text,
    // and anything else gives "Unknown error".
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

// The last resort for an error that escaped the controller.
com::HRESULT reportFailure(const std::exception_ptr& error)
{
    const std::string text = messageOf(error);
    // The text is taken before the controller is destroyed. Destroying it means the next call
    // creates a fresh controller from that call's document instead of reusing one left in an
    // unknown state.
    SharedController::destroy();
    try {
        // Empty caption and a single OK button. Once the applicant has seen the error, the caller
        // is told S_OK.
        messageSeam().show(text, "", MessageButtons::Ok);
        return com::S_OK;
    } catch (...) {
        // Reached only when showing the message throws. The original text then travels back as
        // E_FAIL error info.
        return com::failWith(com::E_FAIL, text, kErrorSource);
    }
}

com::HRESULT clearedResult(com::BSTR* value)
{
    // A null out pointer is E_POINTER. Otherwise the result starts as null, so a failure that is
    // shown and answered with S_OK leaves the caller a null BSTR rather than an unset one.
    if (value == nullptr)
        return com::E_POINTER;
    *value = nullptr;
    return com::S_OK;
}

} // namespace

com::LiveCount& TTDocument::live()
{
    // A function-local static: one count for the whole library, created on first use. Every
    // TTDocument registers through its token_, and DllCanUnloadNow asks this count.
    static com::LiveCount count;
    return count;
}

com::HRESULT TTDocument::guarded(com::VARIANT* objDoc, const Operation& operation)
{
    // A null objDoc is rejected before the try. It is therefore returned as E_POINTER, is not
    // shown to the applicant and does not destroy the controller.
    if (objDoc == nullptr)
        return com::E_POINTER;
    try {
        // The document is read before the controller is obtained, so a first call with an
        // unreadable document does not create a controller.
        const com::Dispatch document = documentOf(*objDoc);
        // obtain creates the controller with this document only when none exists. Later calls
        // reuse it, even when they pass a different document.
        operation(SharedController::obtain(document), document);
        return com::S_OK;
    } catch (...) {
        // Every exception, including ones not derived from std::exception, goes to the same
        // report.
        return reportFailure(std::current_exception());
    }
}

com::HRESULT TTDocument::ClickButton(com::VARIANT* objDoc)
{
    return guarded(objDoc, [](Protect& controller, const com::Dispatch& document) { controller.ClickButton(document); });
}

com::HRESULT TTDocument::ForPrint(com::VARIANT* objDoc, com::VARIANT_BOOL blnWhow)
{
    return guarded(objDoc, [blnWhow](Protect& controller, const com::Dispatch& document) {
        // Any non-zero VARIANT_BOOL counts as true, so both 1 and -1 ask for printing; only
        // VARIANT_FALSE asks for the opposite.
        controller.ForPrint(document, blnWhow != com::VARIANT_FALSE);
    });
}

com::HRESULT TTDocument::isChecked(com::VARIANT* objDoc, com::VARIANT_BOOL* value)
{
    // The result is checked and set to false before guarded runs, so an error that is shown and
    // answered with S_OK reports "not checked".
    if (value == nullptr)
        return com::E_POINTER;
    *value = com::VARIANT_FALSE;
    return guarded(objDoc, [value](Protect& controller, const com::Dispatch& document) {
        *value = controller.isCheckProtected(document) ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    });
}

// No tip may stay visible on a checked document, whatever the caller asked for.
com::HRESULT TTDocument::ShowHideTip(com::VARIANT* objDoc, com::VARIANT_BOOL blnShowOrHide, com::BSTR strTip)
{
    return guarded(objDoc, [blnShowOrHide, strTip](Protect& controller, const com::Dispatch& document) {
        // The caller's request runs first. If the document is check-protected afterwards, a second
        // call hides the tip with empty text, so a request to show a tip is undone on a checked
        // document.
        controller.ShowHideTip(document, blnShowOrHide != com::VARIANT_FALSE, com::utf8FromBstr(strTip));
        if (controller.isCheckProtected(document))
            controller.ShowHideTip(document, false, "");
    });
}

// The data-entry dialogs are not part of the library yet.
com::HRESULT TTDocument::ShowAddMemberDlg(com::VARIANT*, int) { return com::E_NOTIMPL; }

// Like ShowAddMemberDlg, this returns E_NOTIMPL without reading objDoc, so even a null pointer
// does not give E_POINTER.
com::HRESULT TTDocument::ShowOrgDlg(com::VARIANT*, int) { return com::E_NOTIMPL; }

com::HRESULT TTDocument::ShowProject(com::VARIANT*) { return com::E_NOTIMPL; }

com::HRESULT TTDocument::GetPjType(com::VARIANT* objDoc, com::BSTR* value)
{
    // The out pointer is checked before objDoc, so when both are null the answer is still
    // E_POINTER. The result stays null unless the controller succeeds.
    if (const com::HRESULT hr = clearedResult(value); com::FAILED(hr))
        return hr;
    // bstrFromUtf8 turns the controller's UTF-8 text into the BSTR handed back through value.
    return guarded(objDoc, [value](Protect& controller, const com::Dispatch& document) {
        *value = com::bstrFromUtf8(controller.GetPjType(document));
    });
}

com::HRESULT TTDocument::GetRepairXML(com::VARIANT* objDoc, com::BSTR* value)
{
    if (const com::HRESULT hr = clearedResult(value); com::FAILED(hr))
        return hr;
    return guarded(objDoc, [value](Protect& controller, const com::Dispatch& document) {
        *value = com::bstrFromUtf8(controller.GetRepairXML(document));
    });
}

com::HRESULT TTDocument::initDoc(com::BSTR* xmlString, com::VARIANT* objDoc)
{
    // xmlString is an [in] pointer to a BSTR. Only the pointer itself is checked here; the BSTR it
    // holds is converted from its wide text to UTF-8 as it stands.
    if (xmlString == nullptr)
        return com::E_POINTER;
    return guarded(objDoc, [xmlString](Protect& controller, const com::Dispatch& document) {
        controller.initDoc(com::utf8FromBstr(*xmlString), document);
    });
}

com::HRESULT TTDocument::Dispose()
{
    // Dispose does not go through guarded because it needs no document. Its error is returned as
    // E_FAIL error info rather than shown, and calling it when no controller exists does nothing.
    try {
        SharedController::destroy();
        return com::S_OK;
    } catch (const std::exception& error) {
        return com::failWith(com::E_FAIL, error.what(), kErrorSource);
    }
}

com::HRESULT TTDocument::GetVersion(com::BSTR* value)
{
    if (value == nullptr)
        return com::E_POINTER;
    *value = com::bstrFromUtf8(kVersion);
    return com::S_OK;
}

namespace {

// A late-bound caller passes the document by value or by reference; the method gets a VARIANT*.
com::Variant documentArgument(com::DispatchArgs& args, std::size_t i) { return args.variant(i); }

// Lets GetPjType, GetRepairXML and GetVersion return their BSTR out-parameter as the late-bound
// call's result.
com::Variant textResult(const com::Bstr& text) { return com::Variant(text.view()); }

} // namespace

const com::DispatchTable& TTDocument::dispatchTable()
{
    using Args = com::DispatchArgs;
    // Built once, on the first late-bound call. declared() takes ITDocument's description from the
    // type library, and each handler unpacks the arguments, calls the vtable method and passes its
    // HRESULT to check, so a failure HRESULT also reaches the late-bound caller.
    static const auto table =
        com::DispatchTableOf<TTDocument>()
            .declared(*zarvaTypeLibrary().findInterface(ITDocument::iid))
            .on("ClickButton",
                [](TTDocument& self, Args& args) {
                    // The argument is copied into a local Variant whose address serves as the
                    // VARIANT*; documentOf then follows any reference it holds.
                    com::Variant document = documentArgument(args, 0);
                    com::check(self.ClickButton(&document));
                })
            .on("ForPrint",
                [](TTDocument& self, Args& args) {
                    com::Variant document = documentArgument(args, 0);
                    // The argument is converted to bool and then to one of the two canonical
                    // VARIANT_BOOL values.
                    com::check(self.ForPrint(&document, args.boolean(1) ? com::VARIANT_TRUE : com::VARIANT_FALSE));
                })
            .on("isChecked",
                [](TTDocument& self, Args& args) {
                    com::Variant document = documentArgument(args, 0);
                    com::VARIANT_BOOL checked = com::VARIANT_FALSE;
                    com::check(self.isChecked(&document, &checked));
                    // The VARIANT_BOOL out value is returned as a plain bool for the late-bound
                    // result.
                    return checked != com::VARIANT_FALSE;
                })
            .on("ShowHideTip",
                [](TTDocument& self, Args& args) {
                    com::Variant document = documentArgument(args, 0);
                    // The tip argument, at index 2, is held in a Bstr that lives until the call
                    // returns, so the raw BSTR passed with get() stays valid.
                    const com::Bstr tip(args.text(2));
                    com::check(self.ShowHideTip(&document, args.boolean(1) ? com::VARIANT_TRUE : com::VARIANT_FALSE,
                                                tip.get()));
                })
            .on("ShowAddMemberDlg",
                [](TTDocument& self, Args& args) {
                    com::Variant document = documentArgument(args, 0);
                    com::check(self.ShowAddMemberDlg(&document, args.integer(1)));
                })
            .on("ShowOrgDlg",
                [](TTDocument& self, Args& args) {
                    com::Variant document = documentArgument(args, 0);
                    com::check(self.ShowOrgDlg(&document, args.integer(1)));
                })
            .on("ShowProject",
                [](TTDocument& self, Args& args) {
                    com::Variant document = documentArgument(args, 0);
                    com::check(self.ShowProject(&document));
                })
            .on("GetPjType",
                [](TTDocument& self, Args& args) {
                    com::Variant document = documentArgument(args, 0);
                    com::Bstr type;
                    com::check(self.GetPjType(&document, type.out()));
                    return textResult(type);
                })
            .on("GetRepairXML",
                [](TTDocument& self, Args& args) {
                    com::Variant document = documentArgument(args, 0);
                    com::Bstr xml;
                    com::check(self.GetRepairXML(&document, xml.out()));
                    return textResult(xml);
                })
            .on("initDoc",
                [](TTDocument& self, Args& args) {
                    // initDoc takes the XML first (index 0) and the document second (index 1),
                    // unlike every other method. raw is a local so that its address can be passed
                    // as the BSTR*.
                    com::Bstr xml(args.text(0));
                    com::BSTR raw = xml.get();
                    com::Variant document = documentArgument(args, 1);
                    com::check(self.initDoc(&raw, &document));
                })
            .on("Dispose", [](TTDocument& self, Args&) { com::check(self.Dispose()); })
            .on("GetVersion", [](TTDocument& self, Args&) {
                com::Bstr version;
                com::check(self.GetVersion(version.out()));
                return textResult(version);
            });
    return table;
}

} // namespace zarva
