/*
 * Walks the board's named templates depth first and warms up what they need, then the clips of the
 * sound bank. Prepare starts the walk with an empty set; PrepareTemplate and PrepareNodes then
 * call each other, one for each template and the other for each level of nodes, and share that
 * set.
 */
#include "board/BoardViewAssets.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/AudioMgr.h"
#include "foundation/AudioMgrSoundInfo.h"

namespace mz {
namespace {

// clang-format off
constexpr const char* kTemplates[] = {
    "BoardObject", "Simple",
    "SquareS1", "SquareS2", "SquareS3", "SquareS4", "SquareS5", "SquareS6",
    "BoosterBomb", "BoosterRocket", "BoosterVRocket",
    "SquareBgBlack", "SquareBgTL", "SquareBgT", "SquareBgTR", "SquareBgB", "SquareBgBL", "SquareBgBR",
    "HexTileGlitterTL", "HexTileGlitterBR",
    "MatchEffect", "MatchEffectBomb", "MatchEffectSeries", "ScoreText",
    "BombEffect", "FireballParticleSystem", "LightningBolt", "HourglassPowerupText",
    "PowerupBoard1", "PowerupBoard2", "PowerupBoard3", "PowerupBoard4", "PowerupBoard5",
    "PowerupSpawnHighlight", "HexHighlight", "HintHighlight", "TutorialHighlight", "TopBarBubbleEffect",
};
// clang-format on

// Parses what the nodes instance and rasterises their texts' glyphs; `seen` keeps each
// template to one visit.
void PrepareNodes(const std::vector<NodeDesc>& nodes, std::set<std::string>& seen);

void PrepareTemplate(const std::string& path, std::set<std::string>& seen) {
    // The path is entered before its nodes are walked, so templates that instance each other in a
    // circle end here instead of recursing forever.
    if (!seen.insert(path).second) return;
    // A null template is passed over and the walk goes on with the next one.
    if (std::shared_ptr<const Template> t = Template::Load(path)) PrepareNodes(t->roots(), seen);
}

void PrepareNodes(const std::vector<NodeDesc>& nodes, std::set<std::string>& seen) {
    for (const NodeDesc& node : nodes) {
        if (!node.templatePath.empty()) PrepareTemplate(node.templatePath, seen);
        for (const NodeDesc::ComponentDesc& c : node.components)
            if (c.type == "SpriteText") SpriteText::PrepareGlyphs(*c.params);
        PrepareNodes(node.children, seen);
    }
}

}  // namespace

std::span<const char* const> BoardViewAssets::Templates() {
    return kTemplates;
}

void BoardViewAssets::Prepare() {
    std::set<std::string> seen;
    for (const char* name : kTemplates) PrepareTemplate(name, seen);
    // clip() is called for its effect alone, hence the cast; without an audio manager the
    // templates are still prepared.
    if (AudioMgr* audio = AudioMgr::Instance())
        for (const auto& [name, info] : audio->soundBank()) (void)info->clip();
}

}  // namespace mz
