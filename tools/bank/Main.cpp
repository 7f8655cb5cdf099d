// tessaroo-bank: rebuilds data/bank/*.txt.
//   tessaroo-bank [--out DIR] [--seed N] [--threads N] [--report]
// The output depends on the seed only; --threads changes the speed, not the lists.

#include <charconv>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "BankBuilder.h"

namespace {

// Returns 2 so that a caller can print the help and set the exit status in one statement.
int Usage() {
    std::cerr << "usage: tessaroo-bank [--out DIR] [--seed N] [--threads N] [--report]\n"
                 "  --out DIR    folder for easy.txt ... extreme.txt (default data/bank)\n"
                 "  --seed N     the seed of the whole bank (default "
              << BankBuilder::kDefaultSeed
              << ")\n"
                 "  --threads N  worker threads (default 1); the lists stay the same\n"
                 "  --report     print per level the hardest techniques and givens counts\n";
    return 2;
}

// Succeeds only if the number takes up the whole text: for "12x" from_chars stops at the x, so end
// falls short and the result is false, though out already holds 12. Empty text fails through ec.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "data/bank";
    std::uint64_t seed = BankBuilder::kDefaultSeed;
    int threads = 1;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but comes last, as in "--seed" alone, matches no branch and
        // ends in the usage text.
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            if (!ParseNumber(argv[++i], seed)) return Usage();
        } else if (arg == "--threads" && hasValue) {
            if (!ParseNumber(argv[++i], threads) || threads < 1 || threads > 64) return Usage();
        } else if (arg == "--report") {
            report = true;
        } else {
            return Usage();
        }
    }

    BankBuilder builder(seed, threads);
    const bool complete = builder.Build();
    // The report comes before the completeness check, so a run that fell short can still show how
    // far each level got.
    if (report) builder.Report(std::cout);
    // Leaving here keeps Write from being called with short lists.
    if (!complete) {
        std::cerr << "tessaroo-bank: only " << builder.candidatesMade()
                  << " candidates allowed and some level is still short; nothing written\n";
        return 1;
    }
    return builder.Write(out, std::cerr) ? 0 : 1;
}
