#pragma once
// The open puzzle and everything the player has done to it: the givens, the
// entries, the pencil marks, the conflicts, the play time, the win, and the
// undo history as moves. The cells, the pad, the picker and the board only
// turn gestures into moves and draw what this holds; the save is written from
// its change notices. Nothing here knows of widgets, sound or the store.
//
// The rules it applies: a given never changes; a cell holds a digit or marks,
// never both; entering a digit takes that mark from every related cell, in the
// same move; a cell conflicts when a related cell holds its digit; the board
// is won when it is full and breaks no rule, which ends play (no move, undo or
// redo after it) and clears the history.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Grid.h"

namespace tess {

// The pencil marks of one cell: bit d-1 for digit d.
using Marks = std::uint16_t;
using BoardMarks = std::array<Marks, 81>;

constexpr Marks kAllMarks = 0x1FF;
constexpr Marks MarkOf(int digit) { return digit >= 1 && digit <= 9 ? Marks(1u << (digit - 1)) : Marks(0); }
constexpr bool HasMark(Marks marks, int digit) { return (marks & MarkOf(digit)) != 0; }

// The marks as nine 0/1 flags, element d-1 for digit d: the stored form and
// the pad's.
using TagFlags = std::array<int, 9>;
constexpr TagFlags ToFlags(Marks marks) {
    TagFlags f{};
    for (int d = 1; d <= 9; ++d) f[size_t(d - 1)] = HasMark(marks, d) ? 1 : 0;
    return f;
}

// One cell's part of a move: what it held before and after.
struct CellChange {
    int cell = 0;  // 9 * row + column
    int digitBefore = 0, digitAfter = 0;
    Marks marksBefore = 0, marksAfter = 0;
    bool DigitChanged() const { return digitBefore != digitAfter; }
    bool operator==(const CellChange&) const = default;
};

enum class MoveKind : std::uint8_t { Enter, Clear, ToggleMark, FillCandidates, Hint };

// One undo step: every cell it changed, in the order they changed.
struct Move {
    MoveKind kind = MoveKind::Enter;
    std::vector<CellChange> changes;
    bool operator==(const Move&) const = default;
};

// What a change notice tells: why, the move concerned (none for a load or a
// restart), the cells whose digit or marks changed, and whether this change
// won the game.
struct ModelChange {
    enum class Cause { Move, Undo, Redo, Load, Restart, History };
    Cause cause = Cause::Move;
    const Move* move = nullptr;
    std::vector<int> cells;
    bool won = false;

    // The changed cells and every cell related to one: all whose conflicts,
    // and so whatever shows them, the change can alter.
    std::bitset<81> Reach() const;
};

class GameModel {
public:
    // The longest time kept, in seconds (about 31 years).
    static constexpr int MaxSeconds = 999'999'999;
    // The saved history keeps at most this many moves and this many bytes;
    // the oldest moves go first.
    static constexpr std::size_t MaxSavedMoves = 500;
    static constexpr std::size_t MaxSavedBytes = 64 * 1024;

    GameModel();
    ~GameModel();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // A whole position: givens, the board (givens plus entries) and marks.
    // A given the board lost or changed is restored from the givens; marks of
    // a cell holding a digit are dropped; values outside 0..9 or 9 bits read
    // as empty. The history is cleared, the game is not won. Returns the
    // number of given cells repaired.
    int Load(const Grid& givens, const Grid& board, const BoardMarks& marks = {});

    // The player's moves. Each returns the move it made and recorded, or
    // nullptr when it changed nothing (or play has ended). A move that wins
    // is not recorded (the win clears the history) and is returned only
    // until the next change.
    const Move* Enter(int r, int c, int digit, MoveKind kind = MoveKind::Enter);
    // Enter as a gesture sees it: false when the digit now stands in conflict
    // (a digit already there, or a win, is no error).
    bool EnterFits(int r, int c, int digit, MoveKind kind = MoveKind::Enter) {
        return !Enter(r, c, digit, kind) || !IsConflict(r, c);
    }
    const Move* Clear(int r, int c);
    const Move* ToggleMark(int r, int c, int digit);
    const Move* FillCandidates();
    // The digits of the listed cells taken out, as one move (givens stay).
    const Move* ClearEntries(const std::vector<int>& cells);
    // Every entry and mark gone, the time back to 0, the history cleared.
    void Restart();

