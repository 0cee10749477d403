// farm-save: looks inside a save file, for players and support.
//   farm-save dump FILE    the whole stream as JSON, read without our schema, so any stream prints
//   farm-save check FILE   exit 0 when the game would load it, 1 with the reason and offset if not

#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/AtomicFile.h"
#include "platform/nrbf/NrbfDocument.h"
#include "platform/nrbf/NrbfReader.h"
#include "state/GameData.h"

namespace {

using Json = nlohmann::ordered_json;  // members in stream order, not sorted

constexpr const char* kUsage =
    "usage: farm-save dump FILE | check FILE | --help\n"
    "Looks inside a save file (MS-NRBF, e.g. playerDatav0_2.dat).\n"
    "  dump FILE   print the stream as JSON: every object with its class (\"$class\") and members\n"
    "              in stream order, arrays as lists, rectangular arrays as rows. An object used\n"
    "              more than once carries \"$id\" and later appears as {\"$ref\": id}; objects nested\n"
    "              too deeply for one tree are listed under \"deep\". Works for any MS-NRBF stream.\n"
    "  check FILE  exit 0 if the game can load the file (a GameData with vehicle and trailer\n"
    "              records), otherwise print the reason with its byte offset and exit 1.\n"
    "Exit codes: 0 done, 1 unreadable or damaged file, 2 bad arguments.\n";

// ---- dump: a Document as JSON --------------------------------------------------------------------

// Deeper than this, objects are printed at the top level instead, so a long chain of references
// in a hostile file cannot exhaust the stack.
constexpr int kMaxTreeDepth = 48;

// Encodes one code point in one to four bytes: the lead byte tells the length and each following
// byte carries six bits. U+20AC takes the third branch: 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C give
// E2 82 AC.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Shortest text that reads back as the same float, so 0.1f prints as 0.1, not 0.10000000149.
Json FloatJson(double value, bool single) {
    // JSON has no numbers for these, so they are written as strings.
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    if (!single) return value;
    char text[32];
    // The float overload is what finds the short text; given the double, it would spell out the
    // digits that widening added. 32 characters are ample for the shortest form of a float, so the
    // error code is not looked at.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr;
    return std::stod(std::string(text, end));
}

// Prints the object graph as a tree: an object is written out where it is first met and is only a
// "$ref" after that. The printer keeps a reference to the document, which must outlive it, and
// serves for one Print, because the set of printed ids is not cleared.
class DocumentPrinter {
public:
    explicit DocumentPrinter(const nrbf::Document& document) : _doc(document) { CountUses(); }

    Json Print() {
        Json out;
        Json libraries = Json::object();
        for (const nrbf::ClassInfo& info : _doc.Classes()) {
            // Classes of the same library write the same key, so each library is listed once.
            if (info.libraryId != 0)
                libraries[std::to_string(info.libraryId)] = std::string(_doc.LibraryName(info.libraryId));
        }
        out["libraries"] = std::move(libraries);
        // Must come before the loop below, because walking from the root is what fills the queue
        // of deferred objects.
        out["root"] = Reference(_doc.RootId(), 0);
        Json deep = Json::object();
        // Printing a deferred object may defer more, so the loop runs until the queue is empty. It
        // ends because an id is marked as printed before it is queued and so enters once. Each
        // starts again at depth 0: in a plain chain of 100 objects the root's tree holds 49, the
        // first entry here 49 and the second the last 2.
        while (!_deferred.empty()) {
            const std::int32_t id = _deferred.front();
            _deferred.pop_front();
            deep[std::to_string(id)] = Object(*_doc.Find(id), 0);
        }
        if (!deep.empty()) out["deep"] = std::move(deep);
        return out;
    }

private:
    // Runs before printing because an object's first appearance already has to say, through "$id",
    // whether it is used more than once.
    void CountUses() {
        auto count = [this](std::span<const nrbf::Value> values) {
            for (const nrbf::Value& v : values)
                if (const auto* ref = std::get_if<nrbf::ObjectRef>(&v)) ++_uses[ref->id];
        };
        for (const nrbf::Object& object : _doc.Objects()) {
            if (const auto* c = std::get_if<nrbf::ClassObject>(&object.body)) count(_doc.Members(*c));
            if (const auto* a = std::get_if<nrbf::ArrayObject>(&object.body)) count(_doc.Elements(*a));
        }
    }

