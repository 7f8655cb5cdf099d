/*
 * Holds one puzzle position and turns player actions into recorded, reversible moves. An action
 * checks that the cell may be edited, writes the new cell values, and hands Commit a Move with the
 * before and after values; Commit tests for a win, stores the move and notifies listeners. Undo
 * and Redo replay stored moves through Apply, which shares the win test and the notice. moves_ and
 * position_ form one timeline: entries below position_ are undone from the end, those from
 * position_ on are redone in order. The text form of that timeline is accepted only if it replays
 * cleanly against the loaded position, so Load has to come before RestoreHistory.
 */
#include "model/GameModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/Rules.h"

namespace tess {

// Indices outside 0..80 are skipped, and the bitset merges cells reached more than once. Cell 40,
// for example, splits into row 4, column 4, and each related position is folded back to 9 * row +
// column.
std::bitset<81> ModelChange::Reach() const {
    std::bitset<81> reach;
    for (int cell : cells) {
        if (cell < 0 || cell >= 81) continue;
        reach.set(size_t(cell));
        for (const CellPos& p : Rules::RelatedCells(cell / 9, cell % 9)) reach.set(size_t(p.row * 9 + p.col));
    }
    return reach;
}

// The model holds the one lasting shared_ptr to this and subscriptions hold weak ones, so a
// subscription never keeps it alive. Ids start at 1, which leaves 0 for a Subscription that holds
// nothing, and they grow, so the map visits listeners in the order they subscribed.
struct GameModel::Subscription::Registry {
    int nextId = 1;
    std::map<int, Listener> listeners;
};

// The listener held so far is removed before the other's is taken over; without the Reset it would
// stay registered with nobody left to remove it. The self check keeps an assignment to itself from
// dropping its own listener.
GameModel::Subscription& GameModel::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        registry_ = std::move(other.registry_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

GameModel::Subscription::~Subscription() { Reset(); }

void GameModel::Subscription::Reset() {
    // The lock fails once the model is gone, and then there is nothing left to erase. This is what
    // lets a Subscription outlive the model, and a second Reset does nothing.
    if (auto r = registry_.lock()) r->listeners.erase(id_);
    registry_.reset();
    id_ = 0;
}

GameModel::GameModel() : registry_(std::make_shared<Subscription::Registry>()) {}
GameModel::~GameModel() = default;

GameModel::Subscription GameModel::Subscribe(Listener listener) {
    const int id = registry_->nextId++;
    registry_->listeners.emplace(id, std::move(listener));
    return Subscription(registry_, id);
}

void GameModel::Notify(ModelChange change) {
    // A listener may subscribe or unsubscribe others while it is told.
    std::vector<int> ids;
    // The ids are copied first because a listener may change the map during the loop. One added
    // meanwhile waits for the next notice, and one removed meanwhile is not found below and is
    // skipped.
    for (const auto& [id, fn] : registry_->listeners) ids.push_back(id);
    for (int id : ids)
        if (auto it = registry_->listeners.find(id); it != registry_->listeners.end()) {
            // Called through a copy: a listener that resets its own subscription erases the map
            // entry, which would otherwise destroy the function while it runs.
            Listener fn = it->second;
            fn(change);
        }
}

// ---- position ----------------------------------------------------------------

namespace {
int Digit09(int v) { return v >= 0 && v <= 9 ? v : 0; }
}  // namespace

// The play time and the paused state are left as they stand; a caller that wants another time sets
// it with SetSeconds.
int GameModel::Load(const Grid& givens, const Grid& board, const BoardMarks& marks) {
    int repaired = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int g = Digit09(givens[size_t(r)][size_t(c)]);
            int d = Digit09(board[size_t(r)][size_t(c)]);
            // The givens win over the board: a given 5 where the board has 0 or 7 becomes 5 and
            // counts as one repair. An entry on a cell without a given is kept as it is.
            if (g != 0 && d != g) {
                d = g;
                ++repaired;
            }
            givens_[size_t(r)][size_t(c)] = g;
            board_[size_t(r)][size_t(c)] = d;
            const Marks m = marks[size_t(9 * r + c)];
            // Marks with a bit above the ninth are dropped whole, not masked down to the valid
            // bits.
            marks_[size_t(9 * r + c)] = d == 0 && m <= kAllMarks ? m : Marks(0);
        }
    won_ = false;
    loaded_ = true;
    moves_.clear();
    position_ = 0;
    ModelChange change{ModelChange::Cause::Load, nullptr, {}, false};
    // All 81 cells are listed, changed or not, so that listeners refresh the whole board.
    for (int i = 0; i < 81; ++i) change.cells.push_back(i);
    Notify(std::move(change));
    return repaired;
}

// The range tests must come before IsGiven, which indexes the array unchecked. The moves rely on
// this too: they read the cell only after Editable has passed.
bool GameModel::Editable(int r, int c) const {
    return !Held() && r >= 0 && r < 9 && c >= 0 && c < 9 && !IsGiven(r, c);
}

// Writes without any check, record or notice. Callers validate the cell, note the old values
// first, and keep to a digit or marks, not both.
void GameModel::Set(int cell, int digit, Marks marks) {
    board_[size_t(cell / 9)][size_t(cell % 9)] = digit;
    marks_[size_t(cell)] = marks;
}

bool GameModel::IsConflict(int r, int c) const {
    const int d = Digit(r, c);
    if (d == 0) return false;
    for (const CellPos& p : Rules::RelatedCells(r, c))
        if (Digit(p.row, p.col) == d) return true;
    return false;
}

Marks GameModel::Candidates(int r, int c) const {
    // Flag d-1 stands for digit d, which matches the mark bits: candidates 1 and 4 give binary
    // 1001, that is 9.
    const auto flags = Rules::Candidates(board_, r, c);
    Marks m = 0;
    for (int d = 1; d <= 9; ++d)
        if (flags[size_t(d - 1)]) m |= MarkOf(d);
    return m;
}

bool GameModel::Full() const {
    for (const auto& row : board_)
        for (int v : row)
            if (v == 0) return false;
    return true;
}

// ---- moves -------------------------------------------------------------------

const Move* GameModel::Enter(int r, int c, int digit, MoveKind kind) {
    if (digit == 0) return Clear(r, c);
    if (!Editable(r, c) || digit < 1 || digit > 9) return nullptr;
    const int cell = 9 * r + c;
    // Entering the digit already there makes no move, so it adds no empty undo step and keeps the
    // redo branch.
    if (Digit(r, c) == digit) return nullptr;
    // The old digit and marks are read here, before Set overwrites them; undo has no other source
    // for them.
    Move move{kind, {{cell, Digit(r, c), digit, MarksAt(r, c), 0}}};
    Set(cell, digit, 0);
    // The winning digit ends play: no mark is taken from around it.
    if (Full() && Rules::IsSolved(board_)) return Commit(std::move(move));
    // The mark of this digit goes from every related cell, in the same move.
    for (const CellPos& p : Rules::RelatedCells(r, c)) {
        const int other = 9 * p.row + p.col;
        const Marks m = marks_[size_t(other)];
        if (!HasMark(m, digit)) continue;
        const Marks after = Marks(m & ~MarkOf(digit));
        // Both digits are 0 because a cell that has marks holds no digit. With digit 4 and marks
        // 1001 binary (1 and 4), the mask clears bit 3 and leaves 0001.
        move.changes.push_back({other, 0, 0, m, after});
        marks_[size_t(other)] = after;
    }
    return Commit(std::move(move));
}

const Move* GameModel::Clear(int r, int c) {
    if (!Editable(r, c)) return nullptr;
    const int cell = 9 * r + c;
    // A cell with marks but no digit still counts as something to clear; only a wholly empty one
    // makes no move.
    if (Digit(r, c) == 0 && MarksAt(r, c) == 0) return nullptr;
    Move move{MoveKind::Clear, {{cell, Digit(r, c), 0, MarksAt(r, c), 0}}};
    Set(cell, 0, 0);
    return Commit(std::move(move));
}

const Move* GameModel::ToggleMark(int r, int c, int digit) {
    if (!Editable(r, c) || digit < 1 || digit > 9) return nullptr;
    const int cell = 9 * r + c;
    // A mark on a cell holding a digit takes the digit out.
    const Marks before = MarksAt(r, c);
    // On an empty cell the XOR flips one bit: marks {1, 3} are 5, and toggling 3 (bit value 4)
    // gives 1, so only 1 is left. On a cell with a digit the result is this single mark.
    const Marks after = Digit(r, c) != 0 ? MarkOf(digit) : Marks(before ^ MarkOf(digit));
    Move move{MoveKind::ToggleMark, {{cell, Digit(r, c), 0, before, after}}};
    Set(cell, 0, after);
    return Commit(std::move(move));
}

const Move* GameModel::FillCandidates() {
    if (Held()) return nullptr;
    Move move{MoveKind::FillCandidates, {}};
    // Candidates of the board as it was: filling one cell changes no other's.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            if (Digit(r, c) != 0) continue;
            const Marks want = Candidates(r, c);
            // Cells whose marks are right already stay out of the move, so a second fill in a row
            // finds nothing and returns nullptr. Marks that differ are replaced, the player's own
            // included.
            if (want == MarksAt(r, c)) continue;
            move.changes.push_back({9 * r + c, 0, 0, MarksAt(r, c), want});
        }
    if (move.changes.empty()) return nullptr;
    for (const CellChange& ch : move.changes) marks_[size_t(ch.cell)] = ch.marksAfter;
    return Commit(std::move(move));
}

