// Start-up cost: a fresh program, headless, through the whole start-up sequence (tables,
// defaults, main window). Run: build/bench/vq8_bench
#include <benchmark/benchmark.h>

#include "shared/tone_tables.h"
#include "tests/support/harness.h"

static void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        Harness h;
        h.start();
        benchmark::DoNotOptimize(h.data().Radio_image[0][0]);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

static void BM_ToneTables(benchmark::State& state) {
    auto d = std::make_unique<vq::RadioData>();
    for (auto _ : state) {
        vq::Tone_table_init(*d);
        benchmark::DoNotOptimize(d->Tone_list[2210]);
    }
}
BENCHMARK(BM_ToneTables)->Unit(benchmark::kMicrosecond);
