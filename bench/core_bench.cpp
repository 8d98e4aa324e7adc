/*
 * Times the simulation and the text masks on fixed inputs, each result passed through
 * DoNotOptimize so that the work is not dropped as unused. The paste case also varies the input
 * length, to show how the cost grows.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/mask.h"
#include "core/simulation.h"

namespace {

using namespace vantorel;

void BM_RunSimulationWorkedExample(benchmark::State& state) {
    const SimulationInput input{"1,000,000", "1", "", "5", "120", "110", "米・ドル"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(runSimulation(input));
    }
}
BENCHMARK(BM_RunSimulationWorkedExample);

void BM_FormatMaskValue(benchmark::State& state) {
    const Fixed4 value = Fixed4::fromCount(9'625'000'000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatMask(value, MaskAmount));
    }
}
BENCHMARK(BM_FormatMaskValue);

void BM_NormaliseEntryText(benchmark::State& state) {
    const std::string entry = "999,999,999,999";  // a full principal field
    for (auto _ : state) {
        benchmark::DoNotOptimize(normaliseEntryText(entry, MaskPrincipalEntry));
    }
}
BENCHMARK(BM_NormaliseEntryText);

// A pasted run of digits of the given length: the cost must grow linearly.
void BM_NormaliseEntryPaste(benchmark::State& state) {
    const std::string paste(static_cast<std::size_t>(state.range(0)), '7');
    for (auto _ : state) {
        benchmark::DoNotOptimize(normaliseEntryText(paste, MaskPrincipalEntry));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    // The length is the N that the linear fit at registration is made against.
    state.SetComplexityN(state.range(0));
}
// Runs at 2,048, 16,384, 131,072 and 1,048,576 characters; the fit is reported with its error and
// does not fail the run.
BENCHMARK(BM_NormaliseEntryPaste)->RangeMultiplier(8)->Range(1 << 11, 1 << 20)->Complexity(benchmark::oN);

}  // namespace
