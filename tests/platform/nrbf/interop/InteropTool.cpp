// The C++ half of the .NET interop test: writes the sample streams for the C# program to check,
// and checks the streams the C# program wrote with .NET's BinaryFormatter.
//   nrbf_interop_tool write DIR   DIR/GameData.nrbf, GameDataEmpty.nrbf, ValueKinds.nrbf
//   nrbf_interop_tool check DIR   reads both and compares them with the samples

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "SaveSamples.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace {

namespace fs = std::filesystem;
using nrbf_test::GameData;
using nrbf_test::ValueKinds;

// A failed open leaves the stream in a failed state in which write does nothing, so the test at
// the end covers that case too.
bool Save(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

int Write(const fs::path& dir) {
    // A directory that exists already is no error; a real failure throws.
    fs::create_directories(dir);
    const nrbf::Writer writer;
    // The chain stops at the first file that fails, and the later ones are then not written.
    if (!Save(dir / "GameData.nrbf", writer.Write(nrbf_test::MakeGameData())) ||
        !Save(dir / "GameDataEmpty.nrbf", writer.Write(GameData{})) ||
        !Save(dir / "ValueKinds.nrbf", writer.Write(nrbf_test::MakeValueKinds()))) {
        std::fprintf(stderr, "cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}

template <class T>
bool ReadInto(const fs::path& path, T& out) {
    const auto bytes = nrbf_test::FileBytes(path.string());
    auto result = nrbf::Reader().Read<T>(bytes);
    if (!result) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), result.Error().Message().c_str());
        return false;
    }
    // Assigned after the error check, so a refused stream leaves out as it was.
    out = std::move(result).Value();
    return true;
}

int Check(const fs::path& dir) {
    GameData game;
    GameData empty;
    ValueKinds kinds;
    // The comparisons need all three streams, so the first one that cannot be read ends the check.
    if (!ReadInto(dir / "GameData.nrbf", game) || !ReadInto(dir / "GameDataEmpty.nrbf", empty) ||
        !ReadInto(dir / "ValueKinds.nrbf", kinds)) {
        return 1;
    }
    // Mismatches are counted instead of returned at once, so one run reports each stream that
    // differs.
    int failures = 0;
    if (!(empty == GameData{})) {
        std::fprintf(stderr, "GameDataEmpty.nrbf: values differ from a default GameData\n");
        ++failures;
    }
    if (!(game == nrbf_test::MakeGameData())) {
        std::fprintf(stderr, "GameData.nrbf: values differ from the sample\n");
        ++failures;
    }
    // An empty result means equal; otherwise the text says what differs and goes into the message.
    if (const std::string why = nrbf_test::Difference(kinds, nrbf_test::MakeValueKinds()); !why.empty()) {
        std::fprintf(stderr, "ValueKinds.nrbf: %s differ from the sample\n", why.c_str());
        ++failures;
    }
    if (failures == 0) std::printf("C++ read the .NET streams from %s\n", dir.c_str());
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // With a wrong argument count mode stays empty and neither branch touches argv[2]: "write"
    // without DIR has argc 2 and ends at the usage text.
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "write") return Write(argv[2]);
    if (mode == "check") return Check(argv[2]);
    std::fprintf(stderr, "usage: nrbf_interop_tool write|check DIR\n");
    // Sets wrong usage apart from a failed write or check, which return 1.
    return 2;
}
