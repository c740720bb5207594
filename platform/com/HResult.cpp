// Descriptions of the result codes, used when a failure carries no text of its own.
#include "platform/com/HResult.h"

#include <cstdio>

namespace com {

// The cast to unsigned prints a failure code as eight hex digits rather than a negative number:
// E_FAIL gives "0x80004005". That takes 11 characters with the NUL, within the 16-byte buffer.
std::string hresultHex(HRESULT hr)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(hr));
    return buffer;
}

// Each case is one code from HResult.h. Two constants with the same value would stop the switch
// from compiling, so the codes there must stay distinct. The success codes S_OK and S_FALSE are
// described too.
std::string describeHResult(HRESULT hr)
{
    switch (hr) {
    case S_OK: return "The operation completed successfully.";
    case S_FALSE: return "The operation completed with a false result.";
    case E_NOTIMPL: return "Not implemented.";
    case E_NOINTERFACE: return "No such interface supported.";
    case E_POINTER: return "Invalid pointer.";
    case E_ABORT: return "Operation aborted.";
    case E_FAIL: return "Unspecified error.";
    case E_UNEXPECTED: return "Catastrophic failure.";
    case E_ACCESSDENIED: return "Access is denied.";
    case E_OUTOFMEMORY: return "Not enough memory.";
    case E_INVALIDARG: return "The parameter is incorrect.";
    case CLASS_E_NOAGGREGATION: return "Class does not support aggregation.";
    case CLASS_E_CLASSNOTAVAILABLE: return "The class factory cannot supply the requested class.";
    case REGDB_E_READREGDB: return "Could not read key from registry.";
    case REGDB_E_WRITEREGDB: return "Could not write key to registry.";
    case REGDB_E_KEYMISSING: return "Could not find the key in the registry.";
    case REGDB_E_CLASSNOTREG: return "Class not registered.";
    case CO_E_CLASSSTRING: return "Invalid class string.";
    case CO_E_DLLNOTFOUND: return "The server library could not be found.";
    case CO_E_ERRORINDLL: return "The server library is damaged or lacks its entry points.";
    case SELFREG_E_TYPELIB: return "Failed to register or unregister the type library.";
    case SELFREG_E_CLASS: return "Failed to register or unregister the class.";
    case TYPE_E_LIBNOTREGISTERED: return "Library not registered.";
    case TYPE_E_REGISTRYACCESS: return "Error accessing the registry.";
    case DISP_E_UNKNOWNINTERFACE: return "Unknown interface.";
    case DISP_E_MEMBERNOTFOUND: return "Member not found.";
    case DISP_E_PARAMNOTFOUND: return "Parameter not found.";
    case DISP_E_TYPEMISMATCH: return "Type mismatch.";
    case DISP_E_UNKNOWNNAME: return "Unknown name.";
    case DISP_E_NONAMEDARGS: return "No named arguments.";
    case DISP_E_BADVARTYPE: return "Bad variable type.";
    case DISP_E_EXCEPTION: return "Exception occurred.";
    case DISP_E_OVERFLOW: return "Out of present range.";
    case DISP_E_BADINDEX: return "Invalid index.";
    case DISP_E_BADPARAMCOUNT: return "Invalid number of parameters.";
    case DISP_E_PARAMNOTOPTIONAL: return "Parameter not optional.";
    // Any code not listed becomes its hex form: 0x80070002 gives "Error 0x80070002.".
    default: return "Error " + hresultHex(hr) + ".";
    }
}

} // namespace com
