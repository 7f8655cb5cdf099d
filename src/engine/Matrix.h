#pragma once
// A rectangular matrix of integers stored as rows: the exchange type of the
// exact-cover solver and the generator.

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Grid.h"

class Matrix {
public:
    using Row = std::vector<int>;

    Matrix() = default;
    // `row` rows, none allocated yet (each is set later with set(row, array)).
    explicit Matrix(int row);
    // `row` rows of `col` zeros.
    Matrix(int row, int col);
    // Deep copy: every new row has the length of the first source row.
    explicit Matrix(const std::vector<Row>& array);

    Row& get(int row) { return array[static_cast<std::size_t>(row)]; }
    const Row& get(int row) const { return array[static_cast<std::size_t>(row)]; }
    int get(int row, int col) const { return get(row)[static_cast<std::size_t>(col)]; }
    void set(int row, const Row& values) { get(row) = values; }
    void set(int row, int col, int value) { get(row)[static_cast<std::size_t>(col)] = value; }
    void put(int row, int col, int value) { set(row, col, value); }
    std::vector<Row>& toArray() { return array; }
    const std::vector<Row>& toArray() const { return array; }

    // Debug aid: every value followed by the separator, one line per value,
    // an empty line after each row.
    void print(const std::string& seprator = " ") const;
    void print(const std::string& seprator, std::ostream& out) const;

    // 9x9 conversions for the game, which works on Grid. Cells a Matrix does
    // not have read as 0.
    static Matrix FromGrid(const Grid& grid);
    Grid toGrid() const;

    friend bool operator==(const Matrix& a, const Matrix& b) { return a.array == b.array; }

    int length = 0;
    std::vector<Row> array;
};
