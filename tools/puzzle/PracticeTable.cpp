/*
 * Produces the C++ source of the practice table on standard output, either by searching a range of
 * seeds or by testing the compiled-in table again. A search splits the seeds among threads, each
 * filling a Table of its own, and RunPracticeTable merges these before Print writes them. Counts
 * and dropped entries go to standard error, so the output can be saved directly as a source file.
 */
#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "Commands.h"
#include "engine/Practice.h"

namespace {

struct Found {
    std::uint64_t seed;  // of the puzzle it came from; 0 when rechecked
    std::string code;
    std::array<std::uint8_t, practice::kRedraws> redraws{};
};
using Table = std::array<std::vector<Found>, kHintTechniqueCount>;

// Seeds from + k, + k + jobs, ...: the first `per` positions of each technique.
void Search(std::uint64_t from, std::uint64_t count, std::uint64_t k, std::uint64_t jobs, std::size_t per, Table& out) {
    // The shares interleave: with from 1 and 4 jobs, share 1 walks seeds 2, 6, 10 and so on. Seeds
    // rise within a share, so the first entries kept are those with its lowest seeds.
    for (std::uint64_t i = k; i < count; i += jobs)
        for (const auto& [t, p] : practice::Offered(from + i)) {
            auto& list = out[static_cast<std::size_t>(t)];
            if (list.size() < per) list.push_back({from + i, practice::Encode(p), practice::Redraws(p, t)});
        }
}

// The entries of the table compiled in that still teach their technique,
// with their redraws sought again.
Table Recheck() {
    Table out;
    for (const practice::Entry& e : practice::Table())
        for (int t = 0; t < kHintTechniqueCount; ++t) {
            const auto technique = static_cast<HintTechnique>(t);
            // The compiled table stores technique names, so the match is by text; viewing one side
            // as a string_view compares characters, not pointers.
            if (Hints::Name(technique) != std::string_view(e.technique)) continue;
            const auto p = practice::Decode(e.code);
            // The order matters: a code that does not decode has no position to test.
            if (!p || !practice::Teaches(*p, technique)) {
                std::cerr << "dropped: " << e.technique << ' ' << e.code << '\n';
                continue;
            }
            out[static_cast<std::size_t>(t)].push_back({0, e.code, practice::Redraws(*p, technique)});
        }
    return out;
}

// The text in how goes into the header, so the file itself tells which options made it.
void Print(const Table& table, const std::string& how) {
    std::cout << "// Made by: tessaroo-puzzle practice-table " << how
              << "\n// Each line: a technique, a position whose next hint teaches it, and the\n"
                 "// seeds of its redraws that do too (the puzzle's seed after it).\n"
                 "#include \"engine/Practice.h\"\n\nnamespace practice {\n\nnamespace {\n\nconstexpr Entry kTable[] = {\n";
    for (int t = 0; t < kHintTechniqueCount; ++t) {
        const std::string_view name = Hints::Name(static_cast<HintTechnique>(t));
        std::cerr << name << ' ' << table[static_cast<std::size_t>(t)].size() << '\n';
        for (const Found& f : table[static_cast<std::size_t>(t)]) {
            std::cout << "    {\"" << name << "\", \"" << f.code << "\", {";
            // Without int the 8-bit values would be printed as characters.
            for (std::size_t i = 0; i < f.redraws.size(); ++i) std::cout << (i ? ", " : "") << int(f.redraws[i]);
            std::cout << "}},";
            // Rechecked entries carry seed 0, so they get no seed comment.
            if (f.seed) std::cout << "  // " << f.seed;
            std::cout << '\n';
        }
    }
    std::cout << "};\n\n}  // namespace\n\nstd::span<const Entry> Table() { return kTable; }\n\n}  // namespace practice\n";
}

}  // namespace

// Prints the practice table (src/engine/PracticeTable.cpp): for each
// technique, the positions of the first seeds whose walk teaches it; or,
// with --recheck, the table compiled in, less what no longer teaches.
int RunPracticeTable(Args args) {
    std::uint64_t from = 1, count = 1000, per = 2, jobs = 1;
    bool recheck = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--recheck") {
            recheck = true;
            continue;
        }
        if (arg != "--from" && arg != "--count" && arg != "--per" && arg != "--jobs")
            return UsageError("practice-table: unknown option " + std::string(arg));
        if (i + 1 >= args.size()) return UsageError("practice-table: " + std::string(arg) + " needs a value");
        const auto n = ParseUnsigned(args[++i]);
        // Only --from may be 0. With 0 jobs there would be no table to search into, and a count or
        // per of 0 would leave the result empty.
        if (!n || (*n == 0 && arg != "--from") || *n > 100'000'000)
            return UsageError("practice-table: " + std::string(arg) + " must be a number (not 0), not " + std::string(args[i]));
        (arg == "--from" ? from : arg == "--count" ? count : arg == "--per" ? per : jobs) = *n;
    }
    // The search options are still checked when given with --recheck, but have no effect.
    if (recheck) {
        Print(Recheck(), "--recheck");
        return 0;
    }
#ifdef __EMSCRIPTEN__
    jobs = 1;  // no threads under node
#endif
    // Sized before the threads start, so the references handed to them stay valid. Each thread
    // writes to its own table and no lock is needed.
    std::vector<Table> tables(jobs);
    std::vector<std::thread> workers;
    for (std::uint64_t k = 1; k < jobs; ++k)
        workers.emplace_back(Search, from, count, k, jobs, per, std::ref(tables[k]));
    // This thread takes share 0 itself, so only jobs - 1 threads are started, and none for one
    // job.
    Search(from, count, 0, jobs, per, tables[0]);
    for (auto& w : workers) w.join();

    Table merged;
    for (std::size_t t = 0; t < merged.size(); ++t) {
        auto& all = merged[t];
        // Each share kept up to per entries for a technique, so the lowest seeds overall are among
        // them even if they all fell to one share. Sorting by seed and cutting to per then leaves
        // these.
        for (const Table& table : tables) all.insert(all.end(), table[t].begin(), table[t].end());
        std::sort(all.begin(), all.end(), [](const Found& a, const Found& b) { return a.seed < b.seed; });
        if (all.size() > per) all.resize(per);
    }
    Print(merged, "--from " + std::to_string(from) + " --count " + std::to_string(count) + " --per " + std::to_string(per));
    return 0;
}
