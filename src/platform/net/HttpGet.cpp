/*
 * Fetches one URL into memory with libcurl, blocking the caller until the transfer ends. HttpGet
 * checks the address, makes sure the library is initialised, then runs a single transfer whose
 * write callback fills the result's body through a Sink and whose progress callback polls the
 * cancel flag. Both callbacks stop the transfer through their return value, and a failed transfer
 * hands back an error with an empty body.
 */
#include "platform/net/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/net/Url.h"

namespace farm {
namespace {

constexpr std::string_view kLoopbackPrefix = "http://127.0.0.1";

// The character after the prefix must end the host: ':' or '/' passes, while a further digit or
// '.', which would name another host, does not. The match is case-sensitive.
bool IsLoopbackHttp(std::string_view url) {
    if (!url.starts_with(kLoopbackPrefix)) return false;
    const std::string_view rest = url.substr(kLoopbackPrefix.size());
    return rest.empty() || rest[0] == ':' || rest[0] == '/';
}

struct Sink {
    std::string* body;
    size_t maxBytes;
    bool overflowed = false;
};

// Servers that announce no length are stopped here, before the bytes past the cap are kept.
size_t Write(char* data, size_t size, size_t count, void* context) {
    Sink& sink = *static_cast<Sink*>(context);
    const size_t bytes = size * count;
    // A body of exactly maxBytes still fits. Returning fewer bytes than were offered makes curl
    // abort, and the flag lets HttpGet tell this from other write errors.
    if (sink.body->size() + bytes > sink.maxBytes) {
        sink.overflowed = true;
        return 0;
    }
    sink.body->append(data, bytes);
    return bytes;
}

// A nonzero return aborts the transfer; with a null context it runs to its end.
int Progress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancelled = static_cast<const std::atomic<bool>*>(context);
    return cancelled && cancelled->load() ? 1 : 0;
}

struct EasyHandle {
    CURL* curl = curl_easy_init();
    ~EasyHandle() {
        if (curl) curl_easy_cleanup(curl);
    }
};

}  // namespace

bool IsAllowedDownloadUrl(std::string_view url) {
    return IsOpenableUrl(url) && (UrlScheme(url) == "https" || IsLoopbackHttp(url));
}

void PrepareDownloads() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Download HttpGet(const std::string& url, const DownloadLimits& limits, const std::atomic<bool>* cancelled) {
    Download result;
    if (!IsAllowedDownloadUrl(url)) {
        result.error = "'" + url + "' not downloaded: only https addresses are";
        return result;
    }
    PrepareDownloads();
    EasyHandle easy;
    if (!easy.curl) {
        result.error = "'" + url + "' not downloaded: the download library could not start";
        return result;
    }
    CURL* c = easy.curl;
    Sink sink{&result.body, limits.maxBytes};
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, IsLoopbackHttp(url) ? "http" : "https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    // Keeps curl from using signals for timeouts, which do not mix with transfers on worker
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or above becomes an error instead of a body holding the server's error page.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    // curl calls the progress function only while NOPROGRESS is off, so cancelling depends on this
    // line.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, cancelled);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "farm");
    const CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) {
        result.ok = true;
        return result;
    }
    result.body.clear();
    result.body.shrink_to_fit();
    if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED)
        result.error =
            "'" + url + "' not downloaded: larger than " + std::to_string(limits.maxBytes) + " bytes";
    else
        result.error =
            "'" + url + "' not downloaded: " + (detail[0] ? std::string(detail) : curl_easy_strerror(code));
    return result;
}

}  // namespace farm
