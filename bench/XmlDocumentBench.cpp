// Cost of path access on a full store: every read and write parses and re-serialises the whole text.
#include "data/BudgetItemTable.h"
#include "data/DefaultStore.h"
#include "data/Document.h"
#include "data/RecordWriter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace zarva;

// Builds one record with RecordWriter: the root gets attribute_0 onward, each with a non-ASCII
// value, and when a child is given it is appended and the same number of field_N values are set
// after it.
std::string record(std::string_view root, int attributes, std::string_view child = {})
{
    RecordWriter writer(root);
    for (int i = 0; i < attributes; ++i) writer.set("attribute_" + std::to_string(i), "值" + std::to_string(i) + " text");
    if (!child.empty()) {
        writer.appendChild(child);
        for (int i = 0; i < attributes; ++i) writer.set("field_" + std::to_string(i), "人员" + std::to_string(i));
    }
    return writer.xml();
}

// A proposal at its largest: 4 organisations and 30 members, every attribute filled.
std::string fullStore()
{
    const Document document;
    // Grows the store in place: each UpdateChildData reads store and writes its result back into
    // it, so each later call parses larger text.
    std::string store(kDefaultStore);
    document.UpdateChildData(store, "data", store, record("proposal", 70), 0);
    for (std::size_t slot = 0; slot < 4; ++slot)
        document.UpdateChildData(store, "data/organizations", store, record("organization", 25), slot);
    for (std::size_t member = 0; member < 30; ++member)
        document.UpdateChildData(store, "data/investigators", store, record("investigator", 25, "person"), member);
    // The budget goes into slot 3 of data; the lambda gives row n an entry whose first value is n
    // as text.
    document.UpdateChildData(store, "data", store, BudgetRecord([](int n) { return BudgetEntry{std::to_string(n), "说明"}; }), 3);
    return store;
}

void GetAttrValOnFullStore(benchmark::State& state)
{
    const Document document;
    const std::string store = fullStore();
    for (auto _ : state) benchmark::DoNotOptimize(document.GetAttrVal("data/investigators/investigator[30]/person@field_3", store));
    // store_bytes reports the size of the text each iteration parses, so timings can be set
    // against it.
    state.counters["store_bytes"] = static_cast<double>(store.size());
}
BENCHMARK(GetAttrValOnFullStore);

void SetAttrValOnFullStore(benchmark::State& state)
{
    const Document document;
    std::string store = fullStore();
    // Writing the same value every time keeps the store at one size, so each iteration costs the
    // same.
    for (auto _ : state) benchmark::DoNotOptimize(document.SetAttrVal("data/proposal@ctitle", store, "标题"));
}
BENCHMARK(SetAttrValOnFullStore);

void UpdateChildDataOnFullStore(benchmark::State& state)
{
    const Document document;
    std::string store = fullStore();
    // Built once outside the loop so that only the replacement is timed.
    const std::string member = record("investigator", 25, "person");
    // Slot 15 is replaced by a record of the same shape each time, so the store size stays steady.
    for (auto _ : state) document.UpdateChildData(store, "data/investigators", store, member, 15);
}
BENCHMARK(UpdateChildDataOnFullStore);

} // namespace

BENCHMARK_MAIN();
