/*
 * Checks the lookups that find an object or a component by path, and what they log when there is
 * nothing to find. The fixture registers and loads a small scene and keeps pointers to two of its
 * parts; each test then captures the log around its lookups. A hit must leave the log empty, while
 * a miss must give null and a single error line.
 */
#include "platform/Lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"
#include "platform/Widgets.h"

namespace tess {
namespace {

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        SceneManager::Register("Lookup", [](Scene& s) {
            SceneObject* row = s.AddRoot("Panel")->AddChild("Row");
            row->AddChild("OkBtn")->Add<Button>();
            row->AddChild("Label");
        });
        // The scene has to be loaded before Find can see its objects.
        SceneManager::LoadSceneNow("Lookup");
        panel = Find("Panel");
        ok = Find("Panel/Row/OkBtn")->Get<Button>();
    }
    void TearDown() override { ResetProcessState(); }
    SceneObject* panel = nullptr;
    Button* ok = nullptr;
};

TEST_F(LookupTest, FindsWhatIsThereWithoutALine) {
    LogCapture log;
    EXPECT_EQ(Lookup<Button>(panel, "Row/OkBtn", "Owner"), ok);
    EXPECT_EQ(Lookup<Button>("Panel/Row/OkBtn", "Owner"), ok);
    EXPECT_EQ(Lookup(panel, "Row/Label", "Owner"), Find("Panel/Row/Label"));
    // The search upwards begins at the object itself, so a button is found from its own object.
    EXPECT_EQ(LookupAbove<Button>(ok->Object(), "Owner"), ok);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LookupTest, WhatIsMissingIsAnErrorNamingTheFullPathAndTheCaller) {
    struct Case {
        const char* what;
        // Returning const void* lets lookups of objects and of different components share one
        // table.
        std::function<const void*()> lookup;
        const char* line;
    };
    const Case cases[] = {
        {"below a parent", [&] { return Lookup<Button>(panel, "Row/Gone", "Owner"); },
         "lookup: no \"Panel/Row/Gone\" (Owner)"},
        {"in the scene", [&] { return Lookup("Panel/Row/OkBtm", "Owner"); }, "lookup: no \"Panel/Row/OkBtm\" (Owner)"},
        {"a component", [&] { return Lookup<Button>(panel, "Row/Label", "Owner"); },
         "lookup: \"Panel/Row/Label\" has no Button (Owner)"},
        {"a component in the scene", [&] { return Lookup<Toggle>("Panel/Row/OkBtn", "Owner"); },
         "lookup: \"Panel/Row/OkBtn\" has no Toggle (Owner)"},
        {"without a parent", [&] { return Lookup<Button>(nullptr, "OkBtn", "Owner"); },
         "lookup: no parent to find \"OkBtn\" below (Owner)"},
        {"above", [&] { return LookupAbove<Slider>(ok->Object(), "Owner"); },
         "lookup: no Slider at or above \"Panel/Row/OkBtn\" (Owner)"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the count of one below belongs to this lookup
        // alone.
        LogCapture log;
        EXPECT_EQ(c.lookup(), nullptr) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_TRUE(log.Contains(c.line, LogLevel::Error)) << c.what << ": " << log.Lines()[0].text;
    }
}

}  // namespace
}  // namespace tess
