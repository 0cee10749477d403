#include "FuzzSave.h"

#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "state/GameData.h"

namespace farm::test {
namespace {

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "save fuzz: %s\n", property);
    std::abort();
}

}  // namespace

// What the game's load accepts, its save writes, and that reads back to the same bytes.
void FuzzSave(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto read = nrbf::Reader().Read<GameData>(bytes);
    if (!read.Ok()) {
        if (read.Error().Message().empty()) Broken("a refusal without a reason");
        return;
    }
    const nrbf::Writer writer;
    const auto written = writer.Write(read.Value());
    auto again = nrbf::Reader().Read<GameData>(written);
    if (!again.Ok()) Broken("the game's own save refused");
    if (writer.Write(again.Value()) != written) Broken("a second round trip changed the save");
}

}  // namespace farm::test