const Move* GameModel::ClearEntries(const std::vector<int>& cells) {
    if (Held()) return nullptr;
    Move move{MoveKind::Clear, {}};
    for (int cell : cells) {
        if (cell < 0 || cell >= 81 || !Editable(cell / 9, cell % 9) || board_[size_t(cell / 9)][size_t(cell % 9)] == 0)
            continue;
        // The marks are 0 on both sides since the cell holds a digit. Set runs at once, so a cell
        // listed twice reads 0 the second time and is recorded once.
        move.changes.push_back({cell, board_[size_t(cell / 9)][size_t(cell % 9)], 0, 0, 0});
        Set(cell, 0, 0);
    }
    if (move.changes.empty()) return nullptr;
    return Commit(std::move(move));
}

void GameModel::Restart() {
    // Tests loaded_ and paused_ rather than Held(), so a won game can be restarted.
    if (!loaded_ || paused_) return;
    ModelChange change{ModelChange::Cause::Restart, nullptr, {}, false};
    for (int i = 0; i < 81; ++i) {
        const int g = givens_[size_t(i / 9)][size_t(i % 9)];
        // Compared before Set, so the notice names only the cells that really change.
        if (board_[size_t(i / 9)][size_t(i % 9)] != g || marks_[size_t(i)] != 0) change.cells.push_back(i);
        Set(i, g, 0);
    }
    won_ = false;
    seconds_ = 0;
    moves_.clear();
    position_ = 0;
    Notify(std::move(change));
}

