/*
 * Makes puzzles from a random full grid and converts between grids and exact-cover rows. Begin
 * must come first: it completes the grid, stores it in solution_ and resets the draw state, after
 * which Step shuffles the cells, takes the first ones as givens and puts the draw through ever
 * costlier tests, ending with the solver. A draw with a second solution teaches a set of cells of
 * which a later draw must contain at least one, so the list of such sets grows while the same full
 * grid is in use. The order in which random numbers are taken is part of the result, because a
 * seed has to reproduce its puzzle.
 */
#include "engine/SudokuCore.h"

namespace {

constexpr int kColumns = 324;

// Inclusive limits on the blanks in a single row, column or zone; the same pair serves all three.
struct BlankBounds {
    int fewest;
    int most;
};

constexpr BlankBounds BoundsOf(int level) {
    switch (level) {
        case 1: return {3, 7};
        case 2: return {4, 8};
        case 3: return {4, 9};
        case 4: return {5, 9};
        // Any other level gets 0..9, which every unit meets, so the bounds reject nothing.
        default: return {0, 9};
    }
}

// The four 1-based columns of candidate id = cell * 9 + (digit - 1), ascending.
struct CandidateColumns {
    // Id 0 gives columns 1, 82, 163, 244 and id 728 gives 81, 162, 243, 324: one column from each
    // group of 81.
    std::array<std::array<int, 4>, 729> cols{};
    constexpr CandidateColumns() {
        for (int id = 0; id < 729; ++id) {
            const int cell = id / 9, d = id % 9, r = cell / 9, c = cell % 9;
            const int z = 3 * (r / 3) + c / 3;
            cols[static_cast<std::size_t>(id)] = {1 + cell, 1 + 81 + r * 9 + d, 1 + 162 + c * 9 + d,
                                                  1 + 243 + z * 9 + d};
        }
    }
};
constexpr CandidateColumns kCandidate{};

// The span points into the constant table, so it stays valid for the whole run.
std::span<const int> ColumnsOf(int id) { return kCandidate.cols[static_cast<std::size_t>(id)]; }

bool IsDigit(int v) { return v >= 1 && v <= 9; }

Grid GridOfIds(const int* ids, std::size_t count) {
    Grid g{};
    for (std::size_t i = 0; i < count; ++i) {
        // An id splits back as cell = id / 9 and digit = id % 9 + 1: id 100 is cell 11 with digit
        // 2. The order of the ids does not matter.
        const int cell = ids[i] / 9;
        g[cell / 9][cell % 9] = ids[i] % 9 + 1;
    }
    return g;
}

}  // namespace

SudokuCore::SudokuCore() {
    order_.reserve(729);
    drawOrder_.reserve(81);
}

SudokuCore::SudokuCore(std::uint64_t seed) : random_(seed) {
    order_.reserve(729);
    drawOrder_.reserve(81);
}

// Levels outside 1..4 become 2 before the clue count is looked up, so getClue's 0 is not reached
// from Begin.
int SudokuCore::normalizeLevel(int level) { return level >= 1 && level <= 4 ? level : 2; }

int SudokuCore::getClue(int level) {
    switch (level) {
        case 1: return Level1;
        case 2: return Level2;
        case 3: return Level3;
        case 4: return Level4;
        default: return 0;
    }
}

std::vector<Matrix> SudokuCore::init() { return init(2); }

std::vector<Matrix> SudokuCore::init(int level) {
    Begin(level);
    // Step gives false only when its budget runs out, so the loop ends with an accepted puzzle.
    while (!Step(kUnlimited)) {
    }
    return {puzzle, ans};
}

