// The game's half of the dairy interop step: a free ride played to the middle of the feed-and-milk
// chain (mixer at 60 % with two bales, feeders at 40, the station at 30 and milking, the truck full)
// and saved; .NET's BinaryFormatter then reads those members back (SaveInterop.cs check-dairy).
//   dairy_interop_save OUT_FILE

#include <filesystem>
#include <string>

#include "dairy/DairyFixture.h"

namespace farm::test {
namespace {

std::string g_outFile;

TEST_F(DairyTest, AFreeRideSavedMidChain) {
    StartDairy(GameRegime::Free);
    mixer->Upload(Load("hay"));
    mixer->Upload(Load("hay"));
    for (CowFeeder* f : feeders) f->SetFillingLevel(50);
    station->SetFillingLevel(20);
    station->StartUploading();
    truck->full = true;
    truck->fillingLevel = 100;
    engine.StepSeconds(1);
    ASSERT_FLOAT_EQ(station->FillingLevel(), 30);
    PlayerData::instance->SaveData();
    PlayerData::FlushSaves();  // the file is written off the frame
    std::filesystem::copy_file(dir / "playerDatav0_2.dat", g_outFile,
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace farm::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dairy_interop_save OUT_FILE\n");
        return 2;
    }
    farm::test::g_outFile = std::filesystem::absolute(argv[1]).string();
    return RUN_ALL_TESTS();
}
