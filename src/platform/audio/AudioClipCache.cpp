/*
 * Turns the clip fields of scene data into clips. A string goes through the engine's cache, which
 * checks the path, looks it up and reads the WAV file only on a miss, so fields naming the same
 * path share one clip. An object is synthesised on the spot and bypasses the cache, so two equal
 * descriptions give two separate clips.
 */
#include "platform/audio/AudioClipCache.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numbers>
#include <vector>

#include "platform/audio/WavReader.h"
#include "platform/core/Engine.h"

namespace farm {

// Works on the text alone and does not touch the disk. On refusal it fills reason, which may be
// null.
bool IsContainedAssetPath(std::string_view path, std::string* reason) {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (path.empty()) return refuse("the path is empty");
    // The colon test catches drive prefixes such as "C:", with or without a slash after them.
    if (path.front() == '/' || path.front() == '\\' || (path.size() > 1 && path[1] == ':'))
        return refuse("the path must be relative to the assets folder");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        // Only a whole part equal to ".." is refused, so "a/../b" fails while "a..b/c" passes.
        // Both slash kinds split parts on every platform.
        if (path.substr(start, end - start) == "..") return refuse("the path must not climb out with \"..\"");
        start = end + 1;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioClipCache::Load(const std::string& relativePath, std::string* error) {
    std::string reason;
    if (!IsContainedAssetPath(relativePath, &reason)) {
        if (error) *error = "\"" + relativePath + "\": " + reason;
        return nullptr;
    }
    // The key is the path as written, so two spellings of one file load as two clips.
    if (auto it = _clips.find(relativePath); it != _clips.end()) return it->second;
    Engine* engine = Engine::Current();
    const std::filesystem::path full =
        std::filesystem::path(engine ? engine->assetDir() : ".") / relativePath;
    auto clip = LoadWavFile(full.string(), error);
    // Failures are not stored, so a later call tries the file again.
    if (clip) _clips.emplace(relativePath, clip);
    return clip;
}

namespace {

std::shared_ptr<AudioClip> Generate(const Json& j, ReadContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "name" && it.key() != "length" && it.key() != "frequency" && it.key() != "channels" &&
            it.key() != "tone")
            ctx.Fail("unknown clip key \"" + it.key() + "\"");
    auto number = [&](const char* key, double fallback) {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) ctx.Fail(std::string("clip \"") + key + "\" must be a number");
        return j[key].get<double>();
    };
    if (!j.contains("name") || !j["name"].is_string()) ctx.Fail("a generated clip needs a \"name\"");
    const double length = number("length", 0), tone = number("tone", 0);
    const int frequency = static_cast<int>(number("frequency", 22050));
    const int channels = static_cast<int>(number("channels", 1));
    if (length < 0 || length > 600) ctx.Fail("clip \"length\" must be 0 to 600 seconds");
    if (frequency < 1000 || frequency > 192000) ctx.Fail("clip \"frequency\" must be 1000 to 192000 Hz");
    if (channels != 1 && channels != 2) ctx.Fail("clip \"channels\" must be 1 or 2");
    // Rounding keeps a product just under a whole number from losing a frame; 0.8 s at 22050 Hz
    // gives 17640. The limits above cap this at 600 * 192000 = 115200000, which fits an int.
    const int frames = static_cast<int>(std::lround(length * frequency));
    auto clip = AudioClip::Create(j["name"].get<std::string>(), frames, channels, frequency);
    if (tone > 0) {
        std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
        for (size_t i = 0; i < samples.size(); ++i) {
            // The integer division gives both samples of a stereo frame the same time: samples 6
            // and 7 both belong to frame 3.
            const double t = double(i / static_cast<size_t>(channels)) / frequency;
            samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * tone * t));
        }
        clip->SetData(samples);
    }
    return clip;
}

}  // namespace

void FieldTraits<std::shared_ptr<AudioClip>>::Read(const Json& j, std::shared_ptr<AudioClip>& v,
                                                   ReadContext& ctx) {
    // Cleared first, so a null value or a failed read does not leave the previous clip in the
    // field.
    v.reset();
    if (j.is_null()) return;
    if (j.is_object()) {
        v = Generate(j, ctx);
        return;
    }
    if (!j.is_string())
        ctx.Fail("a clip is a file path, a generated clip {\"name\", \"length\", ...} or null");
    Engine* engine = Engine::Current();
    if (!engine) ctx.Fail("clips load only while an engine runs");
    std::string error;
    v = engine->Service<AudioClipCache>().Load(j.get<std::string>(), &error);
    if (!v) ctx.Fail("clip " + error);
}

}  // namespace farm
