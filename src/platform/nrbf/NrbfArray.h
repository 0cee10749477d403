#pragma once

// C++ stand-ins for .NET arrays, so a member's type says which .NET type it is:
// std::vector<T> is a List<T>, nrbf::Array<T> is a T[], nrbf::Array2D<T> is a T[,].

#include <cassert>
#include <cstddef>
#include <vector>

namespace nrbf {

/// A .NET single-dimensional array, T[]. Everything std::vector offers.
template <class T>
class Array : public std::vector<T> {
public:
    using std::vector<T>::vector;
    Array() = default;
    explicit Array(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

/// A .NET rectangular array, T[rows, columns], stored row by row as .NET lays it out.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(std::size_t rows, std::size_t columns) : rows_(rows), columns_(columns), items_(rows * columns) {}

    std::size_t Rows() const { return rows_; }
    std::size_t Columns() const { return columns_; }

    T& operator()(std::size_t row, std::size_t column) {
        assert(row < rows_ && column < columns_);
        return items_[row * columns_ + column];
    }
    const T& operator()(std::size_t row, std::size_t column) const {
        assert(row < rows_ && column < columns_);
        return items_[row * columns_ + column];
    }

    /// Row-major: element (r, c) is at r * Columns() + c.
    const std::vector<T>& Items() const { return items_; }

    bool operator==(const Array2D&) const = default;

private:
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::vector<T> items_;
};

}  // namespace nrbf
