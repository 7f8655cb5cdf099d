// The builder reproduces the committed lists byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// Runs the bank tool into a temporary directory named by process id, then compares five level
// lists with the committed copies. ReadFile loads both sides in binary mode, so a changed line
// ending counts as a difference. A file it cannot open reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(BankRebuild, ReproducesTheCommittedFiles) {
#ifdef TESS_SANITIZE
    GTEST_SKIP() << "rebuilding the whole bank is too slow under the sanitizers";
#endif
    namespace fs = std::filesystem;
    const fs::path tool = fs::path(TESS_BINARY_DIR) / "tessaroo-bank";
    ASSERT_TRUE(fs::exists(tool)) << tool << " is not built";
    const fs::path out = fs::temp_directory_path() / ("tessaroo-bank-rebuild-" + std::to_string(::getpid()));
    fs::create_directories(out);

    const std::string cmd = tool.string() + " --threads 4 --out " + out.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    for (const char* name : {"easy", "medium", "hard", "unfair", "extreme"}) {
        const std::string file = std::string(name) + ".txt";
        const std::string committed = ReadFile(fs::path(TESS_SOURCE_DIR) / "data" / "bank" / file);
        // Without this check a missing committed file would equal a missing rebuilt one, both
        // being empty.
        ASSERT_FALSE(committed.empty()) << file;
        EXPECT_EQ(ReadFile(out / file), committed) << file << " differs from the rebuild in " << out;
    }
    // After a mismatch the directory stays, so the lists named in the message can be compared.
    if (!HasFailure()) fs::remove_all(out);
}
