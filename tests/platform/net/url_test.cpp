// Links made from parts, and which links the game hands to the desktop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "platform/net/UrlOpener.h"

namespace farm {
namespace {

TEST(PercentEscapeTest, KeepsOnlyUnreservedCharacters) {
    // Escaping works on bytes, not characters: é is the two UTF-8 bytes C3 A9 and becomes %C3%A9.
    // A space becomes %20 and a plus sign %2B, so the two cannot be confused. The sample with a
    // NUL passes its length of 8, since a string made from the bare literal would stop at the NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"com.farm-game_1~x", "com.farm-game_1~x"},
        {"Tom & Jerry", "Tom%20%26%20Jerry"},
        {"say \"hi\" 'now'", "say%20%22hi%22%20%27now%27"},
        {"a=1?b#c/d+e%", "a%3D1%3Fb%23c%2Fd%2Be%25"},
        {"Ферма é", "%D0%A4%D0%B5%D1%80%D0%BC%D0%B0%20%C3%A9"},
        {std::string("nul\0cr\r\n", 8), "nul%00cr%0D%0A"},
        {"", ""},
    };
    for (const auto& [raw, escaped] : cases) EXPECT_EQ(PercentEscape(raw), escaped) << raw;
}

TEST(OpenableUrlTest, OnlyWebAndStoreLinksWithoutSpacesOrControls) {
    // The scheme is matched without regard to case and must be followed by something, so "https:"
    // alone fails. A space or line break anywhere spoils a link that is otherwise good.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://shop.example/a?b=c", true},
        {"HTTP://shop.example/", true},
        {"market://details?id=com.farmgame.farm", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-e https://x.example", false},  // no scheme: an option to some program
        {"https://x.example/ --flag", false},
        {"https://x.example/\n", false},
        {"https:", false},
        {"", false},
        {"shop.example/page", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(IsOpenableUrl(url), openable) << url;
}

TEST(UrlOpenerTest, LogsTheLinkHandsItToTheHandlerAndRefusesOthers) {
    Log::SetConsoleEnabled(false);
    std::vector<std::string> handed;
    // The handler is shared by the whole process and refers to a local vector here, so it has to
    // be taken out again before the test ends.
    UrlOpener::SetHandler([&](const std::string& url) {
        handed.push_back(url);
        return true;
    });
    LogCapture log;
    EXPECT_TRUE(UrlOpener::Open("https://shop.example/page"));
    EXPECT_FALSE(UrlOpener::Open("file:///home"));
    UrlOpener::SetHandler({});
    EXPECT_TRUE(UrlOpener::Open("market://details?id=x"));  // headless: logged only
    // One entry only: the refused link did not reach the handler, and the store link was opened
    // after the handler was removed.
    EXPECT_EQ(handed, std::vector<std::string>{"https://shop.example/page"});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OPEN https://shop.example/page"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OPEN market://details?id=x"));
    // A refused link must not leave an OPEN line either, so the log lists only links that were
    // accepted.
    EXPECT_FALSE(log.Contains("OPEN file:///home"));
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace farm
