// Cost of late-bound calls through the dispatch helpers, and of one registry transaction.
#include "platform/com/Dispatch.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/Registry.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

using namespace com;

namespace {

class Range : public DispatchObject<Range> {
public:
    static const DispatchTable& dispatchTable()
    {
        static const auto table = DispatchTableOf<Range>()
            .property("Text", [](Range& self, DispatchArgs&) { return self.text_; },
                      [](Range& self, DispatchArgs& args) { self.text_ = args.valueText(); })
            .method("Item", [](Range& self, DispatchArgs&) { return Variant(static_cast<IDispatch*>(&self)); })
            .property("Start", [](Range&, DispatchArgs&) { return 0; })
            .property("End", [](Range&, DispatchArgs&) { return 0; })
            .method("Select", [](Range&, DispatchArgs&) {});
        return table;
    }

private:
    // The initial text is multi-byte UTF-8, so the measured get returns non-ASCII text.
    std::string text_ = "项目名称";
};

void LateBoundPropertyGet(benchmark::State& state)
{
    const Dispatch range(ComPtr<IDispatch>::adopt(new Range));
    for (auto _ : state)
        benchmark::DoNotOptimize(range.get("text").toText());
}
BENCHMARK(LateBoundPropertyGet);

void LateBoundChainedPut(benchmark::State& state)
{
    const Dispatch range(ComPtr<IDispatch>::adopt(new Range));
    // The bookmark-like name is ignored by Item. Each iteration pays for one method call and one
    // property put.
    for (auto _ : state)
        range.call("Item", {"bmkPrj_Name"}).put("Text", "国家自然科学基金");
}
BENCHMARK(LateBoundChainedPut);

void RegistryTransaction(benchmark::State& state)
{
    // The process id in the file name keeps concurrent runs from sharing a registry file.
    const auto file = std::filesystem::temp_directory_path() / ("com-bench-" + std::to_string(::getpid()) + ".txt");
    const Registry registry(file);
    int n = 0;
    for (auto _ : state)
        registry.setValue("CLSID\\{F6AE06A7-B2A1-4DF8-B849-407EF71E4693}\\Bench", "", std::to_string(n++));
    std::filesystem::remove(file);
    // The registry's ".lock" companion file is removed as well.
    std::filesystem::remove(file.string() + ".lock");
}
BENCHMARK(RegistryTransaction);

} // namespace
