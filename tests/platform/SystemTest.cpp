/*
 * Checks how the system language is chosen and brought to one form: lower case, a hyphen between
 * the parts, and no encoding or modifier suffix. An override beats a provider, and a provider that
 * gives an answer beats the environment variables. The test goes from the weakest source to the
 * strongest, so each later one is set on top of those before it.
 */
#include "platform/System.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tess {
namespace {

// Environment variables belong to the whole process, so the fixture saves them, clears them for
// the test, and puts them back afterwards.
class SystemLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVars) {
            const char* v = std::getenv(name);
            // The value is copied because later changes to the environment may invalidate the
            // pointer from getenv. An empty optional marks a variable that was not set, so it can
            // be removed again.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < std::size(kVars); ++i) {
            if (saved_[i]) ::setenv(kVars[i], saved_[i]->c_str(), 1);
            else ::unsetenv(kVars[i]);
        }
        SystemInfo::SetLanguageOverride("");
        SystemInfo::SetLanguageProvider(nullptr);
    }
    // Listed from strongest to weakest. The saved values and the test's own array use the same
    // order and are matched by index.
    static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(SystemLanguage, ComesFromOverrideThenProviderThenEnvironment) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "pt_BR.UTF-8", "pt-br"},
        {nullptr, nullptr, "zh_CN", "zh-cn"},
        {nullptr, nullptr, "de_DE@euro", "de-de"},
        {nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, "", "en"},
        {nullptr, nullptr, nullptr, "en"},
        {nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8", "ja-jp"},
        {"ko_KR", "ja_JP", "fr_FR", "ko-kr"},
        {"C.UTF-8", nullptr, "fr_FR", "en"},  // LC_ALL wins even when it says "C"
    };
    for (const Case& c : cases) {
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (size_t i = 0; i < 3; ++i) {
            // Unsetting matters as much as setting, or a value from the previous case would leak
            // into this one.
            if (values[i]) ::setenv(kVars[i], values[i], 1);
            else ::unsetenv(kVars[i]);
        }
        EXPECT_EQ(SystemInfo::Language(), c.expected) << (c.lang ? c.lang : "(none)");
    }

    SystemInfo::SetLanguageProvider([] { return std::string("zh-Hant-TW"); });
    EXPECT_EQ(SystemInfo::Language(), "zh-hant-tw");
    SystemInfo::SetLanguageProvider([] { return std::string(); });  // no answer: the environment
    // The last case left LC_ALL at "C.UTF-8", which gives "en" although LANG is still "fr_FR".
    EXPECT_EQ(SystemInfo::Language(), "en");
    SystemInfo::SetLanguageOverride("es-ES");
    EXPECT_EQ(SystemInfo::Language(), "es-es");
}

}  // namespace
}  // namespace tess
