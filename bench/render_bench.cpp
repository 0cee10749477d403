// Reading every model of the game from disk, as a scene load does the first time it meets each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Model.h"

namespace {

// Takes the folder's own entries and not those of its subfolders, in whatever order the file
// system gives. A missing folder throws.
std::vector<std::string> ModelFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(FARM_SOURCE_DIR) + "/models"))
        if (entry.path().extension() == ".glb") files.push_back(entry.path().string());
    return files;
}

void BM_LoadEveryModel(benchmark::State& state) {
    const std::vector<std::string> files = ModelFiles();
    size_t nodes = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter reports the nodes of one pass over the files,
        // however many iterations the library runs.
        nodes = 0;
        for (const std::string& file : files) {
            std::string error;
            auto model = farm::LoadModelFile(file, &error);
            // A failed load marks the whole benchmark as failed, though the remaining files of
            // this pass are still read.
            if (!model)
                state.SkipWithError(error.c_str());
            else
                nodes += model->nodes.size();
        }
    }
    state.counters["models"] = double(files.size());
    state.counters["nodes"] = double(nodes);
}
BENCHMARK(BM_LoadEveryModel)->Unit(benchmark::kMillisecond);

}  // namespace