    // Undo and redo of whole moves; nullptr when there is none.
    const Move* Undo();
    const Move* Redo();
    // Ordinary undo steps until `count` moves are left to undo; the number undone.
    int UndoTo(std::size_t count);
    bool CanUndo() const { return !Held() && position_ > 0; }
    bool CanRedo() const { return !Held() && position_ < moves_.size(); }
    std::size_t UndoCount() const { return position_; }
    // The moves: [0, UndoCount()) can be undone, newest last; the rest redone, next first.
    const std::vector<Move>& Moves() const { return moves_; }
    std::size_t RedoCount() const { return moves_.size() - position_; }

    // Reading.
    const Grid& Givens() const { return givens_; }
    const Grid& Board() const { return board_; }  // givens plus entries
    const BoardMarks& AllMarks() const { return marks_; }
    int Digit(int r, int c) const { return board_[size_t(r)][size_t(c)]; }
    Marks MarksAt(int r, int c) const { return marks_[size_t(9 * r + c)]; }
    bool IsGiven(int r, int c) const { return givens_[size_t(r)][size_t(c)] != 0; }
    // A digit that a related cell holds too.
    bool IsConflict(int r, int c) const;
    // The digits no related cell holds (the cell's own does not count).
    Marks Candidates(int r, int c) const;
    bool Full() const;
    bool Won() const { return won_; }
    bool Loaded() const { return loaded_; }

    // Paused, play is held as it stands: no move, undo, redo or restart
    // changes the board and the time does not run, until play resumes.
    void SetPaused(bool paused) { paused_ = paused; }
    bool Paused() const { return paused_; }

    // The play time, in seconds (a double: summing 1/60 s frames in a float
    // drifts by a second within the first half minute).
    double Seconds() const { return seconds_; }
    int WholeSeconds() const;
    void SetSeconds(double seconds);
    // Adds play time; none while paused.
    void Tick(double dt);

    // The history in its saved form, versioned and bounded (MaxSavedMoves,
    // MaxSavedBytes); empty when there is nothing to undo or redo.
    std::string SaveHistory() const;
    // Takes a saved history for the position loaded now. A text that cannot
    // be read, or whose moves do not lead to and from this very position,
    // changes nothing and says why.
    bool RestoreHistory(std::string_view text, std::string* why = nullptr);

    // Change notices. A listener stays until its Subscription is destroyed;
    // a Subscription may outlive the model.
    using Listener = std::function<void(const ModelChange&)>;
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&&) noexcept;
        ~Subscription();
        void Reset();

    private:
        friend class GameModel;
        struct Registry;
        Subscription(std::weak_ptr<Registry> registry, int id) : registry_(std::move(registry)), id_(id) {}
        std::weak_ptr<Registry> registry_;
        int id_ = 0;
    };
    [[nodiscard]] Subscription Subscribe(Listener listener);

private:
    bool Ended() const { return won_ || !loaded_; }
    bool Held() const { return Ended() || paused_; }
    bool Editable(int r, int c) const;
    void Set(int cell, int digit, Marks marks);
    // Records and announces a move just made on the board.
    const Move* Commit(Move move);
    void Apply(const Move& move, bool forward, ModelChange::Cause cause);
    // The board is full and right: the game is won, the history cleared.
    bool CheckWin();
    void Notify(ModelChange change);

    Grid givens_{};
    Grid board_{};
    BoardMarks marks_{};
    bool won_ = false;
    bool loaded_ = false;
    bool paused_ = false;
    double seconds_ = 0;
    std::vector<Move> moves_;  // moves_[0, position_) undo, the rest redo (next first)
    std::size_t position_ = 0;
    Move winning_;  // the move that won, kept for the notice
    std::shared_ptr<Subscription::Registry> registry_;
};

}  // namespace tess
