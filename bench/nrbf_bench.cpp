// Write-and-read of a save-sized GameData (20 fields of 50x50 cells, 4 cars, 2 trailers, 300
// positions; and the game's Free world: its three fields and 200 bales), by our serializer and, in the same
// run, by Mono's BinaryFormatter on the same stream. The Mono case compiles
// tests/platform/nrbf/interop/NrbfInterop.cs once and times its "bench" mode; its Time column is Mono's time
// per round trip, and its "ours_faster" counter the ratio.
//
// Needs NRBF_INTEROP_SOURCE, NRBF_INTEROP_RECORDS and NRBF_INTEROP_COMPARER (NrbfInterop.cs, SaveRecords.cs,
// DeepCompare.cs) defined at compile time; mono and mcs are looked up on PATH.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "SaveSamples.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace {

using nrbf_test::GameData;

GameData SaveSizedGame() {
    GameData game = nrbf_test::MakeGameData();
    game.fields.emplace();
    for (int f = 0; f < 20; ++f) {
        nrbf_test::FieldInformation field;
        field.fieldName = "field_" + std::to_string(f);
        field.cells = nrbf::Array2D<nrbf_test::FieldCellInformation>(50, 50);
        for (std::size_t r = 0; r < 50; ++r) {
            for (std::size_t c = 0; c < 50; ++c) {
                field.cells(r, c).state = static_cast<nrbf_test::FieldState>((r * 7 + c) % 4);
                field.cells(r, c).cellScaleY = static_cast<float>((r + c) % 5) * 0.25f;
            }
        }
        game.fields->push_back(std::move(field));
    }
    game.hayPositions.emplace();
    game.hayRotations.emplace();
    for (int i = 0; i < 300; ++i) {
        game.hayPositions->push_back(nrbf_test::Vector(static_cast<float>(i), 1, -static_cast<float>(i)));
        game.hayRotations->push_back(nrbf_test::Rotation(0, 0, 0, 1));
    }
    return game;
}

// The Free world of the game scene: its three fields' grids as they are built (30 x 20, 20 x 14
// and 15 x 12 cells) and 200 hay bales lying about.
GameData FreeWorldWithFields() {
    GameData game = nrbf_test::MakeGameData();
    game.fields.emplace();
    const std::size_t grids[3][2] = {{30, 20}, {20, 14}, {15, 12}};
    for (const auto& grid : grids) {
        nrbf_test::FieldInformation field;
        field.fieldName = "field_" + std::to_string(game.fields->size());
        field.cells = nrbf::Array2D<nrbf_test::FieldCellInformation>(grid[0], grid[1]);
        for (std::size_t r = 0; r < grid[0]; ++r)
            for (std::size_t c = 0; c < grid[1]; ++c) {
                field.cells(r, c).state = static_cast<nrbf_test::FieldState>((r + c) % 2);
                field.cells(r, c).cellScaleY = static_cast<float>((r * 3 + c) % 143) * 0.007f;
            }
        game.fields->push_back(std::move(field));
    }
    game.hayPositions.emplace();
    game.hayRotations.emplace();
    for (int i = 0; i < 200; ++i) {
        game.hayPositions->push_back(
            nrbf_test::Vector(static_cast<float>(i) * 1.5f, 0.7f, -40 - static_cast<float>(i % 17)));
        game.hayRotations->push_back(nrbf_test::Rotation(0, 0.38f, 0, 0.92f));
    }
    return game;
}

void RoundTrip(const GameData& game, std::vector<std::uint8_t>& buffer) {
    nrbf::Writer().Write(game, buffer);
    auto read = nrbf::Reader().Read<GameData>(buffer);
    benchmark::DoNotOptimize(read);
}

template <GameData (*Make)()>
void BM_NrbfRoundTrip(benchmark::State& state) {
    const GameData game = Make();
    std::vector<std::uint8_t> buffer;
    for (auto _ : state) RoundTrip(game, buffer);
    state.counters["stream_bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(BM_NrbfRoundTrip<SaveSizedGame>)->Name("BM_NrbfRoundTrip")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NrbfRoundTrip<FreeWorldWithFields>)
    ->Name("BM_NrbfRoundTrip/FreeWorld")
    ->Unit(benchmark::kMillisecond);

// Runs a command and returns its standard output, or nothing when it fails.
std::optional<std::string> Run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) out += chunk;
    return pclose(pipe) == 0 ? std::optional<std::string>(out) : std::nullopt;
}

template <GameData (*Make)()>
void BM_MonoBinaryFormatterRoundTrip(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("nrbf_bench_" + std::to_string(Make == SaveSizedGame));
    fs::create_directories(dir);
    const fs::path exe = dir / "Assembly-CSharp.exe";
    const fs::path stream = dir / "GameData.nrbf";
    if (!Run("mcs -out:" + exe.string() + " " + std::string(NRBF_INTEROP_SOURCE) + " " +
             std::string(NRBF_INTEROP_RECORDS) + " " + std::string(NRBF_INTEROP_COMPARER) + " 2>&1")) {
        state.SkipWithError("mcs could not build the .NET side (scripts/setup installs mono-mcs)");
        return;
    }
    const GameData game = Make();
    std::vector<std::uint8_t> buffer;
    RoundTrip(game, buffer);
    std::ofstream(stream, std::ios::binary)
        .write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));

    constexpr int kRounds = 20;
    double monoNs = 0;
    for (auto _ : state) {
        const auto out =
            Run("mono " + exe.string() + " bench " + stream.string() + " " + std::to_string(kRounds));
        if (!out) {
            state.SkipWithError("mono failed to run the .NET side");
            return;
        }
        monoNs = std::stod(*out);
        state.SetIterationTime(monoNs * 1e-9);
    }
    // Ours, timed the same way (mean of warm round trips), for the ratio.
    constexpr int kOurRounds = 50;
    RoundTrip(game, buffer);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kOurRounds; ++i) RoundTrip(game, buffer);
    const double oursNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        kOurRounds;
    state.counters["ours_faster"] = monoNs / oursNs;
}
BENCHMARK(BM_MonoBinaryFormatterRoundTrip<SaveSizedGame>)
    ->Name("BM_MonoBinaryFormatterRoundTrip")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonoBinaryFormatterRoundTrip<FreeWorldWithFields>)
    ->Name("BM_MonoBinaryFormatterRoundTrip/FreeWorld")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
