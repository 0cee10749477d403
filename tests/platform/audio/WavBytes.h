#pragma once
// Builds WAV files in memory for the audio tests, with every header field open to tampering.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace farm::test {

struct WavSpec {
    uint16_t format = 1, channels = 1, bits = 16;
    uint32_t rate = 8000;
    int blockAlign = -1;  // -1: channels x 2
    std::vector<int16_t> samples;
    bool withFormat = true, withData = true;
    uint32_t fmtSize = 16;
    int dataSizeAdjust = 0;  // added to the data chunk's declared size
    bool listChunkFirst = false;
};

// Built in a std::string: GCC 12 warns falsely about byte vectors growing by push_back.
inline void Put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i));
}
inline void Put16(std::string& b, uint16_t v) {
    b += static_cast<char>(v);
    b += static_cast<char>(v >> 8);
}
inline void PutId(std::string& b, const char* id) {
    b.append(id, 4);
}

inline std::vector<uint8_t> MakeWav(const WavSpec& s) {
    std::string b;
    PutId(b, "RIFF");
    Put32(b, 0);
    PutId(b, "WAVE");
    if (s.listChunkFirst) {  // an odd-sized chunk the reader must skip, with its pad byte
        PutId(b, "LIST");
        Put32(b, 3);
        b.append("abc\0", 4);
    }
    if (s.withFormat) {
        PutId(b, "fmt ");
        Put32(b, s.fmtSize);
        const size_t start = b.size();
        Put16(b, s.format);
        Put16(b, s.channels);
        Put32(b, s.rate);
        Put32(b, s.rate * s.channels * 2u);
        Put16(b, static_cast<uint16_t>(s.blockAlign < 0 ? s.channels * 2 : s.blockAlign));
        Put16(b, s.bits);
        b.resize(start + s.fmtSize, '\0');
    }
    if (s.withData) {
        PutId(b, "data");
        Put32(b, static_cast<uint32_t>(static_cast<int>(s.samples.size() * 2) + s.dataSizeAdjust));
        for (int16_t v : s.samples) Put16(b, static_cast<uint16_t>(v));
    }
    const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return std::vector<uint8_t>(b.begin(), b.end());
}

}  // namespace farm::test
