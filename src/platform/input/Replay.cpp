/*
 * Turns a Replay into one flat byte string and back, and moves that string to and from disk.
 * EncodeReplay appends the header, the data files and the frames in a fixed order through Writer;
 * DecodeReplay reads the same order through Reader, so a field added on one side needs its twin at
 * the same place on the other. Reads chain on their bool results, and the first fault Reader notes
 * is the text the caller gets. ReadReplayFile looks at the file's size before loading it, then
 * decodes.
 */
#include "platform/input/Replay.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/AtomicFile.h"

namespace farm {
namespace {

constexpr char kMagic[8] = {'F', 'A', 'R', 'M', 'R', 'P', 'L', 'Y'};
// GetHeader accepts this exact number only, so a change to the byte layout has to raise it, or
// files in the old layout would be read as if they had the new one.
constexpr std::uint16_t kFormat = 1;

// Caps, like the frame caps in the header.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
constexpr std::size_t kMaxText = 4096;
constexpr std::size_t kMaxName = 64;
constexpr std::uint32_t kMaxDataFiles = 8;
constexpr std::uint32_t kMaxDataFileBytes = 16u << 20;
constexpr std::uint32_t kMaxFrames = kReplayMaxFrames;
constexpr std::uint16_t kMaxEventsPerFrame = kReplayMaxEventsPerFrame;
constexpr double kMaxFrameTime = 3600.0;  // a window held up (suspended, dragged) steps once by that much
// Smallest encoded frame: the 8-byte frame time and the 2-byte event count.
constexpr std::size_t kFrameBytes = 8 + 2;
// Smallest encoded event: kind, code, three 4-byte coordinates and the length byte of an empty
// name, 18 bytes. It has to follow PutEvent: too large a value makes GetCount turn away good
// files.
constexpr std::size_t kEventBytes = 1 + 4 + 12 + 1;

// Put and Get copy values byte for byte, without swapping.
static_assert(std::endian::native == std::endian::little, "replay files are little-endian");

class Writer {
public:
    // The width in the file is that of T, so callers cast wherever a member's own type could
    // differ from the stored one.
    template <class T>
    void Put(T value) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes.append(raw, sizeof(T));
    }
    // A length prefix of the chosen width, then the raw bytes with no terminator, so text may
    // itself contain zero bytes.
    template <class Length>
    void PutText(const std::string& text) {
        Put(static_cast<Length>(text.size()));
        bytes += text;
    }
    std::string bytes;
};

/// Reads from the front; the first fault sets `error` ("what, at byte N") and every later read fails.
class Reader {
public:
    // Only a reference is kept: the string must outlive the reader.
    explicit Reader(const std::string& bytes) : _bytes(bytes) {}

