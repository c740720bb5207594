// Fuzzes path access on arbitrary texts: nothing may crash, and a value once set must read back whole.
#include "data/Document.h"
#include "data/MessageSeam.h"
#include "data/XmlText.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace zarva;

class SilentSeam final : public MessageSeam {
public:
    MessageAnswer show(std::string_view, std::string_view, MessageButtons) override { return MessageAnswer::Ok; }
};

// Input: path, newline, value, newline, XML text. A value holds no NUL: the DOM ends values there.
struct Case {
    std::string path;
    std::string value;
    std::string xml;
};

Case caseOf(std::string_view input)
{
    Case c;
    const std::size_t pathEnd = input.find('\n');
    c.path = input.substr(0, pathEnd);
    if (pathEnd == std::string_view::npos) return c;
    input.remove_prefix(pathEnd + 1);
    const std::size_t valueEnd = input.find('\n');
    c.value = input.substr(0, valueEnd);
    c.value = c.value.substr(0, c.value.find('\0'));
    if (valueEnd != std::string_view::npos) c.xml = input.substr(valueEnd + 1);
    return c;
}

void check(bool condition)
{
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SilentSeam seam;
    installMessageSeam(&seam);
    const Case c = caseOf(std::string_view(reinterpret_cast<const char*>(data), size));
    const Document document;

    document.GetAttrVal(c.path, c.xml);
    std::string changed = c.xml;
    if (document.SetAttrVal(c.path, changed, c.value)) {
        pugi::xml_document reread;
        check(parseXml(reread, changed));
        check(changed.find("[@@KQRF]") == std::string::npos);
        // A predicate may stop selecting the element once its attribute changes.
        if (c.path.find('[') == std::string::npos) check(document.GetAttrVal(c.path, changed) == c.value + " ");
    }
    std::string text;
    document.GetChildXml(c.xml, c.path, text, 0);
    try {
        std::string store;
        document.UpdateChildData(c.xml, c.path, store, c.xml, 1);
        pugi::xml_document reread;
        check(parseXml(reread, store));
    } catch (const std::runtime_error&) {
    }
    return 0;
}
