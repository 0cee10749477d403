// A FIFO where the game reads a data file (a mod's file, a mistake) is refused at once: opening
// one for reading waits for a writer that never comes, and the game would hang at its start.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "../../TestSandbox.h"
#include "CaseNames.h"
#include "platform/core/Application.h"
#include "platform/core/Layers.h"
#include "platform/render/Texture2D.h"

namespace farm::test {
namespace {

struct Reader {
    const char* name;
    std::function<bool(const std::string& path, std::string& error)> read;
};

const Reader kReaders[] = {
    {"AppConfig", [](const std::string& p, std::string& e) { return Application::LoadConfig(p, &e); }},
    {"Layers", [](const std::string& p, std::string& e) { return Layers::LoadFile(p, &e); }},
    {"Texture",
     [](const std::string& p, std::string& e) { return Texture2D::LoadFromFile(p, &e) != nullptr; }},
};

class FifoReaderTest : public testing::TestWithParam<Reader> {
protected:
    TestSandbox sandbox;
};

TEST_P(FifoReaderTest, IsRefusedAtOnceNamingTheFile) {
    const std::string path = (sandbox.dataDir() / "fifo").string();
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    std::string error;
    EXPECT_FALSE(GetParam().read(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("not a plain file"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(DataFiles, FifoReaderTest, testing::ValuesIn(kReaders),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace farm::test
