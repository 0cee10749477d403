#pragma once

// What a read gives back: the value, or where and why the stream was refused.

#include <cassert>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace nrbf {

/// A refused stream: the byte offset the problem was found at and a plain-English reason.
struct ReadError {
    std::size_t offset = 0;
    std::string reason;

    /// "offset 1234: string length 99999 exceeds the 12 bytes left"
    std::string Message() const { return "offset " + std::to_string(offset) + ": " + reason; }
};

/// Either a value or a ReadError. Reading never throws; callers check Ok() first.
template <class T>
class ReadResult {
public:
    ReadResult(T value) : data_(std::move(value)) {}
    ReadResult(ReadError error) : data_(std::move(error)) {}

    bool Ok() const { return data_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    /// Only when Ok().
    const T& Value() const& {
        assert(Ok());
        return std::get<0>(data_);
    }
    T& Value() & {
        assert(Ok());
        return std::get<0>(data_);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<0>(std::move(data_));
    }

    /// Only when !Ok().
    const ReadError& Error() const {
        assert(!Ok());
        return std::get<1>(data_);
    }

private:
    std::variant<T, ReadError> data_;
};

}  // namespace nrbf
