#pragma once

// The format stores strings and chars as UTF-8; .NET never writes invalid sequences, so the reader
// refuses them and the writer repairs them the way .NET decodes them (U+FFFD).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nrbf::detail {

bool IsValidUtf8(std::span<const std::uint8_t> bytes);

/// Length of the sequence a lead byte starts, 0 if it cannot start one.
std::size_t Utf8SequenceLength(std::uint8_t lead);

/// The code point of exactly one well-formed sequence, nothing otherwise.
std::optional<char32_t> DecodeUtf8(std::span<const std::uint8_t> sequence);

/// Text with every ill-formed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

}  // namespace nrbf::detail
