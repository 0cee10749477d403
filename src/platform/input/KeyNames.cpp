/*
 * Maps key names to dense integer indices and back through one constant table, where a name's
 * position is its index. The lookup from a name is a linear scan that folds the caller's
 * upper-case ASCII letters, and the way back is a range-checked array read. There is no other
 * state, so the table's order alone decides the numbering.
 */
#include "platform/input/KeyNames.h"

#include <iterator>

namespace farm {
namespace {

// Order is the index: "a" is 0, "0" is 26, "f1" is 36 and "space" is 51. Moving or inserting an
// entry renumbers those after it. Entries must stay lower case, since only the caller's side of
// the comparison is folded.
constexpr std::string_view kNames[] = {"a",           "b",         "c",          "d",
                                       "e",           "f",         "g",          "h",
                                       "i",           "j",         "k",          "l",
                                       "m",           "n",         "o",          "p",
                                       "q",           "r",         "s",          "t",
                                       "u",           "v",         "w",          "x",
                                       "y",           "z",         "0",          "1",
                                       "2",           "3",         "4",          "5",
                                       "6",           "7",         "8",          "9",
                                       "f1",          "f2",        "f3",         "f4",
                                       "f5",          "f6",        "f7",         "f8",
                                       "f9",          "f10",       "f11",        "f12",
                                       "f13",         "f14",       "f15",        "space",
                                       "return",      "enter",     "escape",     "backspace",
                                       "tab",         "delete",    "insert",     "home",
                                       "end",         "page up",   "page down",  "up",
                                       "down",        "left",      "right",      "left shift",
                                       "right shift", "left ctrl", "right ctrl", "left alt",
                                       "right alt",   "left cmd",  "right cmd",  "caps lock",
                                       "-",           "=",         "[",          "]",
                                       ";",           "'",         ",",          ".",
                                       "/",           "\\",        "`",          "[0]",
                                       "[1]",         "[2]",       "[3]",        "[4]",
                                       "[5]",         "[6]",       "[7]",        "[8]",
                                       "[9]",         "[+]",       "[-]",        "[*]",
                                       "[/]",         "[.]",       "pause",      "print screen",
                                       "scroll lock", "numlock",   "menu",       "help",
                                       "clear",       "sysreq"};
static_assert(std::size(kNames) == kKeyCount);

// Folds a only, so b has to be lower case already: "F9" matches "f9", but with the arguments
// swapped it would not.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// "Left Shift" gives 67. An empty name ends at -1, as its length matches no entry.
int KeyIndex(std::string_view name) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<int>(i);
    return -1;
}

// An index outside the table gives an empty view, so the -1 of a failed KeyIndex can be passed
// straight in.
std::string_view KeyName(int index) {
    return index >= 0 && index < kKeyCount ? kNames[static_cast<size_t>(index)] : std::string_view{};
}

}  // namespace farm
