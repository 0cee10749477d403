#pragma once
// One download into memory, with every cap a hostile server calls for: the bytes held (announced
// or not), the time to connect, the whole transfer's time, a least speed, https only (plain http
// only to the loopback address, which the tests' own server uses) and redirects to https only.
// Blocking: run it on a worker (BackgroundJob).

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace farm {

struct DownloadLimits {
    size_t maxBytes = 64 * 1024;
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    /// Slower than this many bytes a second for lowSpeedSeconds ends the transfer.
    long lowSpeedBytesPerSecond = 256;
    long lowSpeedSeconds = 5;
};

struct Download {
    bool ok = false;
    std::string body;
    std::string error;  // why it failed, naming the address
};

/// https, or http to 127.0.0.1 (for tests); nothing else is downloaded.
bool IsAllowedDownloadUrl(std::string_view url);

/// Call once on the main thread before the first worker starts a download.
void PrepareDownloads();

/// The body of `url`, or the reason it was refused or failed. Stops early when `cancelled` is set.
Download HttpGet(const std::string& url, const DownloadLimits& limits,
                 const std::atomic<bool>* cancelled = nullptr);

}  // namespace farm
