/*
 * Reads and replaces whole files through POSIX calls, so that a reader finds complete content
 * under the real name. WriteAtomically does its work on a temporary beside the target and renames
 * it last; CopyAside goes through it too, while MoveAside only renames. Failures come back as
 * false or an empty string, with the reason in `error` where the function takes one.
 */
#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace farm::files {
namespace {

// One hook for the whole process; it is also called for the copies that CopyAside writes, with the
// copy's path.
void (*beforeReplace)(const std::string& path) = nullptr;

// Reads errno, so it has to be called before close or unlink, which may change it. Returning false
// lets a caller report and fail in one statement.
bool Report(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// A rename lives in the folder's own data, so it needs a sync apart from the file's. A bare file
// name has an empty parent, which stands for the working directory.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool WriteAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path target(path);
    std::error_code ec;
    // The error code is not looked at: if the folder can't be made, the open below fails and
    // reports it.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Report(error, "can't create " + temp);
    size_t written = 0;
    // write may take fewer bytes than asked, so each pass goes on from `written`; a call
    // interrupted by a signal is simply repeated.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            Report(error, "can't write " + temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The content must be on disk before the rename. Otherwise a crash could leave the new name
    // pointing at data that was never stored.
    if (::fsync(fd) != 0) {
        Report(error, "can't flush " + temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(fd);
    if (beforeReplace) beforeReplace(path);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Report(error, "can't replace " + path);
        ::unlink(temp.c_str());
        return false;
    }
    // The result is ignored because the new content already stands under `path`; returning false
    // here would claim that the old one was kept.
    SyncFolder(target.parent_path());
    return true;
}

void SetBeforeReplaceHook(void (*hook)(const std::string& path)) {
    beforeReplace = hook;
}

// `bytes` is assigned only after the whole file has been read, so a failure leaves the caller's
// string as it was.
bool ReadAll(const std::string& path, std::string& bytes, std::string* error) {
    // Opened without waiting and checked before the first read: a FIFO or a device in a file's
    // place would otherwise hold the game for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Report(error, "can't open " + path);
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        Report(error, "can't read " + path);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        if (error) *error = "can't read " + path + ": not a plain file";
        return false;
    }
    std::string content;
    // The size is only a first guess for the allocation; the loop reads until end of file, so a
    // file that grows meanwhile still fits.
    content.reserve(static_cast<size_t>(status.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Report(error, "can't read " + path);
            ::close(fd);
            return false;
        }
        content.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    bytes = std::move(content);
    return true;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool AbsentOrPlain(const std::string& path, std::string* error) {
    if (!Exists(path) || IsPlainFile(path)) return true;
    if (error) *error = path + ": not a plain file";
    return false;
}

bool IsPlainFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

namespace {

// PATH.TAG-YYYYMMDD-HHMMSS, with a counter when that is taken.
std::string AsideName(const std::string& path, std::string_view tag) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string base = path + "." + std::string(tag) + "-" + stamp;
    std::string candidate = base;
    // The counter starts at 2: when save.json.damaged-STAMP exists, the next name tried is
    // save.json.damaged-STAMP-2.
    for (int n = 2; Exists(candidate) && n < 1000; ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

std::string MoveAside(const std::string& path, std::string_view tag) {
    const std::string aside = AsideName(path, tag);
    if (::rename(path.c_str(), aside.c_str()) != 0) return {};
    return aside;
}

std::string CopyAside(const std::string& path, std::string_view bytes, std::string_view tag) {
    const std::string aside = AsideName(path, tag);
    return WriteAtomically(aside, bytes) ? aside : std::string{};
}

}  // namespace farm::files
