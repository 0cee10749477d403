// Downloads against a server of the test's own on 127.0.0.1: a good answer, then hostile ones,
// each ending in a clear refusal within the caps.

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "LoopbackHttpServer.h"
#include "platform/net/BackgroundJob.h"
#include "platform/net/HttpGet.h"

namespace farm {
namespace {

using test::CannedAnswer;

// Short limits keep the hostile cases quick: a server that stalls costs a test about 1.5 s.
DownloadLimits Quick(size_t maxBytes) {
    DownloadLimits limits;
    limits.maxBytes = maxBytes;
    limits.connectTimeoutMs = 1000;
    limits.totalTimeoutMs = 1500;
    return limits;
}

TEST(DownloadUrlTest, OnlyHttpsAndPlainHttpToTheLoopbackAddress) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://promo.example/list.txt", true},
        {"http://127.0.0.1:8080/list", true},
        {"http://127.0.0.1/list", true},
        {"http://127.0.0.10/list", false},
        {"http://127.0.0.1.example/x", false},
        {"http://promo.example/list", false},
        {"file:///etc/passwd", false},
        {"ftp://promo.example/x", false},
        {"market://details?id=x", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(IsAllowedDownloadUrl(url), allowed) << url;
}

class DownloadTest : public ::testing::Test {
protected:
    // The default cap of 64 * 1024 is the 65536 that the expected error texts below name, so the
    // two must change together.
    Download Get(const std::string& path, size_t maxBytes = 64 * 1024) {
        return HttpGet(server.Url(path), Quick(maxBytes));
    }
    test::LoopbackHttpServer server;
};

TEST_F(DownloadTest, AGoodAnswerArrivesWhole) {
    server.Answer("/list", CannedAnswer::Body("a;b\r\nc,d,e\n"));
    const Download d = Get("/list");
    EXPECT_TRUE(d.ok) << d.error;
    // The body mixes CRLF and LF line ends, and both must come through unchanged.
    EXPECT_EQ(d.body, "a;b\r\nc,d,e\n");
}

struct Hostile {
    // Becomes part of the test's name, so it may hold letters, digits and underscores only.
    const char* name;
    CannedAnswer answer;
    const char* reason;  // a part of the error
};

class HostileDownloadTest : public DownloadTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileDownloadTest, IsRefusedHoldingNothing) {
    server.Answer("/x", GetParam().answer);
    const Download d = Get("/x");
    EXPECT_FALSE(d.ok);
    // Also covers transfers that broke off midway: the bytes received before the refusal must not
    // be handed out.
    EXPECT_TRUE(d.body.empty());
    EXPECT_NE(d.error.find(GetParam().reason), std::string::npos) << d.error;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HostileDownloadTest,
    ::testing::Values(
        Hostile{"HundredMegabytes", CannedAnswer::Endless(100u << 20), "larger than 65536 bytes"},
        Hostile{"AnnouncedTooLong", CannedAnswer::Body(std::string(70000, 'x')), "larger than 65536 bytes"},
        Hostile{"SlowDrip", CannedAnswer::Drip(std::string(1000, 'x'), 100), "timed out"},
        Hostile{"RedirectToAFile", CannedAnswer::Redirect("file:///etc/passwd"), "not supported"},
        Hostile{"RedirectToPlainHttp", CannedAnswer::Redirect("http://127.0.0.1:1/x"), "not supported"},
        Hostile{"NotFound", CannedAnswer::Status(404), "404"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DownloadTest, AJobRunsOnItsOwnThreadAndStopsWhenDropped) {
    server.Answer("/slow", CannedAnswer::Drip(std::string(1000, 'x'), 100));
    DownloadLimits patient = Quick(64 * 1024);
    // Far longer than the test should take, so a quick end to the block below can come only from
    // the cancellation and not from the time-out.
    patient.totalTimeoutMs = 60000;
    {
        // The lambda holds references to the server and the limits, so its thread has to be
        // finished before either goes away. The job's flag is passed on to HttpGet, which is how
        // dropping the job reaches a running transfer.
        BackgroundJob<Download> job([&](const std::atomic<bool>& cancelled) {
            return HttpGet(server.Url("/slow"), patient, &cancelled);
        });
        EXPECT_FALSE(job.done());
    }  // dropped long before its time-out: the transfer is cancelled and the thread joined
    // The server handles one connection at a time, so this second answer can arrive only once the
    // dropped transfer has really let go of its connection.
    server.Answer("/list", CannedAnswer::Body("ok"));
    BackgroundJob<Download> next(
        [&](const std::atomic<bool>&) { return HttpGet(server.Url("/list"), patient); });
    while (!next.done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(next.result().body, "ok");
}

}  // namespace
}  // namespace farm
