/*
 * Turns the bytes of a 16-bit PCM WAV, mono or stereo, into an AudioClip of float samples. Both
 * entry points go through Parse, which walks the chunks, checks the format and then converts the
 * samples. Parse reports a bare reason, and the entry points put the clip name or path before it.
 * Failure gives nullptr.
 */
#include "platform/audio/WavReader.h"
#include "platform/core/AtomicFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace farm {
namespace {

// Builds the value byte by byte, low byte first, so neither host byte order nor alignment matters:
// 44 AC 00 00 (hex) gives 44100.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Writes through `error` unchecked, so Parse needs a non-null pointer; its callers pass a local
// string and test their own optional one.
std::shared_ptr<AudioClip> Fail(std::string* error, const std::string& reason) {
    *error = reason;
    return nullptr;
}

struct Format {
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
};

std::shared_ptr<AudioClip> Parse(std::span<const uint8_t> bytes, const std::string& name,
                                 std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return Fail(error, "not a RIFF file");
    if (std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) return Fail(error, "not a WAVE file");

    bool haveFormat = false;
    Format fmt;
    std::span<const uint8_t> data;
    bool haveData = false;
    size_t at = 12;
    // Chunks may come in any order and unknown ones are skipped, so the format is judged only
    // after the walk. A repeated chunk replaces the earlier one.
    while (at < bytes.size()) {
        if (bytes.size() - at < 8) return Fail(error, "truncated chunk header at byte " + std::to_string(at));
        const std::string id(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const uint32_t size = U32(bytes.data() + at + 4);
        at += 8;
        // Compared with the bytes left rather than as `at + size`, which could wrap where size_t
        // is 32 bits.
        if (size > bytes.size() - at)
            return Fail(error, "chunk '" + id + "' of " + std::to_string(size) +
                                   " bytes runs past the end of the file");
        const uint8_t* body = bytes.data() + at;
        if (id == "fmt ") {
            if (size < 16) return Fail(error, "'fmt ' chunk too short (" + std::to_string(size) + " bytes)");
            fmt = {U16(body), U16(body + 2), U16(body + 12), U16(body + 14), U32(body + 4)};
            haveFormat = true;
        } else if (id == "data") {
            data = bytes.subspan(at, size);
            haveData = true;
        }
        // A 5-byte chunk moves on by 6. If the final pad byte is absent, `at` lands one past the
        // end and the loop still stops.
        at += size + (size & 1u);  // chunks are padded to even sizes
    }
    if (!haveFormat) return Fail(error, "no 'fmt ' chunk");
    if (fmt.tag != 1) return Fail(error, "format " + std::to_string(fmt.tag) + " is not PCM");
    if (fmt.channels != 1 && fmt.channels != 2)
        return Fail(error, std::to_string(fmt.channels) + " channels (mono or stereo only)");
    if (fmt.bits != 16) return Fail(error, std::to_string(fmt.bits) + " bits per sample (16 only)");
    if (fmt.rate == 0 || fmt.rate > 384000)
        return Fail(error, "sample rate " + std::to_string(fmt.rate) + " Hz");
    // With channels already 1 or 2, this leaves blockAlign at 2 or 4, so the divisions below
    // cannot be by zero.
    if (fmt.blockAlign != fmt.channels * 2)
        return Fail(error, "block align " + std::to_string(fmt.blockAlign) + " does not match " +
                               std::to_string(fmt.channels) + " channels of 16 bits");
    if (!haveData) return Fail(error, "no 'data' chunk");
    if (data.size() % fmt.blockAlign != 0)
        return Fail(error, "data size " + std::to_string(data.size()) + " is not a whole number of frames");

    const int frames = static_cast<int>(data.size() / fmt.blockAlign);
    auto clip = AudioClip::Create(name, frames, fmt.channels, static_cast<int>(fmt.rate));
    if (!clip) return Fail(error, "clip could not be made");
    std::vector<float> samples(data.size() / 2);
    // The cast to int16_t restores the sign: 0x8000 becomes -32768 and so -1.0, while 32767 ends
    // just under 1.0.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(static_cast<int16_t>(U16(data.data() + 2 * i))) / 32768.0f;
    clip->SetData(samples);
    return clip;
}

}  // namespace

std::shared_ptr<AudioClip> ParseWav(std::span<const uint8_t> bytes, const std::string& name,
                                    std::string* error) {
    std::string reason;
    auto clip = Parse(bytes, name, &reason);
    if (!clip && error) *error = name + ": " + reason;
    return clip;
}

std::shared_ptr<AudioClip> LoadWavFile(const std::string& path, std::string* error) {
    if (!files::AbsentOrPlain(path, error)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot be opened";
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string reason;
    // The clip is named after the file without folder or extension, "sounds/win.wav" giving "win";
    // errors keep the full path.
    auto clip = Parse(bytes, std::filesystem::path(path).stem().string(), &reason);
    if (!clip && error) *error = path + ": " + reason;
    return clip;
}

}  // namespace farm