// The board must already show the move. The pointer returned leads into moves_ or to winning_, so
// it is good only until the history changes.
const Move* GameModel::Commit(Move move) {
    ModelChange change{ModelChange::Cause::Move, nullptr, {}, false};
    for (const CellChange& ch : move.changes) change.cells.push_back(ch.cell);
    if (CheckWin()) {
        // The winning move is kept outside moves_, which CheckWin has just emptied, so the notice
        // and the caller still have something to point at.
        winning_ = std::move(move);
        change.move = &winning_;
        change.won = true;
        Notify(std::move(change));
        return &winning_;
    }
    // A new move ends the redo branch.
    moves_.resize(position_);
    // With 5 moves and position_ 3, the resize drops the two redo moves, the new one lands at
    // index 3, and position_ becomes 4.
    moves_.push_back(std::move(move));
    position_ = moves_.size();
    change.move = &moves_.back();
    Notify(std::move(change));
    return change.move;
}

bool GameModel::CheckWin() {
    // The won_ test makes a win count once; until a Load or Restart resets it, later calls return
    // false.
    if (won_ || !Full() || !Rules::IsSolved(board_)) return false;
    won_ = true;
    moves_.clear();
    position_ = 0;
    return true;
}

void GameModel::Apply(const Move& move, bool forward, ModelChange::Cause cause) {
    ModelChange change{cause, &move, {}, false};
    if (forward) {
        for (const CellChange& ch : move.changes) {
            Set(ch.cell, ch.digitAfter, ch.marksAfter);
            change.cells.push_back(ch.cell);
        }
    } else {
        // Undo runs backwards so that a cell listed twice in one move ends with its earliest
        // value.
        for (auto it = move.changes.rbegin(); it != move.changes.rend(); ++it) {
            Set(it->cell, it->digitBefore, it->marksBefore);
            change.cells.push_back(it->cell);
        }
    }
    // Undo and redo can win too: undoing a Clear may put back the last digit needed.
    if (!won_ && Full() && Rules::IsSolved(board_)) {
        winning_ = move;  // copied first: the win clears the history it stands in
        CheckWin();
        change.move = &winning_;
        change.won = true;
    }
    Notify(std::move(change));
}

const Move* GameModel::Undo() {
    if (!CanUndo()) return nullptr;
    // Moved before Apply, so that listeners already see the new undo and redo counts. If the step
    // wins, Apply empties moves_ and sets position_ to 0, which is why the result then comes from
    // winning_.
    --position_;
    const std::size_t at = position_;
    Apply(moves_[at], false, ModelChange::Cause::Undo);
    return won_ ? &winning_ : &moves_[at];
}