void SudokuCore::Begin(int level) {
    level_ = normalizeLevel(level);
    givens_ = getClue(level_);

    std::array<int, 9> firstRow{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The first row is shuffled before the candidate list; swapping the two shuffles would change
    // the puzzle a seed gives.
    Shuffle(firstRow);

    // The exact-cover rows of the first-row grid in their natural order
    // (9 given rows, then 9 per empty cell), shuffled: the solver tries them
    // in this order, so the first answer is a random completion.
    order_.clear();
    // Cells 0..8 get one candidate and the other 72 get nine, 9 + 648 = 657 ids in all, within the
    // 729 reserved.
    for (int c = 0; c < 9; ++c) order_.push_back(c * 9 + firstRow[static_cast<std::size_t>(c)] - 1);
    for (int cell = 9; cell < 81; ++cell)
        for (int d = 0; d < 9; ++d) order_.push_back(cell * 9 + d);
    Shuffle(order_);

    links_.reset(kColumns);
    for (int id : order_) links_.addRow(id, ColumnsOf(id));
    links_.search(1);  // only the first answer is used
    const auto first = links_.answer(0);
    solution_ = GridOfIds(first.data(), first.size());
    // The cells are kept in the order of the answer's rows, not sorted. The first shuffle of Step
    // starts from this order, so sorting them would change the draws of a seed.
    drawOrder_.clear();
    for (int id : first) drawOrder_.push_back(static_cast<std::uint32_t>(id / 9));

    // These sets were derived from the previous full grid and would reject good draws of the new
    // one.
    unavoidable_.clear();
    twoDigitSetsAdded_ = false;
    draws_ = 0;
    done_ = false;
}

bool SudokuCore::Step(long maxDraws) {
    if (done_) return true;
    // Locals: the shuffle's stores into the word list could alias the fields.
    const int givens = givens_, level = level_;
    for (long n = 0; n < maxDraws; ++n) {
        ++draws_;
        // Shuffles on from the previous permutation, and does so before any test. The tests below
        // can thus be reordered or extended without moving the random sequence, as long as they
        // reject only draws that would fail anyway.
        Shuffle(drawOrder_);
        if (!blanksWithinBounds(drawOrder_.data(), givens, level)) continue;
        // Put off until a draw passes the bounds. It takes no random numbers, so its timing has no
        // effect on the draws.
        if (!twoDigitSetsAdded_) {
            twoDigitSetsAdded_ = true;
            addTwoDigitSets(solution_);
        }
        const CellSet given = cellsOf(drawOrder_.data(), givens);
        bool missesOne = false;
        for (const CellSet& set : unavoidable_) {
            // A disjoint set lies wholly in the blanks, so its other filling fits the same givens
            // and a second solution is certain.
            if (disjoint(set, given)) {
                missesOne = true;
                break;
            }
        }
        if (missesOne) continue;
        Grid drawn{};
        for (int i = 0; i < givens; ++i) {
            const int cell = drawOrder_[static_cast<std::size_t>(i)];
            drawn[cell / 9][cell % 9] = solution_[cell / 9][cell % 9];
        }
        const solver::Result found = solver::Solve(drawn, 2);
        // The givens are copied from a full valid grid, so at least one solution exists and a
        // count below 2 means exactly one.
        if (found.count < 2) {
            puzzle = Matrix::FromGrid(drawn);
            ans = Matrix::FromGrid(solution_);
            done_ = true;
            return true;
        }
        learnUnavoidable(found);
    }
    // The budget is spent, but the order, the learned sets and the draw count stay, and the next
    // Step goes on from there.
    return false;
}

namespace {

// Givens per unit, nine 5-bit counters to a word (unit i at bits 5i..5i+4),
// so the 27 bounds checks are a few word operations.
constexpr int kField = 5;
// Copies v into nine 5-bit fields; v must be below 32 or it would spill into the next unit.
constexpr std::uint64_t Spread(std::uint64_t v) {
    std::uint64_t w = 0;
    for (int i = 0; i < 9; ++i) w |= v << (kField * i);
    return w;
}
constexpr std::uint64_t kHigh = Spread(16);

struct UnitIncrement {
    std::uint64_t row, col, zone;
};
struct UnitIncrements {
    std::array<UnitIncrement, 81> of{};
    constexpr UnitIncrements() {
        for (int cell = 0; cell < 81; ++cell) {
            const int r = cell / 9, c = cell % 9;
            of[static_cast<std::size_t>(cell)] = {std::uint64_t{1} << (kField * r), std::uint64_t{1} << (kField * c),
                                                  std::uint64_t{1} << (kField * (3 * (r / 3) + c / 3))};
        }
    }
};
constexpr UnitIncrements kUnit{};

}  // namespace

bool SudokuCore::blanksWithinBounds(const std::uint32_t* picked, int givens, int level) {
    std::uint64_t rows = 0, cols = 0, zones = 0;
    for (int i = 0; i < givens; ++i) {
        // One addition per word counts the cell in its row, column and zone. A field reaches 9 at
        // most, so nothing carries into its neighbour.
        const UnitIncrement& inc = kUnit.of[picked[i]];
        rows += inc.row;
        cols += inc.col;
        zones += inc.zone;
    }
    // Blanks = 9 - givens, so the bounds on blanks are bounds on givens.
    const BlankBounds b = BoundsOf(level);
    const auto minGivens = static_cast<std::uint64_t>(9 - b.most);
    const auto maxGivens = static_cast<std::uint64_t>(9 - b.fewest);
    // A counter reaches bit 4 after adding 16 - min exactly when it is >= min,
    // and after adding 15 - max exactly when it is > max.
    const std::uint64_t addMin = Spread(16 - minGivens), addMax = Spread(15 - maxGivens);
    // Level 2 allows 4..8 blanks, so 1..5 givens, with 15 and 10 added. One given makes 16 and
    // sets bit 4 while none makes 15; six givens make 16 in the second sum while five make 15. The
    // largest sum, 9 + 16 = 25, still fits the field.
    auto within = [&](std::uint64_t w) {
        return ((w + addMin) & kHigh) == kHigh && ((w + addMax) & kHigh) == 0;
    };
    return within(rows) && within(cols) && within(zones);
}

void SudokuCore::addTwoDigitSets(const Grid& solution) {
    std::array<std::array<int, 9>, 10> colOf{};  // colOf[d][r]: column of d in row r
    // Needs a complete valid grid, where a digit stands once in a row; colOf then has an entry for
    // every digit and row.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) colOf[static_cast<std::size_t>(solution[r][c])][static_cast<std::size_t>(r)] = c;

    std::vector<CellSet> found;
    std::array<int, 512> colsA{}, colsB{}, zonesA{}, zonesB{};
    std::vector<int> minimal;
    for (int a = 1; a <= 9; ++a) {
        for (int b = a + 1; b <= 9; ++b) {
            // Swapping a and b in a set of rows keeps every row valid; it keeps
            // the columns and zones valid when they hold both digits or neither.
            minimal.clear();
            // A bit of mask selects a row. The tables for a mask extend those of the mask without
            // its lowest bit, a smaller number already computed for this pair of digits, and entry
            // 0 stays 0. Rising order also brings a subset before the sets that contain it, as the
            // minimality test needs.
            for (int mask = 1; mask < 512; ++mask) {
                const int r = __builtin_ctz(static_cast<unsigned>(mask));
                const int rest = mask & (mask - 1);
                const int ca = colOf[static_cast<std::size_t>(a)][static_cast<std::size_t>(r)];
                const int cb = colOf[static_cast<std::size_t>(b)][static_cast<std::size_t>(r)];
                const auto m = static_cast<std::size_t>(mask), mr = static_cast<std::size_t>(rest);
                colsA[m] = colsA[mr] | (1 << ca);
                colsB[m] = colsB[mr] | (1 << cb);
                zonesA[m] = zonesA[mr] | (1 << getBlock(r, ca));
                zonesB[m] = zonesB[mr] | (1 << getBlock(r, cb));
                // The swap is valid when both digits use the same columns and the same zones. With
                // a in columns 2 and 5 and b in 5 and 2 the column masks are both 36, and the
                // zones are then compared the same way.
                if (colsA[m] != colsB[m] || zonesA[m] != zonesB[m]) continue;
                // A valid set that holds a smaller valid one is their disjoint
                // union: only the minimal ones filter anything.
                bool holdsOne = false;
                for (int k : minimal) {
                    if ((k & mask) == k) {
                        holdsOne = true;
                        break;
                    }
                }
                if (holdsOne) continue;
                minimal.push_back(mask);
            }
            // A selected row gives two cells, those of a and b. Mask 511, the whole grid, passes
            // the mask test, so a pair of digits yields at least one set.
            for (int mask : minimal) {
                CellSet set{};
                for (int r = 0; r < 9; ++r) {
                    if (!(mask & (1 << r))) continue;
                    for (int d : {a, b}) {
                        const int cell = r * 9 + colOf[static_cast<std::size_t>(d)][static_cast<std::size_t>(r)];
                        // Cells 0..63 go in the first word and 64..80 in the second: cell 70 is
                        // bit 6 of word 1.
                        set[static_cast<std::size_t>(cell >> 6)] |= std::uint64_t{1} << (cell & 63);
                    }
                }
                unavoidable_.push_back(set);
            }
        }
    }
}

SudokuCore::CellSet SudokuCore::cellsOf(const std::uint32_t* cells, int count) {
    CellSet set{};
    for (int i = 0; i < count; ++i) {
        const int cell = cells[i];
        set[static_cast<std::size_t>(cell >> 6)] |= std::uint64_t{1} << (cell & 63);
    }
    return set;
}

void SudokuCore::learnUnavoidable(const solver::Result& found) {
    // Both answers agree with every given; at least one differs from ours.
    for (int i = 0; i < found.count && i < solver::kKept; ++i) {
        const Grid& other = found.solution[static_cast<std::size_t>(i)];
        CellSet diff{};
        bool differs = false;
        for (int cell = 0; cell < 81; ++cell) {
            if (other[cell / 9][cell % 9] != solution_[cell / 9][cell % 9]) {
                diff[static_cast<std::size_t>(cell >> 6)] |= std::uint64_t{1} << (cell & 63);
                differs = true;
            }
        }
        if (differs) {
            unavoidable_.push_back(diff);
            return;
        }
    }
}

int SudokuCore::CountSolutions(const Grid& g, int limit) { return solver::Count(g, limit); }

std::vector<Matrix> SudokuCore::solve(const Matrix& p) {
    puzzle = p;
    const solver::Result found = solver::Solve(p.toGrid(), 2);
    std::vector<Matrix> solutions;
    // The limit of 2 equals the number of solutions the solver keeps, so the index stays inside
    // the array.
    for (int i = 0; i < found.count; ++i) solutions.push_back(Matrix::FromGrid(found.solution[static_cast<std::size_t>(i)]));
    ans = solutions.empty() ? Matrix(9, 9) : solutions.front();
    return solutions;
}

Matrix SudokuCore::createSparseMatrix(const Matrix& p) {
    const Grid g = p.toGrid();
    std::vector<Matrix::Row> rows;
    auto addCandidate = [&rows](int id) {
        Matrix::Row row(kColumns, 0);
        for (int col : ColumnsOf(id)) row[static_cast<std::size_t>(col - 1)] = 1;
        rows.push_back(std::move(row));
    };
    // Rows come out by cell, then by digit: a given adds one and an empty cell nine. With 30
    // givens that is 30 + 51 * 9 = 489 rows.
    for (int cell = 0; cell < 81; ++cell) {
        const int v = g[cell / 9][cell % 9];
        if (IsDigit(v)) {
            addCandidate(cell * 9 + v - 1);
        } else {
            for (int d = 0; d < 9; ++d) addCandidate(cell * 9 + d);
        }
    }
    Matrix m(static_cast<int>(rows.size()));
    m.array = std::move(rows);
    return m;
}

Matrix SudokuCore::coverMatrixToSudoku(const Matrix& coverMatrix) {
    Matrix g(9, 9);
    for (const Matrix::Row& row : coverMatrix.array) {
        int r = 0, c = 0, d = 0;
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (row[j] != 1) continue;
            const int col = static_cast<int>(j);
            // The row-digit and column-digit groups are enough to name the cell and digit; the
            // other two groups repeat the information. Ones at 0-based columns 100 and 205 give r
            // = 2, d = 2 and c = 4.
            if (col >= 81 && col <= 161) {
                r = (col - 81) / 9;
                d = (col - 81) % 9 + 1;
            } else if (col >= 162 && col <= 242) {
                c = (col - 162) / 9;
            }
        }
        g.set(r, c, d);
    }
    return g;
}