    // Gives what stands at the place of a reference. Strings are repeated in full wherever they
    // occur, so they never get an id; a reference to an absent object is marked as missing instead
    // of stopping the dump.
    Json Reference(std::int32_t id, int depth) {
        const nrbf::Object* object = _doc.Find(id);
        if (!object) return Json{{"$ref", id}, {"$missing", true}};
        if (const auto* s = std::get_if<nrbf::StringObject>(&object->body)) return s->value;
        if (_printed.contains(id)) return Json{{"$ref", id}};
        // Marked before its members are visited: in a cycle A to B to A, the second meeting with A
        // then finds the mark and ends as a "$ref" instead of recursing forever.
        _printed.insert(id);
        // Depth 48 is still written in place and 49 is deferred. The id is already marked, so
        // later references to it do not queue it again.
        if (depth > kMaxTreeDepth) {
            _deferred.push_back(id);
            return Json{{"$ref", id}};
        }
        return Object(*object, depth);
    }

    Json Object(const nrbf::Object& object, int depth) {
        Json out = Json::object();
        if (_uses[object.id] > 1) out["$id"] = object.id;
        if (const auto* c = std::get_if<nrbf::ClassObject>(&object.body)) {
            const nrbf::ClassInfo& info = _doc.Class(*c);
            out["$class"] = info.name;
            const auto members = _doc.Members(*c);
            // Stops at the shorter of the two lists, so a value without a name or a name without a
            // value is never read past its end.
            for (std::size_t i = 0; i < members.size() && i < info.memberNames.size(); ++i)
                out[info.memberNames[i]] = Value(members[i], depth + 1);
            return out;
        }
        if (const auto* a = std::get_if<nrbf::ArrayObject>(&object.body)) {
            Json items = Array(*a, depth + 1);
            // A bare list has no room for extra keys, so it is used only when there is neither an
            // "$id" nor lower bounds to tell; otherwise the list moves under "$items".
            if (out.empty() && a->lowerBounds.empty()) return items;
            if (!a->lowerBounds.empty()) out["$lowerBounds"] = a->lowerBounds;
            out["$items"] = std::move(items);
            return out;
        }
        return std::get<nrbf::StringObject>(object.body).value;
    }

    // Rank 1 as a list, rank 2 as a list of rows, and so on (the stream is row-major).
    Json Array(const nrbf::ArrayObject& array, int depth) {
        const auto elements = _doc.Elements(array);
        // Shared by all levels of the recursion, so the elements are used up in stream order.
        // Lengths {2, 3} turn six elements into two rows, e0 to e2 and e3 to e5.
        std::size_t next = 0;
        // A lambda cannot name itself, so it receives itself as `self` to recurse into the next
        // rank.
        auto build = [&](auto& self, std::size_t rank) -> Json {
            Json level = Json::array();
            const std::int32_t length = rank < array.lengths.size() ? array.lengths[rank] : 0;
            // Also ends when the elements run out, so a declared length larger than the data
            // neither reads past the end nor keeps looping.
            for (std::int32_t i = 0; i < length && next < elements.size(); ++i) {
                if (rank + 1 < array.lengths.size()) {
                    level.push_back(self(self, rank + 1));
                } else {
                    level.push_back(Value(elements[next++], depth));
                }
            }
            return level;
        };
        if (array.lengths.empty()) return Json::array();
        return build(build, 0);
    }