    template <class T>
    bool Get(T& value, const char* what) {
        if (!Need(sizeof(T), what)) return false;
        // A copy rather than a pointer cast, since fields are packed and the offset may not suit
        // T's alignment.
        std::memcpy(&value, _bytes.data() + _at, sizeof(T));
        _at += sizeof(T);
        return true;
    }
    // The length is held against the cap and then against the bytes left before `text` is touched.
    // A length over the cap is reported at the prefix, not after it.
    template <class Length>
    bool GetText(std::string& text, std::size_t cap, const char* what) {
        const std::size_t start = _at;
        Length length = 0;
        if (!Get(length, what)) return false;
        if (length > cap)
            return FailAt(start, std::string(what) + " is " + std::to_string(length) +
                                     " bytes long, more than " + std::to_string(cap));
        if (!Need(length, what)) return false;
        text.assign(_bytes, _at, length);
        _at += length;
        return true;
    }
    /// A count whose items take at least `itemBytes` each: capped, and no more than the bytes left.
    template <class T>
    bool GetCount(T& count, std::uint32_t cap, std::size_t itemBytes, const char* what) {
        const std::size_t start = _at;
        if (!Get(count, what)) return false;
        if (count > cap)
            return FailAt(start, std::string(what) + " " + std::to_string(count) + " is more than " +
                                     std::to_string(cap));
        // Lets callers resize by the count: 100 events need at least 1800 bytes, so with 1000 left
        // the read fails here, before any memory is taken for them.
        if (std::size_t(count) * itemBytes > left())
            return FailAt(_bytes.size(), std::string("truncated in ") + what);
        return true;
    }
    // Jumps to the end so that nothing more is left to read, and returns false so that callers can
    // return the call itself.
    bool FailAt(std::size_t offset, const std::string& what) {
        if (error.empty()) error = what + " at byte " + std::to_string(offset);
        _at = _bytes.size();
        return false;
    }
    std::size_t at() const { return _at; }
    std::size_t left() const { return _bytes.size() - _at; }
    std::string error;

private:
    bool Need(std::size_t n, const char* what) {
        // Tested before the size, because a read of zero bytes would otherwise still succeed after
        // a fault.
        if (!error.empty()) return false;
        if (n <= left()) return true;
        return FailAt(_bytes.size(), std::string("truncated in ") + what);
    }
    const std::string& _bytes;
    std::size_t _at = 0;
};

void PutEvent(Writer& w, const InputEvent& e) {
    w.Put(static_cast<std::uint8_t>(e.kind));
    w.Put(e.code);
    w.Put(e.value.x);
    w.Put(e.value.y);
    w.Put(e.value.z);
    w.PutText<std::uint8_t>(e.name);
}

bool GetEvent(Reader& r, InputEvent& e) {
    const std::size_t start = r.at();
    std::uint8_t kind = 0;
    if (!r.Get(kind, "an event")) return false;
    // Checked on the raw byte, before the cast, so `kind` never holds a value outside the enum.
    if (kind >= static_cast<std::uint8_t>(InputEventKind::Count))
        return r.FailAt(start, "unknown event kind " + std::to_string(kind));
    e.kind = static_cast<InputEventKind>(kind);
    if (!r.Get(e.code, "an event") || !r.Get(e.value.x, "an event") || !r.Get(e.value.y, "an event") ||
        !r.Get(e.value.z, "an event") || !r.GetText<std::uint8_t>(e.name, kMaxName, "an event's name"))
        return false;
    // Any four bytes make a float, so NaN and infinity can come out of a file and are refused
    // here, reported at the event's first byte.
    if (!std::isfinite(e.value.x) || !std::isfinite(e.value.y) || !std::isfinite(e.value.z))
        return r.FailAt(start, "an event's value is not a number");
    return true;
}

bool GetFrame(Reader& r, ReplayFrame& frame) {
    const std::size_t start = r.at();
    if (!r.Get(frame.frameTime, "a frame")) return false;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(frame.frameTime >= 0 && frame.frameTime <= kMaxFrameTime))
        return r.FailAt(start, "a frame time that is not 0 to 3600 seconds");
    std::uint16_t count = 0;
    if (!r.GetCount(count, kMaxEventsPerFrame, kEventBytes, "a frame's event count")) return false;
    frame.events.resize(count);
    for (InputEvent& e : frame.events)
        if (!GetEvent(r, e)) return false;
    return true;
}

// One path component only: "save.json" passes, while "../save.json", an empty name and one with a
// zero byte inside do not. Both slashes are refused on every platform.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool GetHeader(Reader& r, Replay& replay) {
    char magic[sizeof kMagic];
    for (char& c : magic)
        if (!r.Get(c, "the file's magic")) return false;
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) return r.FailAt(0, "not a replay file (bad magic)");
    std::uint16_t format = 0;
    if (!r.Get(format, "the format number")) return false;
    // The number follows the 8 magic bytes, hence the fixed offset in the message.
    if (format != kFormat)
        return r.FailAt(
            8, "replay format " + std::to_string(format) + ", this game reads " + std::to_string(kFormat));
    if (!r.GetText<std::uint16_t>(replay.gameVersion, kMaxName, "the game's version") ||
        !r.Get(replay.seed, "the seed") || !r.GetText<std::uint16_t>(replay.scene, kMaxText, "the scene") ||
        !r.GetText<std::uint16_t>(replay.regime, kMaxName, "the regime"))
        return false;
    // Taken before the read, which moves past the field, so the message points at the level
    // itself.
    const std::size_t levelAt = r.at();
    std::int32_t level = 0;
    if (!r.Get(level, "the level")) return false;
    if (level < 1 || level > 1000)
        return r.FailAt(levelAt, "level " + std::to_string(level) + " is out of range");
    replay.level = level;
    return true;
}

}  // namespace

