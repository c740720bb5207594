// What the applicant waits for when a fresh template is filled: initDoc of the sample proposal on
// the sample template, and the host calls it makes.
#include "controller/Protect.h"

#include "platform/com/Dispatch.h"
#include "platform/word/WordDocument.h"
#include "platform/word/dispatch/DocumentDispatch.h"
#include "platform/word/dispatch/FaultInjectingDispatch.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

using namespace zarva;

std::string sampleProposal()
{
    std::ifstream in(SAMPLE_PROPOSAL_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The sample template opened from a folder that holds the sample data file, as a proposal is.
struct Fixture {
    Fixture()
    {
        folder = std::filesystem::temp_directory_path() / "controller-bench";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(SAMPLE_DATA_FILE, folder / "Const2013.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        templatePackage = word::Package::load(SAMPLE_TEMPLATE);
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    com::Dispatch fresh() const
    {
        return com::Dispatch(word::dispatch::documentDispatch(
            word::WordDocument::fromPackage(templatePackage, (folder / "proposal.docx").string())));
    }

    std::filesystem::path folder;
    word::Package templatePackage;
};

void InitDocOfTheSampleProposal(benchmark::State& state)
{
    const Fixture fixture;
    const std::string xml = sampleProposal();
    std::size_t calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const com::Dispatch document = fixture.fresh();
        const auto plan = std::make_shared<word::dispatch::FaultPlan>();
        const com::Dispatch counted(word::dispatch::FaultInjectingDispatch::wrap(document.object(), plan));
        Protect controller(document);
        state.ResumeTiming();
        controller.initDoc(xml, counted);
        calls = plan->calls().size();
    }
    state.counters["host_calls"] = static_cast<double>(calls);
}
BENCHMARK(InitDocOfTheSampleProposal)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
