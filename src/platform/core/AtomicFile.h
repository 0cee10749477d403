#pragma once
// Plain files that survive a crash half-way through a write.

#include <string>
#include <string_view>

namespace farm::files {

/// Writes PATH.tmp, flushes it to disk, renames it over PATH and syncs the folder, so PATH holds
/// either the old or the new content. Creates missing parent folders.
bool WriteAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

/// For tests of a crash mid-save: called with PATH once its temporary is written and flushed,
/// just before the temporary replaces it. nullptr (the default) calls nothing.
void SetBeforeReplaceHook(void (*hook)(const std::string& path));

bool ReadAll(const std::string& path, std::string& bytes, std::string* error = nullptr);
bool Exists(const std::string& path);
bool IsPlainFile(const std::string& path);
/// False, with ERROR naming PATH, when something other than a plain file stands there (a FIFO, a
/// device, a folder), which a read would block on for ever; true when PATH is missing or plain.
bool AbsentOrPlain(const std::string& path, std::string* error = nullptr);
/// Deletes a file; false when it could not be deleted (a missing file is not deleted).
bool Remove(const std::string& path);

/// Renames a file that can't be read to PATH.TAG-YYYYMMDD-HHMMSS (with a counter when taken) so
/// it is kept for the player and support. Returns the new path, or empty on failure.
std::string MoveAside(const std::string& path, std::string_view tag = "damaged");

/// Writes BYTES (PATH's content as read) beside it under the name MoveAside would give, for a file
/// that is partly sound and stays in use. Returns the copy's path, or empty on failure.
std::string CopyAside(const std::string& path, std::string_view bytes, std::string_view tag = "damaged");

}  // namespace farm::files