    // The branch is chosen at compile time for each type in the variant. A new type without a
    // branch of its own falls to the last one and must convert to JSON by itself.
    Json Value(const nrbf::Value& value, int depth) {
        return std::visit(
            [&](const auto& v) -> Json {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, nrbf::Null>) {
                    return nullptr;
                } else if constexpr (std::is_same_v<V, nrbf::ObjectRef>) {
                    return Reference(v.id, depth);
                } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                    return FloatJson(v, std::is_same_v<V, float>);
                } else if constexpr (std::is_same_v<V, nrbf::Char>) {
                    return Utf8(v.code);
                } else if constexpr (std::is_same_v<V, nrbf::Decimal>) {
                    // This and the next two kinds become one-key objects, so a reader can tell
                    // them from ordinary strings and numbers. The date's raw value and the ticks
                    // are passed on unconverted.
                    return Json{{"$decimal", std::string(_doc.Text(v))}};
                } else if constexpr (std::is_same_v<V, nrbf::DateTime>) {
                    return Json{{"$dateTime", v.raw}};
                } else if constexpr (std::is_same_v<V, nrbf::TimeSpan>) {
                    return Json{{"$timeSpan", v.ticks}};
                } else {
                    return v;  // bool and the integers
                }
            },
            value);
    }

    const nrbf::Document& _doc;
    // References to each id from members and elements; looking up an id that was never counted
    // adds it with 0.
    std::unordered_map<std::int32_t, int> _uses;
    std::set<std::int32_t> _printed;
    // Ids met too deep in the tree, all of them already in `_printed`, waiting for Print to write
    // them under "deep".
    std::deque<std::int32_t> _deferred;
};

// ---- commands ------------------------------------------------------------------------------------

bool ReadFile(const std::string& path, std::string& bytes) {
    std::string error;
    if (farm::files::ReadAll(path, bytes, &error)) return true;
    std::fprintf(stderr, "farm-save: %s: %s\n", path.c_str(), error.c_str());
    return false;
}

// A view, not a copy: the string must stay alive and unchanged while the span is in use.
std::span<const std::uint8_t> Bytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

int Dump(const std::string& path) {
    std::string bytes;
    if (!ReadFile(path, bytes)) return 1;
    const nrbf::ReadResult<nrbf::Document> document = nrbf::ReadDocument(Bytes(bytes));
    if (!document) {
        std::fprintf(stderr, "farm-save: %s is not a readable stream: %s\n", path.c_str(),
                     document.Error().Message().c_str());
        return 1;
    }
    const Json json = DocumentPrinter(document.Value()).Print();
    // Strings from a foreign file may not be valid UTF-8; print them rather than fail.
    std::printf("%s\n", json.dump(2, ' ', false, Json::error_handler_t::replace).c_str());
    return 0;
}

// Both kinds of refusal in Check end here, so they share one wording and exit status 1.
int Damaged(const std::string& path, std::size_t offset, const std::string& reason) {
    std::fprintf(stderr, "farm-save: %s is damaged: offset %zu: %s\n", path.c_str(), offset, reason.c_str());
    return 1;
}

int Check(const std::string& path) {
    std::string bytes;
    if (!ReadFile(path, bytes)) return 1;
    const nrbf::ReadResult<farm::GameData> read = nrbf::Reader().Read<farm::GameData>(Bytes(bytes));
    if (!read) return Damaged(path, read.Error().offset, read.Error().reason);
    // The game refuses a save without these records, so the tool does too.
    const farm::GameData& data = read.Value();
    // A second reading, without the schema, supplies the root object's offset, which both refusals
    // below give as the place of the damage.
    const std::size_t root = nrbf::ReadDocument(Bytes(bytes)).Value().Root().offset;
    if (!data.cars) return Damaged(path, root, "GameData holds no vehicle records (cars is null)");
    if (!data.trailers) return Damaged(path, root, "GameData holds no trailer records (trailers is null)");
    // Missing fields do not make the save bad, unlike the two records above, and are counted as 0.
    std::printf("%s: sound save: %zu vehicles, %zu trailers, %zu fields, highest level %d\n", path.c_str(),
                data.cars->size(), data.trailers->size(), data.fields ? data.fields->size() : 0,
                data.highestLevel);
    return 0;
}

// Status 2 keeps wrong usage apart from a bad file, which gives 1.
int Refuse(const std::string& reason) {
    std::fprintf(stderr, "farm-save: %s (see farm-save --help)\n", reason.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only as the sole argument; in "dump --help" the second word is taken as
    // the file name.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.empty()) return Refuse("no command given");
    const std::string& command = args[0];
    // Tested before the number of arguments, so a mistyped command is named as such even when the
    // file is missing too.
    if (command != "dump" && command != "check") return Refuse("unknown command '" + command + "'");
    if (args.size() != 2) return Refuse(command + " takes exactly one FILE");
    return command == "dump" ? Dump(args[1]) : Check(args[1]);
}