// The blank count goes first because it is cheap and spares a search when it fails.
bool SudokuCore::testPuzzle(const Matrix& p, int level) { return testBlankNumber(p, level) && testOnlyAns(p); }

bool SudokuCore::testBlankNumber(const Matrix& p, int level) {
    const BlankBounds b = BoundsOf(level);
    const Grid g = p.toGrid();
    auto outside = [&b](int blanks) { return blanks < b.fewest || blanks > b.most; };
    for (int r = 0; r < 9; ++r) {
        int blanks = 0;
        // Only the value 0 counts as blank here.
        for (int c = 0; c < 9; ++c) blanks += g[r][c] == 0;
        if (outside(blanks)) return false;
    }
    std::array<int, 9> colBlanks{}, zoneBlanks{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (g[r][c] == 0) {
                ++colBlanks[static_cast<std::size_t>(c)];
                ++zoneBlanks[static_cast<std::size_t>(getBlock(r, c))];
            }
    for (std::size_t i = 0; i < 9; ++i) {
        if (outside(colBlanks[i])) return false;
        if (outside(zoneBlanks[i])) return false;
    }
    return true;
}

// The search stops at the second solution, since a higher count would not change the answer.
bool SudokuCore::testOnlyAns(const Matrix& p) { return CountSolutions(p.toGrid(), 2) < 2; }