std::string EncodeReplay(const Replay& replay) {
    Writer w;
    w.bytes.append(kMagic, sizeof kMagic);
    w.Put(kFormat);
    w.PutText<std::uint16_t>(replay.gameVersion);
    w.Put(replay.seed);
    w.PutText<std::uint16_t>(replay.scene);
    w.PutText<std::uint16_t>(replay.regime);
    w.Put(static_cast<std::int32_t>(replay.level));
    w.Put(static_cast<std::uint32_t>(replay.dataFiles.size()));
    for (const ReplayDataFile& file : replay.dataFiles) {
        w.PutText<std::uint16_t>(file.name);
        w.PutText<std::uint32_t>(file.bytes);
    }
    w.Put(static_cast<std::uint32_t>(replay.frames.size()));
    for (const ReplayFrame& frame : replay.frames) {
        w.Put(frame.frameTime);
        w.Put(static_cast<std::uint16_t>(frame.events.size()));
        for (const InputEvent& e : frame.events) PutEvent(w, e);
    }
    // `bytes` is a member of a local, not a local itself, so without the move the return would
    // copy the whole replay.
    return std::move(w.bytes);
}

// `ok` carries the first failure through every later step: each loop and read is skipped once it
// is false, and a partly filled replay is dropped, not returned.
std::optional<Replay> DecodeReplay(const std::string& bytes, std::string& error) {
    Reader r(bytes);
    Replay replay;
    std::uint32_t files = 0, frames = 0;
    // A data file takes at least 6 bytes: a 2-byte name length and a 4-byte content length.
    bool ok = GetHeader(r, replay) && r.GetCount(files, kMaxDataFiles, 2 + 4, "the data file count");
    for (std::uint32_t i = 0; ok && i < files; ++i) {
        ReplayDataFile& file = replay.dataFiles.emplace_back();
        const std::size_t nameAt = r.at();
        ok = r.GetText<std::uint16_t>(file.name, kMaxName, "a data file's name") &&
             (PlainFileName(file.name) ||
              r.FailAt(nameAt, "a data file name that is not a plain file name")) &&
             r.GetText<std::uint32_t>(file.bytes, kMaxDataFileBytes, "a data file");
    }
    ok = ok && r.GetCount(frames, kMaxFrames, kFrameBytes, "the frame count");
    if (ok) replay.frames.resize(frames);
    for (std::uint32_t i = 0; ok && i < frames; ++i) ok = GetFrame(r, replay.frames[i]);
    // Bytes left over mean the counts and the contents disagree, so the file is refused as a
    // whole.
    if (ok && r.left() > 0) ok = r.FailAt(r.at(), std::to_string(r.left()) + " bytes after the last frame");
    if (!ok) {
        error = r.error;
        return std::nullopt;
    }
    return replay;
}

bool WriteReplayFile(const std::string& path, const Replay& replay, std::string& error) {
    return files::WriteAtomically(path, EncodeReplay(replay), &error);
}

std::optional<Replay> ReadReplayFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // The size is asked first so that a huge file is turned down without being read into memory.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "replay '" + path + "' can't be read: " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = "replay '" + path + "' is " + std::to_string(size) + " bytes, more than a replay can be";
        return std::nullopt;
    }
    std::string bytes, why;
    if (!files::ReadAll(path, bytes, &why)) {
        error = "replay '" + path + "' can't be read: " + why;
        return std::nullopt;
    }
    auto replay = DecodeReplay(bytes, why);
    // The decoder's text already ends with the offset, giving for example "replay 'a' is damaged:
    // truncated in a frame at byte 120".
    if (!replay) error = "replay '" + path + "' is damaged: " + why;
    return replay;
}

}  // namespace farm
