// Measures loading the organisation and discipline tables and searching and looking them up.
#include "bench/LargeCodeTableFile.h"
#include "data/CodeLookup.h"
#include "data/CodeTables.h"
#include "data/TFileOperation.h"
#include "samples/codetable/AtomicFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

namespace {

using namespace zarva;

// One generated file per organisation count, written on first use into the temporary folder.
const std::string& dataFile(std::size_t organisations)
{
    // Keyed by organisation count. try_emplace inserts an empty path only the first time a count
    // is seen, and added says whether to generate the file. The benchmarks below ask for 1000 and
    // 100000, so at most two files are written per run.
    static std::map<std::size_t, std::string> files;
    auto [it, added] = files.try_emplace(organisations);
    if (added) {
        it->second = (std::filesystem::temp_directory_path() /
                      ("Const2013-bench-" + std::to_string(organisations) + ".dat")).string();
        // The file is written through writeFileAtomically.
        writeFileAtomically(it->second, largeCodeTableImage(organisations));
    }
    return it->second;
}

void loadFresh(const std::string& path, int t)
{
    // The table is cleared first, so every iteration loads into an empty table rather than one
    // filled by the previous iteration.
    codeTable(t).clear();
    TFileOperation().LoadTable(path, t);
}

void BM_LoadOrganizations(benchmark::State& state)
{
    const std::string& path = dataFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        loadFresh(path, ctOrganization);
        benchmark::DoNotOptimize(codeTable(ctOrganization).size());
    }
    // Throughput is counted in organisations. For example, 5 iterations at Arg(100000) report
    // 500000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadOrganizations)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadDisciplines(benchmark::State& state)
{
    // Every generated file carries the same 10000 discipline codes, so the smallest file is enough
    // here.
    const std::string& path = dataFile(1000);
    for (auto _ : state) {
        loadFresh(path, ctDiscipline);
        benchmark::DoNotOptimize(codeTable(ctDiscipline).size());
    }
}
BENCHMARK(BM_LoadDisciplines)->Unit(benchmark::kMillisecond);

void BM_SearchOrganizations(benchmark::State& state, const char* text)
{
    // The table is loaded once, before timing, so only the search is measured.
    loadFresh(dataFile(100000), ctOrganization);
    for (auto _ : state) benchmark::DoNotOptimize(SearchOrganizations(text));
}
// The three cases are empty search text; "中山", which is the city of every organisation with i % 10
// == 8; and 10099999, the code of the last of 100000 organisations (10000000 + 99999).
BENCHMARK_CAPTURE(BM_SearchOrganizations, all, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchOrganizations, zhongshan, "中山")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchOrganizations, one_code, "10099999")->Unit(benchmark::kMillisecond);

void BM_LookupLastOrganization(benchmark::State& state)
{
    loadFresh(dataFile(100000), ctOrganization);
    std::vector<std::string> fields;
    // The fields vector is reused on every iteration, and the lookup is by code for the last
    // record written.
    for (auto _ : state) benchmark::DoNotOptimize(LookupCode(ctOrganization, fields, "10099999", LookupKind::Code));
}
BENCHMARK(BM_LookupLastOrganization)->Unit(benchmark::kMillisecond);

void BM_SearchDisciplines(benchmark::State& state)
{
    loadFresh(dataFile(1000), ctDiscipline);
    for (auto _ : state) benchmark::DoNotOptimize(SearchDisciplines("F", false));
}
BENCHMARK(BM_SearchDisciplines)->Unit(benchmark::kMicrosecond);

} // namespace

// Supplies main for these benchmarks.
BENCHMARK_MAIN();
