// What the program sets up before its first scene: every component type of every
// library, and the hooks the lower libraries leave open.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/GameComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataJson.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/toolkit/ParticleSystem.h"
#include "foundation/HashGenerator.h"
#include "foundation/ObjectPool.h"
#include "foundation/ObjectPoolParticleHook.h"
#include "foundation/T.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SameNodes.h"
#include "tests/support/TestWorld.h"

namespace mz {
namespace {

class GameStartup : public test::WorldFixture {
protected:
    test::LogCapture log;  // puts the debug flag back that start-up sets

    ~GameStartup() override {
        ObjectPoolParticleHook::Install(nullptr);
        T::SetTranslationsSource({});
        T::SetDeviceLanguageSource({});
        HashGenerator::SetProfileSource({});
        T::Reset();
    }
};

TEST_F(GameStartup, EveryPackagedSceneNamesOnlyRegisteredTypes) {
    InstallGame();
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::AssetRoot() / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        ++scenes;
        std::string error;
        EXPECT_NE(LoadSceneFile(entry.path().stem().string(), error), nullptr) << error;
    }
    EXPECT_GT(scenes, 0) << "no packaged scenes under " << Resources::AssetRoot();
}

// The packaged files are read straight from their text (start-up's reading), and give
// the nodes their whole JSON trees give, and those packaged from sources the nodes of
// their sources: without the whitespace, they are the same tokens in the same order.
TEST_F(GameStartup, EveryPackagedSceneAndTemplateReadsStraightAsItsTreeReads) {
    InstallGame();
    int files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        const bool isScene = std::string(folder) == "scenes";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::AssetRoot() / folder)) {
            if (entry.path().extension() != ".json") continue;
            ++files;
            SCOPED_TRACE(entry.path().string());
            const std::string relative = std::filesystem::relative(entry.path(), Resources::AssetRoot()).string();
            const std::optional<std::string> text = Resources::ReadFile(relative);
            ASSERT_TRUE(text.has_value());
            const auto straight = Template::ParseStraight(*text, relative, isScene);
            ASSERT_NE(straight, nullptr) << "not read straight";
            const auto tree = Template::ParseTree(*text, relative, isScene);
            EXPECT_EQ(test::NodesDiffer(straight->roots(), tree->roots()), "");

            std::ifstream in(std::filesystem::path(MZ_SOURCE_DIR) / "assets" / relative, std::ios::binary);
            if (!in) continue;  // written by a build tool, not packaged from a source
            const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(CompactedDataJson(source), *text);
            if (source.find_first_of("\n\t") != std::string::npos) {
                EXPECT_LT(text->size(), source.size());
            }
            const auto fromSource = Template::Parse(source, relative, isScene);
            EXPECT_EQ(test::NodesDiffer(fromSource->roots(), straight->roots()), "");
        }
    }
    EXPECT_GT(files, 0) << "no packaged files under " << Resources::AssetRoot();
}

// A pooled particle system that went back to the pool plays again from its start
// settings, with none of its old particles.
TEST_F(GameStartup, PooledParticleSystemsAreResetWhenTheyReturn) {
    InstallGame();
    test::TempAssets assets;
    assets.Write("templates/Effects/Spark.json", R"({"name": "Spark", "components": [
        {"type": "ParticleSystem", "startSize": 3, "startSpeed": 4, "emissionRate": 100, "playOnAwake": false}]})");
    ObjectPool* pool = ObjectPool::Instance();
    GameObject* spark = pool->GetObject("Effects/Spark");
    ASSERT_NE(spark, nullptr);
    auto* ps = spark->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    pool->MarkRollback(spark);
    EXPECT_TRUE(ps->isPlaying()) << "marking starts the system";
    ps->startSize = 40;
    ps->startSpeed = 50;
    ps->Simulate(0.25f);
    ASSERT_GT(ps->particleCount(), 0);

    pool->Reclaim(spark);
    EXPECT_EQ(ps->startSize, 3);
    EXPECT_EQ(ps->startSpeed, 4);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
    Step();
    EXPECT_EQ(pool->GetObject("Effects/Spark"), spark) << "the same instance comes back";
}

}  // namespace
}  // namespace mz
