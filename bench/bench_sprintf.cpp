// Sprintf::s against snprintf on the formats the game's HUD and windows use,
// side by side: BM_Sprintf/<case> and BM_Snprintf/<case>.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "foundation/Sprintf.h"

namespace {

using mz::Sprintf;

// snprintf into a std::string, as a caller would need it.
template <class... Args>
std::string CFormat(const char* format, Args... args) {
    // The buffer must stay larger than the longest result, because snprintf returns the length of
    // the whole text and n sizes the string below. The longest text here is "^1Player Name^0 has
    // challenged you.", 35 characters and the terminator.
    char buf[128];
    const int n = std::snprintf(buf, sizeof buf, format, args...);
    // A negative n is snprintf's error return and gives an empty string.
    return std::string(buf, static_cast<std::size_t>(n > 0 ? n : 0));
}

// Neighbouring i land far apart: 1 gives 7919, while 13 gives 102947, reduced to 2947. The
// formatter does not see the same number twice in a row.
int Varying(int i) {
    return (i * 7919) % 100000;
}

// DoNotOptimize keeps the result in use, or the compiler could drop the formatting. Varying is
// timed too, but at the same cost in both halves of a pair.
void BM_Sprintf_Int(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Sprintf::s("%d", Varying(++i)));
}
void BM_Snprintf_Int(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CFormat("%d", Varying(++i)));
}

void BM_Sprintf_PlusInt(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Sprintf::s("+%d", Varying(++i)));
}
void BM_Snprintf_PlusInt(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CFormat("+%d", Varying(++i)));
}

// The first field moves on each iteration and the second every 60: i = 125 gives "05:02".
void BM_Sprintf_MinSec(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(Sprintf::s("%02d:%02d", i % 60, (i / 60) % 60));
    }
}
void BM_Snprintf_MinSec(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(CFormat("%02d:%02d", i % 60, (i / 60) % 60));
    }
}

// The first field is not reduced: i = 3725 gives "01:02:05", but from i = 360000 it needs three
// digits, since %02d sets only a minimum width.
void BM_Sprintf_HourMinSec(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(Sprintf::s("%02d:%02d:%02d", i / 3600, (i / 60) % 60, i % 60));
    }
}
void BM_Snprintf_HourMinSec(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(CFormat("%02d:%02d:%02d", i / 3600, (i / 60) % 60, i % 60));
    }
}

void BM_Sprintf_OneDecimal(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Sprintf::s("%.1f", Varying(++i) * 0.01f));
}
void BM_Snprintf_OneDecimal(benchmark::State& state) {
    int i = 0;
    // The product is computed in float, as in the Sprintf case, and only then widened, so both
    // format the same value: 7919 becomes "79.2".
    for (auto _ : state) benchmark::DoNotOptimize(CFormat("%.1f", static_cast<double>(Varying(++i) * 0.01f)));
}

void BM_Sprintf_TwoDecimals(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Sprintf::s("%.2f", Varying(++i) * 0.001));
}
void BM_Snprintf_TwoDecimals(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CFormat("%.2f", Varying(++i) * 0.001));
}

// The remainder keeps the number to two digits at most, and %% prints one percent sign: 7919 gives
// "+19% score bonus".
void BM_Sprintf_Percent(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Sprintf::s("+%d%% score bonus", Varying(++i) % 100));
}
void BM_Snprintf_Percent(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CFormat("+%d%% score bonus", Varying(++i) % 100));
}

void BM_Sprintf_Text(benchmark::State& state) {
    const std::string name = "Player Name";
    for (auto _ : state) benchmark::DoNotOptimize(Sprintf::s("^1%s^0 has challenged you.", name));
}
void BM_Snprintf_Text(benchmark::State& state) {
    const std::string name = "Player Name";
    // C variadic arguments cannot portably carry a std::string, hence c_str(); Sprintf::s takes
    // the string itself.
    for (auto _ : state) benchmark::DoNotOptimize(CFormat("^1%s^0 has challenged you.", name.c_str()));
}

// The mask keeps 16 bits, so the text stays four digits long: 1 gives "0001" and 65536 gives
// "0000".
void BM_Sprintf_Hex4(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Sprintf::s("%04x", ++i & 0xFFFF));
}
void BM_Snprintf_Hex4(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CFormat("%04x", ++i & 0xFFFF));
}

// Each pair is registered together, so its two times print on adjacent rows.
BENCHMARK(BM_Sprintf_Int);
BENCHMARK(BM_Snprintf_Int);
BENCHMARK(BM_Sprintf_PlusInt);
BENCHMARK(BM_Snprintf_PlusInt);
BENCHMARK(BM_Sprintf_MinSec);
BENCHMARK(BM_Snprintf_MinSec);
BENCHMARK(BM_Sprintf_HourMinSec);
BENCHMARK(BM_Snprintf_HourMinSec);
BENCHMARK(BM_Sprintf_OneDecimal);
BENCHMARK(BM_Snprintf_OneDecimal);
BENCHMARK(BM_Sprintf_TwoDecimals);
BENCHMARK(BM_Snprintf_TwoDecimals);
BENCHMARK(BM_Sprintf_Percent);
BENCHMARK(BM_Snprintf_Percent);
BENCHMARK(BM_Sprintf_Text);
BENCHMARK(BM_Snprintf_Text);
BENCHMARK(BM_Sprintf_Hex4);
BENCHMARK(BM_Snprintf_Hex4);

}  // namespace

BENCHMARK_MAIN();
