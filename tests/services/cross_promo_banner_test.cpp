// The cross-promotion banner against a server of the test's own on 127.0.0.1: the good list and
// picture show the banner; every hostile answer shows nothing, and the routine always ends.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "CaseNames.h"
#include "TestSandbox.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/net/LoopbackHttpServer.h"
#include "platform/net/TestPictures.h"
#include "platform/net/UrlOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/CrossPromoBanner.h"

namespace farm {
namespace {

using test::CannedAnswer;

// Walks one text through the splitting rules. The CR LF CR LF run leaves empty pieces that are
// dropped without being counted, the fourth field "extra" is ignored, and a missing third field
// leaves iosId empty. "lonely" has one field, so no bundle, and is the single line counted in
// skippedLines.
TEST(CrossGameListTest, LinesSplitAtCrOrLfFieldsAtSemicolonsOrCommas) {
    const CrossGameList list = ParseCrossGames("a.png;com.x.one\r\n\r\nb.png,com.x.two,123,extra\nlonely\n");
    ASSERT_EQ(list.games.size(), 2u);
    EXPECT_EQ(list.games[0].img, "a.png");
    EXPECT_EQ(list.games[0].bundle, "com.x.one");
    EXPECT_EQ(list.games[0].iosId, "");
    EXPECT_EQ(list.games[1].bundle, "com.x.two");
    EXPECT_EQ(list.games[1].iosId, "123");
    EXPECT_EQ(list.skippedLines, 1);
}

class BannerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the server can already take the picture's
    // route. The bundle identifier set here is what lets the banner tell this game's own line from
    // the others.
    BannerTest() {
        Application::SetConfig({{"bundleIdentifier", "com.farmgame.farm"}});
        server.Answer("/good.png", CannedAnswer::Body(test::PngBytes(8, 4)));
        // The handler records the address and reports success, so a tap opens nothing on the
        // machine running the test.
        UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The handler captures this fixture and the configuration is shared by the whole process, so
    // both are put back before the members go.
    ~BannerTest() override {
        UrlOpener::SetHandler({});
        Application::SetConfig(Json::object());
    }

    // Builds a canvas with the banner's picture as its child. The banner's fields are filled after
    // AddComponent, so they must be complete before PlayOut takes the first engine step.
    CrossPromoBanner* MakeBanner(const std::string& listPath, bool onceShow = false) {
        SceneObject* canvasObject = SceneObject::Create("BannerCanvas");
        Canvas* canvas = canvasObject->AddComponent<Canvas>();
        // Starts switched off, so Shown() can turn true only when something has enabled the
        // canvas.
        canvas->SetEnabled(false);
        SceneObject* picture = SceneObject::Create("Banner", canvasObject->transform());
        Image* image = picture->AddComponent<Image>();
        CrossPromoBanner* banner = picture->AddComponent<CrossPromoBanner>();
        banner->showOnStart = true;
        banner->onceShow = onceShow;
        banner->uiBannerImg = image;
        // An empty path has to stay an empty address; passing it to server.Url would not give the
        // unconfigured case.
        banner->bannerServerURL = listPath.empty() ? "" : server.Url(listPath);
        // One second for each of the three stages keeps a stalled answer well inside the ten
        // seconds PlayOut allows.
        banner->connectTimeoutSeconds = 1;
        banner->listTimeoutSeconds = 1;
        banner->pictureTimeoutSeconds = 1;
        return banner;
    }
    /// Plays frames (the downloads run meanwhile) until the banner's routine has ended.
    void PlayOut(CrossPromoBanner* banner) {
        // The limit is in real time, because the downloads are real; a routine that hangs becomes
        // a failed test instead of a stuck run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // One step before the loop gives the routine its chance to start. Without it the loop
        // could find nothing running and return at once.
        engine.Step(1.0 / 60);
        while (banner->IsRoutineRunning("BannerRoutine") && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // An ASSERT leaves this helper only, so the calling test still goes on to its own checks.
        ASSERT_FALSE(banner->IsRoutineRunning("BannerRoutine")) << "the banner's routine never ended";
    }
    static bool Shown(const CrossPromoBanner* banner) { return banner->CanvasBanner()->enabled(); }
    // The closing newline lets several of these lines be joined with + into one list.
    std::string Line(const std::string& picture, const std::string& bundle) {
        return server.Url(picture) + ";" + bundle + "\n";
    }

    // Members are destroyed in reverse order, so the engine goes before the server its banners
    // download from, and the sandbox goes last.
    test::TestSandbox sandbox;
    test::LoopbackHttpServer server;
    Engine engine;
    std::vector<std::string> opened;
};

TEST_F(BannerTest, AGoodListAndPictureShowTheBannerWhoseTapOpensTheStore) {
    // This game's own line comes first and names the same picture, so a banner that simply took
    // the first entry would fail the address check below.
    server.Answer("/list", CannedAnswer::Body(Line("/good.png", "com.farmgame.farm") +
                                              Line("/good.png", "com.x.other")));
    CrossPromoBanner* banner = MakeBanner("/list");
    PlayOut(banner);
    ASSERT_TRUE(Shown(banner));
    EXPECT_EQ(banner->bannerAppURL, "market://details?id=com.x.other");  // never this game
    EXPECT_EQ(banner->uiBannerImg->sprite.texture, CrossPromoBanner::kTextureName);
    LogCapture log;
    banner->BtnBanner();
    EXPECT_TRUE(log.Contains("OPEN market://details?id=com.x.other"));
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.x.other"});
    EXPECT_FALSE(Shown(banner));
}

std::string Repeated(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores. The picture answer goes unused when the list leads to no download of /picture.
struct HostileCase {
    const char* name;
    CannedAnswer list;
    CannedAnswer picture;
};

class HostileBannerTest : public BannerTest, public ::testing::WithParamInterface<HostileCase> {};

// Runs once for each row of the table below. The empty bannerAppURL matters as much as the hidden
// canvas: it leaves no store address behind for a banner that was not shown.
TEST_P(HostileBannerTest, ShowsNothingAndEnds) {
    std::string body = GetParam().list.body;
    const std::string pictureLine = Line("/picture", "com.x.other");
    // The server's address is known only at run time, hence the placeholder. The search restarts
    // from the beginning after each replacement, so it ends only because the inserted line holds
    // no "@" itself.
    for (size_t at = body.find("@"); at != std::string::npos; at = body.find("@"))
        body.replace(at, 1, pictureLine);
    // Copying the whole answer keeps its kind, such as an endless one; just the body is exchanged.
    CannedAnswer list = GetParam().list;
    list.body = body;
    server.Answer("/list", list);
    server.Answer("/picture", GetParam().picture);
    CrossPromoBanner* banner = MakeBanner("/list");
    PlayOut(banner);
    EXPECT_FALSE(Shown(banner));
    EXPECT_TRUE(banner->bannerAppURL.empty());
}

// "@" in a list stands for a line naming /picture on the test server.
INSTANTIATE_TEST_SUITE_P(
    Answers, HostileBannerTest,
    ::testing::Values(
        HostileCase{"EmptyList", CannedAnswer::Body(""), CannedAnswer::Body("")},
        HostileCase{"HugeList", CannedAnswer::Endless(100u << 20), CannedAnswer::Body("")},
        // Ten thousand short lines fit the cap (their pictures are no addresses); ten thousand
        // lines naming the picture do not.
        HostileCase{"TenThousandShortLines", CannedAnswer::Body(Repeated("x;y\n", 10000)),
                    CannedAnswer::Body("")},
        HostileCase{"TenThousandLongLines", CannedAnswer::Body(Repeated("@", 10000)), CannedAnswer::Body("")},
        HostileCase{"OnlyThisGame", CannedAnswer::Body("x.png;com.farmgame.farm\n"), CannedAnswer::Body("")},
        HostileCase{"HugePicture", CannedAnswer::Body("@"), CannedAnswer::Endless(100u << 20)},
        HostileCase{"DrippingPicture", CannedAnswer::Body("@"),
                    CannedAnswer::Drip(test::PngBytes(8, 4), 100)},
        HostileCase{"PictureRedirectedToAFile", CannedAnswer::Body("@"),
                    CannedAnswer::Redirect("file:///etc/hostname")},
        HostileCase{"TruncatedPng", CannedAnswer::Body("@"),
                    CannedAnswer::Body(test::PngBytes(64, 64).substr(0, 60))},
        HostileCase{"PngOfTenBillionPixels", CannedAnswer::Body("@"),
                    CannedAnswer::Body(test::PngDeclaring(100000, 100000))},
        HostileCase{"PngWiderThan2048", CannedAnswer::Body("@"), CannedAnswer::Body(test::PngBytes(2049, 1))},
        // Only PNG is decoded: the image library's other decoders have known weaknesses.
        HostileCase{"Jpeg", CannedAnswer::Body("@"),
                    CannedAnswer::Body("\xFF\xD8\xFF\xE0" + std::string(200, '\0'))},
        HostileCase{"WebPage", CannedAnswer::Body("@"), CannedAnswer::Body("<html>moved</html>")},
        HostileCase{"MissingPicture", CannedAnswer::Body("@"), CannedAnswer::Status(404)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BannerTest, WithNoServerConfiguredNothingIsDownloaded) {
    CrossPromoBanner* banner = MakeBanner("");
    PlayOut(banner);
    EXPECT_FALSE(Shown(banner));
    // A hidden canvas alone could also mean a failed download; the empty request log shows that
    // none was tried.
    EXPECT_TRUE(server.Requests().empty());
}

// Both banners live in one engine and have onceShow set, so the second must learn of the first
// from state kept outside itself.
TEST_F(BannerTest, AOnceABannerShowsOnTheFirstSceneOnly) {
    server.Answer("/list", CannedAnswer::Body(Line("/good.png", "com.x.other")));
    CrossPromoBanner* first = MakeBanner("/list", true);
    PlayOut(first);
    CrossPromoBanner* second = MakeBanner("/list", true);
    PlayOut(second);
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(second));
    // One list and one picture, in that order: the second banner must stop before asking for its
    // list, not merely stay hidden.
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/list", "/good.png"}));
}

}  // namespace
}  // namespace farm
