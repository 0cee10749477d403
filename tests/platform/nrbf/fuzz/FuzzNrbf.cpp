/*
 * Checks properties of the NRBF reader and writer that must hold for arbitrary input bytes. The
 * input is first parsed without a schema and the result walked, then read as two sample types,
 * with default limits and again with tight ones. A refused input ends its step quietly, while a
 * broken property aborts the process, which libFuzzer reports as a crash. The steps share nothing
 * but the input bytes.
 */
#include "FuzzNrbf.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <variant>

#include "SaveSamples.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace nrbf_test {

namespace {

[[noreturn]] void Broken(const char* property) {
    std::fprintf(stderr, "nrbf fuzz: %s\n", property);
    std::abort();
}

// Touches every object, member and element, the way a dump tool would walk the tree.
std::size_t Walk(const nrbf::Document& document) {
    std::size_t seen = 0;
    for (const nrbf::Object& object : document.Objects()) {
        if (const auto* record = std::get_if<nrbf::ClassObject>(&object.body)) {
            const nrbf::ClassInfo& info = document.Class(*record);
            seen += document.LibraryName(info.libraryId).size();
            for (const std::string& name : info.memberNames)
                seen += document.Member(*record, name).has_value();
        } else if (const auto* array = std::get_if<nrbf::ArrayObject>(&object.body)) {
            for (const nrbf::Value& value : document.Elements(*array)) {
                if (const auto* reference = std::get_if<nrbf::ObjectRef>(&value)) {
                    if (document.Find(reference->id) == nullptr)
                        Broken("a reference survived that points nowhere");
                }
                if (const auto* decimal = std::get_if<nrbf::Decimal>(&value))
                    seen += document.Text(*decimal).size();
            }
        }
    }
    return seen;
}

// Whatever the reader accepts, the writer writes, and that reads back to the same bytes.
template <class T>
void RoundTrip(std::span<const std::uint8_t> bytes, const nrbf::Reader& reader) {
    auto first = reader.Read<T>(bytes);
    if (!first.Ok()) return;
    const nrbf::Writer writer;
    const auto written = writer.Write(first.Value());
    // A default Reader serves here even when the first read had tight limits, because a refusal
    // now counts as a broken property.
    auto second = nrbf::Reader().Read<T>(written);
    if (!second.Ok()) Broken(("own stream refused: " + second.Error().Message()).c_str());
    // Compares the two written streams, not the input, which may lay out the same values
    // differently.
    if (writer.Write(second.Value()) != written) Broken("a second round trip changed the stream");
}

}  // namespace

void FuzzNrbf(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto document = nrbf::ReadDocument(bytes);
    if (document.Ok()) {
        // The volatile store gives the walk a visible result, so the compiler cannot discard it as
        // unused.
        volatile std::size_t seen = Walk(document.Value());
        (void)seen;
    } else if (document.Error().offset > size) {
        // An offset equal to size passes, since a cut stream can fail exactly at its end.
        Broken("error offset past the end of the stream");
    }
    const nrbf::Reader reader;
    RoundTrip<GameData>(bytes, reader);
    RoundTrip<ValueKinds>(bytes, reader);
    // Tight limits take the refusal paths that real saves never reach.
    const nrbf::Reader tight(nrbf::ReadLimits{3, 2, 256});
    RoundTrip<GameData>(bytes, tight);
    RoundTrip<ValueKinds>(bytes, tight);
}

}  // namespace nrbf_test
