#pragma once
// The garages' shared walk over the player's vehicle or trailer records: which one is current, and
// making one current.

#include <vector>

namespace farm {

/// The index of the current record; with none marked, the first becomes current. 0 for an empty list.
template <class Record>
int FindCurrentRecord(std::vector<Record>& records) {
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].current) return static_cast<int>(i);
    if (!records.empty()) records[0].current = true;
    return 0;
}

/// Marks record n current and every other not; false (nothing changed) when n is out of range.
template <class Record>
bool MarkCurrentRecord(std::vector<Record>& records, int n) {
    if (n < 0 || n >= static_cast<int>(records.size())) return false;
    for (size_t i = 0; i < records.size(); ++i) records[i].current = static_cast<int>(i) == n;
    return true;
}

/// Record n, or null when n is out of range.
template <class Record>
Record* RecordAt(std::vector<Record>& records, int n) {
    return n >= 0 && n < static_cast<int>(records.size()) ? &records[static_cast<size_t>(n)] : nullptr;
}

}  // namespace farm
