// Taps, the same-colour flood fill, the move test, removal and deletion of pieces,
// and the hint and tutorial-highlight bookkeeping.

#include <algorithm>
#include <cmath>

#include "board/GameBoard.h"
#include "board/NormalBoardUI.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "foundation/AudioMgr.h"
#include "foundation/ObjectPool.h"
#include "foundation/ScheduleDestroyScript.h"
#include "foundation/Utils.h"

namespace mz {

namespace {

using TileList = std::vector<std::shared_ptr<MainTile>>;

// Compares record addresses, not colour or position, so two different pieces of one colour count
// as different entries. The search is linear.
bool Holds(const TileList& list, const MainTile* record) {
    return std::any_of(list.begin(), list.end(), [record](const auto& t) { return t.get() == record; });
}

// Pauses before the refill, seconds.
constexpr float kPauseBooster = 0.35f;
constexpr float kPausePowerup = 0.25f;
constexpr float kPauseFrenzy = 0.05f;
constexpr float kPausePlain = 0.01f;

}  // namespace

// A null record is allowed and gives false. The stability test keeps pieces that are still moving
// out of groups, so a group is made only of pieces at rest.
bool BoardGrid::canTileBeMatched(const MainTile* tile) {
    return tile && tile->Type() == MainTile::TileType::Matchable && tile->Object() && tile->Object()->IsStable();
}

bool BoardGrid::canBoosterBeMatched(const MainTile* tile) {
    return tile && tile->Type() == MainTile::TileType::Booster && tile->Object() && tile->Object()->IsStable();
}

bool BoardGrid::canTileOrBoosterBeMatched(const MainTile* tile) {
    return canTileBeMatched(tile) || canBoosterBeMatched(tile);
}

bool BoardGrid::doMatchTilesMatch(const MainTile* lastTile, const MainTile* thisTile) {
    return canTileBeMatched(lastTile) && canTileBeMatched(thisTile) && lastTile->Param() == thisTile->Param();
}

// Breadth-first flood fill over touching pieces of the origin's colour. The origin is always the
// first entry, even when it can't be matched; the result then has size 1, so callers must compare
// the size with MIN_MATCH_TILES rather than test for empty.
TileList BoardGrid::getMatchedGroup(const std::shared_ptr<MainTile>& origin) const {
    TileList result{origin};
    if (!canTileBeMatched(origin.get())) return result;
    size_t next = 0;  // result doubles as the breadth-first queue
    while (next < result.size()) {
        // Copied, not referenced: the push_back below may reallocate result and would leave a
        // reference dangling.
        const std::shared_ptr<MainTile> current = result[next++];
        const HexTile* cell = Cells().GetTile(current->X(), current->Y());
        if (!cell) continue;
        for (const HexTile* n : cell->GetNeighbors()) {
            std::shared_ptr<MainTile> record = Get(n->X(), n->Y());
            // The Holds test serves as the visited set. Without it two neighbours of one colour
            // would keep queueing each other and the loop would not end.
            if (!record || !doMatchTilesMatch(record.get(), origin.get()) || Holds(result, record.get())) continue;
            result.push_back(std::move(record));
        }
    }
    return result;
}

bool BoardGrid::canBoardBeMatched() const {
    for (const HexTile* cell : Cells().GetTilesFromBottom()) {
        const std::shared_ptr<MainTile> record = Get(cell->X(), cell->Y());
        if (canTileBeMatched(record.get()) &&
            static_cast<int>(getMatchedGroup(record).size()) >= kBoardTuning.MIN_MATCH_TILES)
            return true;
    }
    return false;
}

void GameBoard::OnTap(const std::shared_ptr<MainTile>& tile) {
    // While a highlight list is set, only its records may be tapped; a null tile is then refused
    // as well.
    const bool allowed = !highlightedTiles || (tile && Holds(*highlightedTiles, tile.get()));
    if (BoardGrid::canTileBeMatched(tile.get()) && allowed) {
        const TileList group = grid_.getMatchedGroup(tile);
        // A group below the minimum doesn't return here; it falls through to the wrong-tap
        // handling further down.
        if (static_cast<int>(group.size()) >= kBoardTuning.MIN_MATCH_TILES) {
            removeTiles(group);
            clock_.ResetHint();
            return;
        }
    } else if (tile && tile->Type() == MainTile::TileType::Booster) {
        // Outside Play, or when the highlight forbids it, a booster tap only resets the hint
        // clock. It is not counted as a wrong tap.
        if (currentState == GameState::Play && allowed) removeTiles({tile});
        clock_.ResetHint();
        return;
    }
    // With a highlight set, a tap that removes nothing costs neither bar nor series.
    if (highlightedTiles) {
        clock_.ResetHint();
        return;
    }
    if (!tile) return;
    // A wrong tap: a piece whose group is too small, a falling piece or a hole.
    specials_.DrainBar(kBoardTuning.POWERUP_BAR_WRONG_MATCH);
    failSeries();
    updateUI();
}

// Carries out one removal from start to finish. group keeps the tiles as passed in, while list may
// grow through bombs, frenzy and boosters; the scoring below depends on having both. Records must
// not be null.
void GameBoard::removeTiles(const TileList& tiles) {
    const TileList group = tiles;
    TileList list = tiles;

    bool bombFound = false;
    for (const auto& record : list) {
        MainObject* piece = record->Object().get();
        if (piece && piece->PowerupId() == Constants::POWERUP_BOMB) {
            // The mark is cleared while the piece is still in the list, so each bomb is counted
            // once. However many bombs are found, the list is widened by a single ring.
            piece->SetPowerupId(Constants::POWERUP_NONE);
            stats->AddPowerup(Constants::POWERUP_BOMB);
            bombFound = true;
        }
    }
    if (bombFound) {
        list = grid_.extendBombTiles(list);
        PlaySound("powerup_bomb");
    } else if (score_.FrenzyActive()) {
        list = grid_.extendBombTiles(list);  // in a frenzy every removal clears its neighbourhood
    }

    // Read after the bomb loop, so the later comparison covers only what the passes below add;
    // bombs enter powerupRemoval through bombFound.
    const int powerupsBefore = stats->numPowerups;
    bool puzzleTriggered = false;
    FiredBoosters fired;
    if (processPowerupBoosterTiles(list, true, puzzleTriggered, fired)) {
        bool more = true;
        // Passes repeat until one reports nothing more to do. The same fired record goes through
        // all of them, and only the first pass can set puzzleTriggered.
        while (more) {
            bool unused = false;
            more = processPowerupBoosterTiles(list, false, unused, fired);
        }
    }
    // A puzzle ends the removal here: nothing is deleted or scored, and the state stays as it is,
    // but the series still advances.
    if (puzzleTriggered) {
        incrementSeries();
        return;
    }

    const int n = static_cast<int>(list.size());
    const bool hasBooster =
        std::any_of(list.begin(), list.end(), [](const auto& t) { return t->Type() == MainTile::TileType::Booster; });
    const bool powerupRemoval = bombFound || stats->numPowerups > powerupsBefore;

    deleteRemovedTiles(list,
                       bombFound               ? "MatchEffectBomb"
                       : score_.FrenzyActive() ? "MatchEffectSeries"
                                               : "MatchEffect",
                       true);

    // A frenzy widens every removal, so a plain one is paid by the tapped group, not by the
    // widened list. Tapping 5 pieces that widen to 14 fills the bar with 1.2 * 5 = 6, not 14.
    // Removals with a powerup are paid by the full count n.
    const bool frenzyPlain = score_.FrenzyActive() && !powerupRemoval;
    if (specials_.BoostersEnabled()) {
        if (specials_.FillBar(frenzyPlain ? 1.2f * static_cast<float>(group.size()) : static_cast<float>(n)))
            generateBooster();
    }

    if (frenzyPlain) {
        // Halves to even, on the single-precision product (390, 1300, 1950, ...).
        addScore(static_cast<int>(
            std::nearbyint(static_cast<float>(GameScore::getScoreFromTile(static_cast<int>(group.size()))) * 1.3f)));
    } else {
        addScore(GameScore::getScoreFromTile(n));
    }
    updateUI();

    incrementSeries();

    currentState = GameState::Animate;
    nextState = GameState::Shuffle;
    // The first condition that holds wins, so a booster removed during a frenzy still gets the
    // 0.35 s pause. FrenzyActive is asked again here, after incrementSeries, so the pause follows
    // the state at this point.
    animationTimeLeft = hasBooster              ? kPauseBooster
                        : powerupRemoval        ? kPausePowerup
                        : score_.FrenzyActive() ? kPauseFrenzy
                                                : kPausePlain;
    // Lifts the tap restriction only; the highlight on the pieces is taken off by
    // clearHighlightedTiles.
    highlightedTiles.reset();
}

void GameBoard::deleteRemovedTiles(const TileList& tiles, const std::string& effectText, bool triggerEffect) {
    ObjectPool* pool = triggerEffect ? ObjectPool::Instance() : nullptr;
    for (const auto& record : tiles) {
        MainObject* piece = record->Object().get();
        if (piece) {
            if (triggerEffect) {
                // When the pool is missing or gives no object, the effect is skipped and the piece
                // is destroyed all the same.
                if (GameObject* effect = pool ? pool->GetObject(effectText) : nullptr) {
                    effect->SetParent(selectCont.Get(), false);
                    Vector3 at(0.0f);
                    if (GameObject* container = piece->BoardObj()) at = container->transform().localPosition();
                    effect->transform().SetLocalPosition({at.x, at.y, 0.0f});
                }
                piece->Destroy();
            } else {
                piece->FadeOut();
            }
        }
        // The cell is emptied only if it still holds this very record, so a different record
        // placed there meanwhile survives.
        if (GetMainTile(record->X(), record->Y()) == record) SetMainTile(record->X(), record->Y(), nullptr);
        if (piece && piece->Id() == Constants::MAIN_TILE_OBJECT_MATCHABLE) stats->AddTile(record->Param());
    }
}

void GameBoard::clearHints() {
    clock_.ResetHint();
    for (const HexTile* cell : grid_.Cells().GetAllTilesFromBottom())
        if (auto record = GetMainTile(cell->X(), cell->Y()); record && record->Object()) record->Object()->RemoveHint();
}

void GameBoard::SetHighlightedTiles(const std::vector<Point>& points) {
    TileList list;
    for (const Point& p : points)
        if (auto record = GetMainTile(p.x, p.y)) list.push_back(std::move(record));
    // Points without a record are skipped. If none remain, the restriction is dropped, because an
    // empty list would make OnTap refuse every tap.
    if (list.empty()) {
        highlightedTiles.reset();
        return;
    }
    for (const auto& record : list)
        if (record->Object()) record->Object()->AddTutorialHighlight();
    highlightedTiles = std::move(list);
}

void GameBoard::clearHighlightedTiles() {
    highlightedTiles.reset();
    // Walks the whole grid instead of the stored list, since removeTiles may already have dropped
    // that list while pieces still show their highlight.
    for (const HexTile* cell : grid_.Cells().GetAllTilesFromBottom())
        if (auto record = GetMainTile(cell->X(), cell->Y()); record && record->Object())
            record->Object()->RemoveTutorialHighlight();
}

void GameBoard::initBoardTapEffect(int x, int y, const std::string& param) {
    GameObject* effects = effectsCont.Get();
    std::shared_ptr<const Template> tmpl = Template::Load("BoardTapEffect" + param);
    if (!effects || !tmpl) return;
    GameObject* effect = World::Current().Instantiate(*tmpl, effects);
    if (!effect) return;
    // Kept inactive until it has been positioned, so that it becomes active at its final place.
    effect->SetActive(false);
    const Vector2 c = GetCenterPositionFromCoordinates(x, y);
    effect->transform().SetPosition(effects->transform().position() + Vector3(c.x, c.y, -5000.0f));
    effect->SetActive(true);
    ScheduleDestroyScript::ScheduleDestroy(effect, 1.5f);
}

TileList GameBoard::getRandomMatchableGroup3Plus(bool withoutPowerups) const {
    // Every member of a qualifying group enters the group once: a group's chance is its size.
    std::vector<const TileList*> entries;
    std::vector<TileList> groups;
    std::vector<const MainTile*> seen;
    // entries points into groups, so groups must never reallocate. Each stored group has at least
    // one record of its own, which makes the record count a sufficient capacity.
    groups.reserve(grid_.Records().size());
    for (const HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        const std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        if (!BoardGrid::canTileBeMatched(record.get())) continue;
        // A member of a group already found contributes that same group again.
        const auto known =
            std::find_if(groups.begin(), groups.end(), [&](const TileList& g) { return Holds(g, record.get()); });
        if (known != groups.end()) {
            entries.push_back(&*known);
            continue;
        }
        TileList group = grid_.getMatchedGroup(record);
        if (static_cast<int>(group.size()) < kBoardTuning.MIN_MATCH_TILES) continue;
        if (withoutPowerups && std::any_of(group.begin(), group.end(), [](const auto& t) {
                return t->Object() && t->Object()->PowerupId() != Constants::POWERUP_NONE;
            }))
            continue;
        groups.push_back(std::move(group));
        // With one group of 3 and one of 6 there are 9 entries, so the groups are drawn with
        // chances 3/9 and 6/9.
        entries.push_back(&groups.back());
    }
    if (entries.empty()) return {};
    return *Utils::GetRandomItem(entries);
}

// The tile must not be null. If it can't be matched, its group is just itself and only its own
// powerup is tested.
bool GameBoard::hasMatchedGroupPowerup(const std::shared_ptr<MainTile>& tile) const {
    for (const auto& record : grid_.getMatchedGroup(tile))
        if (record->Object() && record->Object()->PowerupId() != Constants::POWERUP_NONE) return true;
    return false;
}

TileList BoardGrid::extendBombTiles(const TileList& tiles) const {
    TileList out = tiles;
    // Loops over the input, not over out, so the growth stops after one ring; looping over out
    // would spread across all connected pieces. Colour plays no part, and boosters are taken in
    // too.
    for (const auto& record : tiles) {
        const HexTile* cell = Cells().GetTile(record->X(), record->Y());
        if (!cell) continue;
        for (const HexTile* n : cell->GetNeighbors()) {
            std::shared_ptr<MainTile> other = Get(n->X(), n->Y());
            if (other && canTileOrBoosterBeMatched(other.get()) && !Holds(out, other.get()))
                out.push_back(std::move(other));
        }
    }
    return out;
}

}  // namespace mz