const Move* GameModel::Redo() {
    if (!CanRedo()) return nullptr;
    const std::size_t at = position_++;
    Apply(moves_[at], true, ModelChange::Cause::Redo);
    return won_ ? &winning_ : &moves_[at];
}

// Each step sends its own notice. The loop also ends when Undo refuses, as it does while paused; a
// step that wins is still counted.
int GameModel::UndoTo(std::size_t count) {
    int undone = 0;
    while (position_ > count && Undo()) ++undone;
    return undone;
}

// ---- time ----------------------------------------------------------------------

int GameModel::WholeSeconds() const {
    // The bounds are tested before the cast, so the value fits an int. Fractions are cut off: 59.9
    // gives 59.
    return seconds_ <= 0 ? 0 : seconds_ >= MaxSeconds ? MaxSeconds : static_cast<int>(seconds_);
}

void GameModel::SetSeconds(double seconds) {
    // NaN needs the isfinite test, since clamp would let it through; infinity also becomes 0, not
    // the maximum.
    seconds_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, double(MaxSeconds)) : 0.0;
}

void GameModel::Tick(double dt) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(dt > 0) || paused_ || seconds_ >= MaxSeconds) return;
    seconds_ = std::min(seconds_ + dt, double(MaxSeconds));
}

// ---- the saved history -----------------------------------------------------------
//
//   1/P/MOVE/MOVE/...
// "1" the version, P the number of moves that can be undone (the rest can be
// redone, the next first), each MOVE a kind letter and its changes, 10
// characters a change: the cell (two decimal digits), the digit before and
// after, the marks before and after (three hexadecimal digits each).

namespace {

// Indexed by the value of MoveKind, so the order here must follow the enum. Reordering either
// would make saved moves read back as another kind.
constexpr char kKinds[] = {'E', 'C', 'M', 'F', 'H'};

// Entering 5 in cell 40, which had marks 1 and 4, gives E4005009000: kind E, cell 40, digits 0 and
// 5, marks 009 and 000.
std::string EncodeMove(const Move& m) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(1, kKinds[static_cast<int>(m.kind)]);
    out.reserve(1 + 10 * m.changes.size());
    for (const CellChange& ch : m.changes) {
        out += char('0' + ch.cell / 10);
        out += char('0' + ch.cell % 10);
        out += char('0' + ch.digitBefore);
        out += char('0' + ch.digitAfter);
        for (Marks v : {ch.marksBefore, ch.marksAfter}) {
            out += hex[(v >> 8) & 0xF];
            out += hex[(v >> 4) & 0xF];
            out += hex[v & 0xF];
        }
    }
    return out;
}

std::optional<int> Dec(char ch) { return ch >= '0' && ch <= '9' ? std::optional<int>(ch - '0') : std::nullopt; }

