#pragma once
// How deep JSON text nests, found without parsing it: readers that recurse (copying a parsed
// value, the glTF library) overflow the stack on text nested thousands deep, so such text is
// refused before one of them sees it.

#include <string_view>

namespace farm {

/// True when arrays and objects in TEXT nest more than LIMIT deep (`[[1]]` nests 2 deep).
/// Brackets inside strings don't count; malformed text is left to the parser.
bool NestsDeeperThan(std::string_view text, int limit);

}  // namespace farm
