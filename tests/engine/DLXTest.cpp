#include "engine/DLX.h"

#include <gtest/gtest.h>

#include <random>

#include "oracle/engine/DLX.h"

namespace {

using Rows = std::vector<Matrix::Row>;

// The game's flat-array solver and the reference must behave the same on
// every case, so each case runs on both.
template <class Solver>
class DLXTest : public ::testing::Test {};
using Solvers = ::testing::Types<DLX, oracle::DLX>;
TYPED_TEST_SUITE(DLXTest, Solvers);

Rows AnswerRows(const Matrix& m) { return m.toArray(); }

TYPED_TEST(DLXTest, SmallInputs) {
    struct Case {
        const char* what;
        Rows input;
        int limit;
        std::vector<Rows> answers;
    };
    const Rows twoAnswers{{1, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    // Columns 1 and 2 tie at the smallest size; covering column 1 first puts
    // its row first in each answer and finds {R3, R4} second.
    const Rows tie{{1, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 1}};
    const Case cases[] = {
        {"1x1 holding 1", {{1}}, 2, {{{1}}}},
        {"1x1 holding 0", {{0}}, 2, {}},
        {"identity", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 2, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"identity, limit 1", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 1, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        {"two answers, smallest column first",
         twoAnswers,
         2,
         {{{0, 0, 1}, {1, 1, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}},
        {"two answers, limit 1", twoAnswers, 1, {{{0, 0, 1}, {1, 1, 0}}}},
        {"leftmost on a tie", tie, 2, {{{1, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 1}}}},
        {"no cover", {{1, 1, 0}, {0, 1, 1}}, 2, {}},
        {"a row without a 1 adds nothing", {{0, 0}, {1, 1}}, 2, {{{1, 1}}}},
    };
    for (const Case& c : cases) {
        TypeParam dlx{Matrix(c.input)};
        dlx.solve(c.limit);
        std::vector<Rows> got;
        for (const Matrix& m : dlx.getAns()) got.push_back(AnswerRows(m));
        EXPECT_EQ(got, c.answers) << c.what;
        EXPECT_EQ(dlx.maxAnsNumber, c.limit) << c.what;
    }
}

TYPED_TEST(DLXTest, SolveTwiceGivesTheSameAnswersAndKeepsTheLimit) {
    TypeParam dlx{Matrix(Rows{{1, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}})};
    EXPECT_EQ(dlx.maxAnsNumber, 2);
    dlx.solve(1);
    dlx.solve();  // limit stays 1
    ASSERT_EQ(dlx.getAns().size(), 1u);
    dlx.solve(5);
    const auto first = dlx.getAns();
    dlx.solve();
    EXPECT_EQ(dlx.getAns(), first);
    EXPECT_EQ(first.size(), 2u);
}

TYPED_TEST(DLXTest, AnswersAreCopiesOfTheInputRows) {
    Matrix input(Rows{{1, 0}, {0, 1}});
    TypeParam dlx{input};
    dlx.solve();
    ASSERT_EQ(dlx.getAns().size(), 1u);
    dlx.sparseMatrix.set(0, 0, 7);
    EXPECT_EQ(dlx.getAns()[0].get(0, 0), 1);
}

// Every answer and its order agree between the two solvers on random
// matrices dense enough to have several covers.
TEST(DLXAgreementTest, FlatArraysMatchTheReferenceOnRandomMatrices) {
    std::mt19937 rng(12345);
    int withAnswers = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int rows = 4 + static_cast<int>(rng() % 14), cols = 2 + static_cast<int>(rng() % 7);
        Rows input(static_cast<std::size_t>(rows), Matrix::Row(static_cast<std::size_t>(cols)));
        for (auto& row : input)
            for (int& v : row) v = (rng() % 3 == 0) ? 1 : 0;
        const int limit = 1 + static_cast<int>(rng() % 6);
        DLX fast{Matrix(input)};
        oracle::DLX reference{Matrix(input)};
        fast.solve(limit);
        reference.solve(limit);
        ASSERT_EQ(fast.getAns(), reference.getAns()) << "trial " << trial;
        withAnswers += !fast.getAns().empty();
    }
    EXPECT_GT(withAnswers, 50);  // the trials are not all trivial
}

}  // namespace