// Accepts lowercase digits only, as EncodeMove writes them. Three digits can reach 0xFFF, so the
// caller still has to check against kAllMarks.
std::optional<int> Hex3(std::string_view s) {
    int v = 0;
    for (char ch : s) {
        int d;
        if (ch >= '0' && ch <= '9') d = ch - '0';
        else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
        else return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

std::optional<Move> DecodeMove(std::string_view s) {
    // Valid lengths are 11, 21, 31 and so on: a kind letter alone is refused, and the fixed
    // offsets below stay inside each 10-character field.
    if (s.empty() || (s.size() - 1) % 10 != 0 || s.size() == 1) return std::nullopt;
    const char* kind = std::find(std::begin(kKinds), std::end(kKinds), s[0]);
    if (kind == std::end(kKinds)) return std::nullopt;
    Move m{static_cast<MoveKind>(kind - std::begin(kKinds)), {}};
    for (std::size_t at = 1; at < s.size(); at += 10) {
        const std::string_view f = s.substr(at, 10);
        auto c1 = Dec(f[0]), c2 = Dec(f[1]), d1 = Dec(f[2]), d2 = Dec(f[3]);
        auto m1 = Hex3(f.substr(4, 3)), m2 = Hex3(f.substr(7, 3));
        if (!c1 || !c2 || !d1 || !d2 || !m1 || !m2) return std::nullopt;
        const int cell = *c1 * 10 + *c2;
        // Two decimal digits can say 99, so the cell is bounded here, before it is used as an
        // index.
        if (cell > 80 || *m1 > kAllMarks || *m2 > kAllMarks) return std::nullopt;
        // A cell holds a digit or marks, never both.
        if ((*d1 != 0 && *m1 != 0) || (*d2 != 0 && *m2 != 0)) return std::nullopt;
        m.changes.push_back({cell, *d1, *d2, Marks(*m1), Marks(*m2)});
    }
    return m;
}

}  // namespace

std::string GameModel::SaveHistory() const {
    if (moves_.empty()) return {};
    std::vector<std::string> encoded;
    encoded.reserve(moves_.size());
    for (const Move& m : moves_) encoded.push_back(EncodeMove(m));
    // Keep the newest moves within both bounds: the oldest undo moves go
    // first, then, when the redo moves alone are too many, the furthest of them.
    std::size_t first = 0, last = moves_.size(), pos = position_;
    // Counts 2 for the leading "1/", the digits of the undo count, and each move with its slash.
    // It captures by reference, so it follows first and last as the loop moves them.
    auto bytes = [&] {
        std::size_t n = 2 + std::to_string(pos - first).size();
        for (std::size_t i = first; i < last; ++i) n += 1 + encoded[i].size();
        return n;
    };
    while (first < last && (last - first > MaxSavedMoves || bytes() > MaxSavedBytes)) {
        // With 510 short moves and 4 to undo, the 4 go first, then 6 from the redo end, which
        // leaves 500 and an undo count of 0.
        if (first < pos) ++first;
        else --last;
    }
    if (first == last) return {};
    std::string out = "1/" + std::to_string(pos - first);
    for (std::size_t i = first; i < last; ++i) out += "/" + encoded[i];
    return out;
}

// Works on copies until every check has passed, so a refusal leaves the model untouched. It asks
// Ended() and not Held(), so a paused game can take its history.
bool GameModel::RestoreHistory(std::string_view text, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (Ended()) return fail("no game is open");
    if (text.size() > MaxSavedBytes) return fail("it is longer than a saved history can be");
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t slash = text.find('/', at);
        parts.push_back(text.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    // At least one move is required; an empty text splits into a single part and is refused here.
    if (parts.size() < 3 || parts[0] != "1") return fail("it is not a history of this version");
    std::size_t pos = 0;
    const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), pos);
    // The end test refuses trailing characters, such as "3x", that from_chars would stop at
    // without an error.
    if (ec != std::errc() || end != parts[1].data() + parts[1].size()) return fail("its undo count is not a number");
    std::vector<Move> moves;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        auto m = DecodeMove(parts[i]);
        if (!m) return fail("a move cannot be read");
        moves.push_back(std::move(*m));
    }
    if (pos > moves.size() || moves.size() > MaxSavedMoves) return fail("its counts do not fit");

    // Walk back from this position through every undo move, then forward
    // through every redo move: each must find the cells as it left them or
    // found them, and never touch a given.
    Grid board = board_;
    BoardMarks marks = marks_;
    // Takes one change on the scratch board, in either direction. The cell must hold the side
    // being left: the after values going back, the before values going forward.
    auto step = [&](const CellChange& ch, bool forward) {
        const int r = ch.cell / 9, c = ch.cell % 9;
        if (givens_[size_t(r)][size_t(c)] != 0) return false;
        const int fromDigit = forward ? ch.digitBefore : ch.digitAfter;
        const Marks fromMarks = forward ? ch.marksBefore : ch.marksAfter;
        if (board[size_t(r)][size_t(c)] != fromDigit || marks[size_t(ch.cell)] != fromMarks) return false;
        board[size_t(r)][size_t(c)] = forward ? ch.digitAfter : ch.digitBefore;
        marks[size_t(ch.cell)] = forward ? ch.marksAfter : ch.marksBefore;
        return true;
    };
    // The index is unsigned, so it is tested and then lowered in one expression; with pos 0 the
    // loop does not run.
    for (std::size_t i = pos; i-- > 0;)
        for (auto it = moves[i].changes.rbegin(); it != moves[i].changes.rend(); ++it)
            if (!step(*it, false)) return fail("its moves do not lead to the saved board");
    // The redo moves start from the present position, so the copies wound back above are taken
    // afresh.
    board = board_;
    marks = marks_;
    for (std::size_t i = pos; i < moves.size(); ++i)
        for (const CellChange& ch : moves[i].changes)
            if (!step(ch, true)) return fail("its redo moves do not start from the saved board");

    moves_ = std::move(moves);
    position_ = pos;
    // The cell list is empty because the board is unchanged; only what can be undone or redone is
    // new.
    Notify({ModelChange::Cause::History, nullptr, {}, false});
    return true;
}

}  // namespace tess
