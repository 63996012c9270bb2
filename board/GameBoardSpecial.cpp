// The special pieces: the booster bar's boosters (kinds, placement, blast areas, firing
// and their effects), the chosen power-ups (schedule, placement, lifetime, highlights
// and what each does when fired) and the chain that walks a removal's growing list of
// pieces and fires the specials in it, in play and in the final splash.

#include <algorithm>
#include <cmath>

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "board/GameBoard.h"
#include "board/NormalBoardUI.h"
#include "data/GameUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteText.h"
#include "engine/toolkit/TiledSprite.h"
#include "foundation/AudioMgr.h"
#include "foundation/ScheduleDestroyScript.h"
#include "foundation/Utils.h"

namespace mz {

namespace {

using D = HexTile::Direction;
using Ease = vEasing::EaseType;
using TileList = std::vector<std::shared_ptr<MainTile>>;

// The rocket's three lines, in the order its area and its fireballs walk them.
constexpr D kRocketDirections[] = {D::TopLeft, D::BotRight, D::TopRight, D::BotLeft, D::Top, D::Bot};

constexpr float kBoosterFlightTime = 0.4f;  // s from the HUD icon to the cell
constexpr int kBoosterFlightSamples = 5;    // path samples per control point
constexpr float kBombEffectLife = 1.5f;     // s
constexpr float kEffectDepth = -5000.0f;    // in front of every piece
constexpr float kPowerupEffectDepth = -500.0f;
constexpr float kBoltDepth = -100.0f;
constexpr float kBoltMaxDelay = 0.1f;  // s, a random start for each bolt
// The cap on recoloured cells. Three full rings around a hex cell plus the cell itself would be 1
// + 6 + 12 + 18 = 37.
constexpr int kPotionCells = 20;
constexpr int kPotionRings = 3;

// Compares addresses, so two pieces of the same colour are different entries. The chain uses it to
// keep a record from being listed twice.
bool Holds(const TileList& list, const MainTile* record) {
    return std::any_of(list.begin(), list.end(), [record](const auto& t) { return t.get() == record; });
}

bool IsBoosterObject(int id) {
    return id == Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB || id == Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET ||
           id == Constants::MAIN_TILE_OBJECT_BOOSTER_VROCKET;
}

// The vertical rocket's side cells: the lower diagonal neighbour, else the upper one.
HexTile* SideCell(const HexTile* c, D lower, D upper) {
    HexTile* n = c->GetNeighbor(lower);
    return n ? n : c->GetNeighbor(upper);
}

// Adds to what is already in the list, so several columns can be gathered in one vector. A caller
// that wants the starting cell in the list adds it itself, as getBoosterArea does for the side
// cells.
void AppendColumn(std::vector<HexTile*>& out, const HexTile* c) {
    for (HexTile* t : c->GetTilesInDirection(D::Top, HexTile::kToEdge)) out.push_back(t);
    for (HexTile* t : c->GetTilesInDirection(D::Bot, HexTile::kToEdge)) out.push_back(t);
}

Vector3 CellPoint(const HexTile* cell, float z) {
    const Vector2 c = GameBoard::GetCenterPositionFromCoordinates(cell->X(), cell->Y());
    return {c.x, c.y, z};
}

}  // namespace

// Gives null without a parent or a template, so callers test the result and go on without the
// effect.
GameObject* GameBoard::InstantiateEffect(const char* name, GameObject* parent) const {
    if (!parent) return nullptr;
    std::shared_ptr<const Template> tmpl = Template::Load(name);  // a missing one is logged
    return tmpl ? World::Current().Instantiate(*tmpl, parent) : nullptr;
}

// --- boosters ---------------------------------------------------------------------------

int GameBoard::getRandomBooster() const {
    return specials_.AvailableBoosters().empty() ? Constants::BOOSTER_BOMB
                                                 : Utils::GetRandomItem(specials_.AvailableBoosters());
}

// An empty list falls back to the bomb, and a single entry is returned even if it was the last
// one. With two or more, one occurrence of the last booster is taken out of a copy, which cannot
// empty it. From {1, 2, 3} with last 2 the draw is between 1 and 3.
int BoardSpecials::getRandomBoosterExcluding(int lastBooster) const {
    if (availableBoosters_.empty()) return Constants::BOOSTER_BOMB;
    if (availableBoosters_.size() == 1) return availableBoosters_.front();
    std::vector<int> rest = availableBoosters_;
    if (auto it = std::find(rest.begin(), rest.end(), lastBooster); it != rest.end()) rest.erase(it);
    return Utils::GetRandomItem(rest);
}

// Ids other than the bomb and the rockets map to the vertical rocket, the same fallback that
// getBoosterArea and fireBooster use for object ids.
int GameBoard::getBoosterObjectFromId(int boosterId) {
    if (boosterId == Constants::BOOSTER_BOMB) return Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB;
    if (boosterId == Constants::BOOSTER_ROCKETS) return Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET;
    return Constants::MAIN_TILE_OBJECT_BOOSTER_VROCKET;
}

std::vector<std::shared_ptr<MainTile>> BoardGrid::getBoosters() const {
    TileList out;
    for (const HexTile* cell : Cells().GetAllTilesFromBottom())
        if (auto record = Get(cell->X(), cell->Y()); record && record->Type() == MainTile::TileType::Booster)
            out.push_back(std::move(record));
    return out;
}

// Returns cells, not pieces: callers look up what lies on them and filter it. The bomb takes two
// rings, at most 6 + 12 = 18 cells, the rocket six arms to the edge, and other ids the columns of
// the cell and of its two sides. A null cell gives an empty area, so the result of GetTile can be
// passed in unchecked.
std::vector<HexTile*> BoardGrid::getBoosterArea(const HexTile* cell, int objectId) {
    std::vector<HexTile*> out;
    if (!cell) return out;
    if (objectId == Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB) return cell->GetNeighborsUpToDistance(2);
    if (objectId == Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET) {
        for (D d : kRocketDirections)
            for (HexTile* t : cell->GetTilesInDirection(d, HexTile::kToEdge)) out.push_back(t);
        return out;
    }
    AppendColumn(out, cell);
    for (HexTile* side : {SideCell(cell, D::BotLeft, D::TopLeft), SideCell(cell, D::BotRight, D::TopRight)}) {
        // At the left or right edge a side may have no cell at all; the blast then covers fewer
        // columns.
        if (!side) continue;
        out.push_back(side);
        AppendColumn(out, side);
    }
    return out;
}

// Replaces one coloured piece by the current booster, flies it in from its HUD icon and then draws
// the next booster. With no candidate it returns before that draw, so the same booster stays
// current for the next call.
void GameBoard::generateBooster() {
    TileList candidates;
    for (const HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        // Pieces whose group holds a power-up are passed over, so a random placement does not take
        // a piece out of such a group.
        if (BoardGrid::canTileBeMatched(record.get()) && !hasMatchedGroupPowerup(record))
            candidates.push_back(std::move(record));
    }
    // A usable named cell replaces the whole candidate list, so the random pick below has one
    // choice. The match and power-up filters above do not apply to it.
    if (const std::optional<Point> named = specials_.TakeBoosterTarget()) {
        const Point at = *named;
        std::shared_ptr<MainTile> target = GetMainTile(at.x, at.y);
        // A tutorial names a cell of its own level; one without a coloured piece (no
        // cell, a void, a booster) would leave the new booster without a place.
        if (target && target->Object() && target->Type() == MainTile::TileType::Matchable)
            candidates = {std::move(target)};
        else
            Log::Warning("GameBoard: the booster target (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                         ") holds no coloured piece; the booster goes to a random piece");
    }
    if (candidates.empty()) return;

    const std::shared_ptr<MainTile> chosen = Utils::GetRandomItem(candidates);
    // The old piece fades and its cell is emptied before initMainTile puts the booster there; the
    // coordinates are kept for that call.
    const int x = chosen->X(), y = chosen->Y();
    chosen->Object()->FadeOut();
    SetMainTile(x, y, nullptr);

    const std::shared_ptr<MainTile> record =
        initMainTile(Constants::TileObject(getBoosterObjectFromId(specials_.CurrentBooster()), 0), x, y);
    if (record && record->Object()) {
        const std::shared_ptr<MainObject>& piece = record->Object();
        piece->SetIsStatic(true);  // the refill leaves it alone while it flies in
        // The landing runs later, when the booster may already be gone. The weak pointer lets it
        // do nothing then, instead of keeping the piece alive.
        std::weak_ptr<MainObject> weak = piece;
        auto land = [weak] {
            if (auto p = weak.lock()) {
                p->SetIsStatic(false);
                // The flight ends at x and y 0 but keeps the icon's depth offset, so this reset
                // also brings the sprite back to the depth of its container.
                if (GameObject* sprite = p->SpriteObj()) sprite->transform().SetLocalPosition(Vector3(0.0f));
            }
        };
        GameObject* sprite = piece->SpriteObj();
        if (sprite) {
            Vector3 offset(0.0f);
            // The sprite is a child of the container, so the difference of the two world positions
            // is the local start that puts it over the icon. Without a HUD or an icon the offset
            // stays zero and the sprite waits in place for the same time.
            const NormalBoardUI* hud = ui.Get();
            if (const GameObject* icon = hud ? hud->GetBoosterObject(specials_.CurrentBooster()) : nullptr)
                if (const GameObject* container = piece->BoardObj())
                    offset = icon->transform().position() - container->transform().position();
            sprite->transform().SetLocalPosition(offset);
            vQueue* q = vQueue::AddQueue(sprite, false);
            // The middle control point lies halfway: an offset of (400, 600) runs over (200, 300)
            // to (0, 0).
            q->AddTween(sprite,
                        vTweenParams::Build(
                            {offset, Vector3(offset.x / 2, offset.y / 2, offset.z), Vector3(0.0f, 0.0f, offset.z)},
                            kBoosterFlightSamples, kBoosterFlightTime, Ease::easeInExpo, "vtuLocalPosition"),
                        kBoosterFlightTime);
            q->AddDelay(kBoosterFlightTime);  // a moment of rest on its cell
            q->AddFunction(land);
        } else {
            // The same 0.8 s as flight plus rest. Without this call the piece would stay static.
            LaterOnBoard(2 * kBoosterFlightTime, land);  // no view to fly: it lands all the same
        }
    }

    // Must stay after the placement: the object id and the HUD icon above are both taken from the
    // current booster.
    specials_.SetCurrentBooster(specials_.getRandomBoosterExcluding(specials_.CurrentBooster()));
    if (NormalBoardUI* hud = ui.Get()) hud->UpdateBooster(specials_.CurrentBooster());
    PlaySound("booster_appeared");
}

// Shows the blast, counts it and gives the score, but removes no piece: the callers gather the
// area and clear it. A booster off the grid returns before the counters and the score.
void GameBoard::fireBooster(const MainTile& booster) {
    const HexTile* cell = grid_.Cells().GetTile(booster.X(), booster.Y());
    const int id = booster.Object() ? booster.Object()->Id() : 0;
    if (!cell) return;
    const char* sound = "line_effect";
    if (id == Constants::MAIN_TILE_OBJECT_BOOSTER_BOMB) {
        // addBombEffect takes a world position, while the cell's centre is relative to the effects
        // container, so the container's position is added. The fireballs are placed with local
        // positions and need no base.
        const Vector3 base = effectsCont ? effectsCont->transform().position() : Vector3(0.0f);
        addBombEffect(base + CellPoint(cell, kEffectDepth));
        ++stats->boosterBombs;
        sound = "powerup_bomb";
    } else if (id == Constants::MAIN_TILE_OBJECT_BOOSTER_ROCKET) {
        for (D d : kRocketDirections)
            triggerEffectLine(cell->X(), cell->Y(), 0, cell->GetDirectionVector(d), Vector3(0.0f));
        ++stats->boosterRockets;
    } else {
        const Vector2 up = cell->GetDirectionVector(D::Top), down = cell->GetDirectionVector(D::Bot);
        for (const HexTile* from : {cell, static_cast<const HexTile*>(SideCell(cell, D::BotLeft, D::TopLeft)),
                                    static_cast<const HexTile*>(SideCell(cell, D::BotRight, D::TopRight))}) {
            if (!from) continue;
            triggerEffectLine(from->X(), from->Y(), 0, up, Vector3(0.0f));
            triggerEffectLine(from->X(), from->Y(), 0, down, Vector3(0.0f));
        }
        ++stats->boosterVRockets;
    }
    // A flat amount for each firing, independent of how many pieces the blast hits.
    addScore(kBoardTuning.BOOSTER_SCORE);
    addScoreText(cell->X(), cell->Y(), kBoardTuning.BOOSTER_SCORE);
    PlaySound(sound);
}

void GameBoard::addBombEffect(const Vector3& pos) {
    GameObject* effect = InstantiateEffect("BombEffect", effectsCont.Get());
    if (!effect) return;
    // Hidden while it is moved, so that the effect does not show or start at its template's
    // position.
    effect->SetActive(false);
    effect->transform().SetPosition(pos);
    effect->SetActive(true);
    ScheduleDestroyScript::ScheduleDestroy(effect, kBombEffectLife);
}

// Sends two fireballs from the cell, one along diff and one against it. With a unit diff each
// travels twice the grid's width in HEX_X_DIFF steps, 16 steps on a grid 8 wide, so that the
// flight carries past the edge from any cell.
void GameBoard::triggerEffectLine(int x, int y, float delay, const Vector2& diff, const Vector3& originOffset) {
    const Vector2 c = GetCenterPositionFromCoordinates(x, y);
    const Vector3 from = Vector3(c.x, c.y, kEffectDepth) + originOffset;
    const Vector3 span = Vector3(diff.x, diff.y, 0.0f) * static_cast<float>(HEX_X_DIFF * grid_.Width() * 2);
    triggerEffectFromTo(delay, from, from + span, kBoardTuning.LINE_VELOCITY);
    triggerEffectFromTo(delay, from, from - span, kBoardTuning.LINE_VELOCITY);
}

void GameBoard::triggerEffectFromTo(float delay, const Vector3& fromPos, const Vector3& toPos, float velocity) {
    // The time follows from the distance, so fireballs with the same velocity move equally fast on
    // long and short paths. The velocity must not be zero. The struct is captured by value because
    // this local is gone when a delayed call runs.
    TriggerEffectStruct effect{fromPos, toPos, glm::length(toPos - fromPos) / velocity};
    LaterOnBoard(delay, [this, effect] { triggerEffectFromToCallback(effect); });
}

void GameBoard::triggerEffectFromToCallback(const TriggerEffectStruct& effect) {
    GameObject* fireball = InstantiateEffect("FireballParticleSystem", effectsCont.Get());
    if (!fireball) return;
    fireball->SetActive(false);
    fireball->transform().SetLocalPosition(effect.fromPos);
    fireball->SetActive(true);
    for (ParticleSystem* ps : fireball->GetComponentsInChildren<ParticleSystem>(true)) ps->Play();
    // The tween's end callback destroys the fireball, so its life equals its travel time.
    vTween::AddTween(fireball, vTweenParams::Build3(effect.fromPos, effect.toPos, effect.time, Ease::linear,
                                                    "vtuLocalPosition", "vtcDestroy"));
}

// --- the chain --------------------------------------------------------------------------

bool GameBoard::processPowerupBoosterTiles(TileList& tiles, bool isDirect, bool& puzzleTriggered,
                                           FiredBoosters& fired) {
    // One pass over the list: fires the specials found in it and appends the pieces they reach. It
    // returns true when lightning fired or a bomb added pieces, and the caller then runs it again
    // on the longer list. The caller keeps the fired list across passes.
    puzzleTriggered = false;
    bool result = false;
    // The copy is also needed because appending may reallocate the vector, which would break a
    // loop running over it directly.
    const TileList snapshot = tiles;  // pieces appended now wait for the next pass
    for (const std::shared_ptr<MainTile>& record : snapshot) {
        MainObject* piece = record->Object().get();
        if (!piece) continue;
        const int powerup = piece->PowerupId();
        // Counted before the switch below, where the hourglass, potion, lightning and bomb set the
        // id to none. That reset keeps a later pass from counting or firing the same one again.
        if (powerup != Constants::POWERUP_NONE) stats->AddPowerup(powerup);

        // A booster keeps its object id after firing, so the fired list is what stops a second
        // blast. It holds raw pointers, compared by address, so the records must stay alive as
        // long as it is in use.
        if (IsBoosterObject(piece->Id()) && std::find(fired.begin(), fired.end(), record.get()) == fired.end()) {
            fired.push_back(record.get());
            // Boosters in the area join the list as well as coloured pieces; what is already
            // listed is left out, so no piece is removed twice.
            for (HexTile* cell :
                 BoardGrid::getBoosterArea(grid_.Cells().GetTile(record->X(), record->Y()), piece->Id())) {
                std::shared_ptr<MainTile> other = GetMainTile(cell->X(), cell->Y());
                if (other && BoardGrid::canTileOrBoosterBeMatched(other.get()) && !Holds(tiles, other.get()))
                    tiles.push_back(std::move(other));
            }
            fireBooster(*record);
        }

        switch (powerup) {
            case Constants::POWERUP_HOURGLASS:
                fireHourglass(*piece);
                break;
            case Constants::POWERUP_POTION:
                firePotion(*record);
                break;
            case Constants::POWERUP_LIGHTNING:
                // Takes in the pieces of the same colour across the board. Another pass is
                // requested even if none was added; the id is reset first, so this piece does not
                // ask again.
                extendLightningTiles(tiles, record);
                PlaySound("powerup_lightning");
                piece->SetPowerupId(Constants::POWERUP_NONE);
                result = true;
                break;
            case Constants::POWERUP_PUZZLE:
                clearHighlightedTiles();
                piece->RemovePowerup();
                // A puzzle hit directly during play opens at once and ends the pass: the rest of
                // the snapshot is not handled in this call, and the flag tells the caller why. In
                // other cases, such as a blast from removeBooster, it is left pending for the
                // refill.
                if (isDirect && currentState == GameState::Play) {
                    initPuzzle();
                    puzzleTriggered = true;
                    return false;
                }
                refill_.SetPuzzlePending(true);
                break;
            case Constants::POWERUP_BOMB: {
                // Reset before the neighbours are collected, so the bomb goes off once. If two of
                // its six neighbours are not yet listed, those two are appended and another pass
                // is requested; if all are listed, it asks for none.
                piece->SetPowerupId(Constants::POWERUP_NONE);
                const HexTile* cell = grid_.Cells().GetTile(record->X(), record->Y());
                if (!cell) break;
                for (const HexTile* n : cell->GetNeighbors()) {
                    std::shared_ptr<MainTile> other = GetMainTile(n->X(), n->Y());
                    if (other && BoardGrid::canTileOrBoosterBeMatched(other.get()) && !Holds(tiles, other.get())) {
                        tiles.push_back(std::move(other));
                        result = true;
                    }
                }
                break;
            }
            default:
                break;
        }
    }
    return result;
}

// Fires a booster and the boosters its blast reaches, nearest links first, then removes the
// coloured pieces they hit. The work list gives up one booster per round, and one that is waiting
// or done is not queued again, so the loop ends. If rockets A and B face each other, A queues B,
// and B finds A in the done list.
void GameBoard::removeBooster(const std::shared_ptr<MainTile>& sbooster) {
    TileList queue{sbooster}, done, hit;
    while (!queue.empty()) {
        const std::shared_ptr<MainTile> b = queue.front();
        queue.erase(queue.begin());
        done.push_back(b);
        const int id = b->Object() ? b->Object()->Id() : 0;
        // The area is read while the booster still has its object, because the id decides its
        // shape.
        for (HexTile* cell : BoardGrid::getBoosterArea(grid_.Cells().GetTile(b->X(), b->Y()), id)) {
            std::shared_ptr<MainTile> other = GetMainTile(cell->X(), cell->Y());
            if (BoardGrid::canTileBeMatched(other.get())) {
                if (!Holds(hit, other.get())) hit.push_back(std::move(other));
            } else if (BoardGrid::canBoosterBeMatched(other.get()) && !Holds(queue, other.get()) &&
                       !Holds(done, other.get())) {
                queue.push_back(std::move(other));
            }
        }
        // Firing comes before the cell is emptied. The comparison then makes sure that the cell is
        // cleared just when it still holds this booster, not another record.
        fireBooster(*b);
        if (b->Object()) b->Object()->FadeOut();
        if (GetMainTile(b->X(), b->Y()) == b) SetMainTile(b->X(), b->Y(), nullptr);
    }

    // Blasts that took no coloured piece still emptied their boosters' cells: the refill
    // below must run all the same, for it is what calls the final splash's next step.
    if (!hit.empty()) {
        // The hit pieces may carry power-ups of their own, so they go through the chain until a
        // pass asks for no more.
        TileList list = hit;
        FiredBoosters fired;
        // The boosters above have already fired. Entering them here keeps the chain from firing
        // and scoring them again if it meets their records.
        for (const auto& b : done) fired.push_back(b.get());
        bool more = true;
        while (more) {
            bool unused = false;
            more = processPowerupBoosterTiles(list, false, unused, fired);
        }
        // What the chain added beyond the direct hits is deleted in a separate call, because it
        // gets another effect and another flag. Holds keeps a piece out of both lists.
        TileList extra;
        for (const auto& record : list)
            if (!Holds(hit, record.get())) extra.push_back(record);
        deleteRemovedTiles(hit, "", false);
        deleteRemovedTiles(extra, "MatchEffectBomb", true);
    }

    // Runs with or without hits. The Animate state holds for 0.35 s and Shuffle is set as the
    // state after it; the highlight is dropped because its pieces may be gone.
    updateUI();
    currentState = GameState::Animate;
    nextState = GameState::Shuffle;
    animationTimeLeft = 0.35f;
    animationStopTime = true;
    highlightedTiles.reset();
}

// --- power-ups --------------------------------------------------------------------------

void GameBoard::checkPowerups() {
    // Tries to place what is due. A waiting power-up that finds no group stays in its list and is
    // tried again on the next call.
    const float dt = Time::deltaTime();
    // The index moves on just when nothing was erased, since erasing shifts the next entry into
    // the same place.
    for (size_t i = 0; i < specials_.Waiting().size();) {
        if (addPowerup(specials_.Waiting()[i]))
            specials_.Waiting().erase(specials_.Waiting().begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // Entries appended during the walk are reached by it and counted down too.
    for (size_t i = 0; i < specials_.Queue().size();) {
        specials_.Queue()[i].timeLeft -= dt;
        // The id is copied because emplace_back below may move the vector's storage.
        const int id = specials_.Queue()[i].powerupId;
        // A due entry without a free group keeps its expired time and is tried again on the next
        // call. Once placed, it makes way for a fresh entry at the end: with a drawn time of 10 s
        // and a frame of 0.02 s, that entry stands at 9.98 s after this walk.
        if (specials_.Queue()[i].timeLeft <= 0 && addPowerup(id)) {
            float next = 0, from = 0, to = 0;
            if (BoardTuning::PowerupMainTimes(id, from, to)) next = Utils::GetRandomFloat(from, to);
            specials_.Queue().emplace_back(id, next);
            specials_.Queue().erase(specials_.Queue().begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Comes last, so a power-up placed in this call is lit at once.
    checkPowerupHighlights();
}

// Counts down the lifetime that was set when the power-up was placed. One that runs out is taken
// off its piece without firing, and the piece stays.
void GameBoard::checkRemovePowerups() {
    const float dt = Time::deltaTime();
    for (const HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        const std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        MainObject* piece = record ? record->Object().get() : nullptr;
        if (!piece || piece->PowerupId() == Constants::POWERUP_NONE) continue;
        piece->PowerupTime -= dt;
        if (piece->PowerupTime <= 0) piece->RemovePowerup();
    }
}

// Works in two walks: the first collects the groups that hold a power-up, the second sets or
// clears the highlight on the pieces. Clearing matters as much as setting, because a piece can
// drop out of a group when its neighbours change.
void GameBoard::checkPowerupHighlights() {
    std::vector<const MainTile*> lit;
    for (const HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        const std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        if (!record || !record->Object() || record->Object()->PowerupId() == Constants::POWERUP_NONE) continue;
        // A piece already collected belongs to a group gathered earlier, so a group with two
        // power-ups is searched once.
        if (std::find(lit.begin(), lit.end(), record.get()) != lit.end()) continue;
        for (const auto& member : grid_.getMatchedGroup(record)) lit.push_back(member.get());
    }
    for (const HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        const std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        if (!record || !record->Object()) continue;
        if (std::find(lit.begin(), lit.end(), record.get()) != lit.end())
            record->Object()->AddHighlight();
        else
            record->Object()->RemoveHighlight();
    }
}

// Puts the power-up on a random piece of a random group and starts its lifetime. False means that
// no group was found; checkPowerups relies on this to keep the entry. The group's pieces must have
// objects, as the result is dereferenced directly.
bool GameBoard::addPowerup(int powerupId) {
    const TileList group = getRandomMatchableGroup3Plus(true);
    if (group.empty()) return false;
    MainObject& piece = *Utils::GetRandomItem(group)->Object();
    piece.AddPowerup(powerupId);
    piece.PowerupTime = kBoardTuning.MAX_POWERUP_DURATION;
    return true;
}

// Unlike addPowerup, this takes the named cell as it is, without asking for a group; a cell
// without a piece is ignored.
void GameBoard::addPowerupToCoords(int x, int y, int powerupId) {
    const std::shared_ptr<MainTile> record = GetMainTile(x, y);
    if (!record || !record->Object()) return;
    record->Object()->AddPowerup(powerupId);
    record->Object()->PowerupTime = kBoardTuning.MAX_POWERUP_DURATION;
}

void GameBoard::InitPowerup(int powerupId, int x, int y) {
    const std::shared_ptr<MainTile> record = GetMainTile(x, y);
    if (record && record->Object() && record->Type() == MainTile::TileType::Matchable) {
        record->Object()->AddPowerup(powerupId);
        record->Object()->PowerupTime = kBoardTuning.MAX_POWERUP_DURATION;
    } else {
        // The schedule below still brings the power-up onto a group soon.
        Log::Warning("GameBoard: no coloured piece at (" + std::to_string(x) + ", " + std::to_string(y) +
                     ") for the tutorial's power-up " + std::to_string(powerupId));
    }
    // Old queue entries of this kind are dropped before the new one goes in, so the kind stands in
    // the queue once, with the tutorial's time. This also happens when the cell above could not be
    // used.
    removePowerupsQueuePowerup(powerupId);
    specials_.Queue().emplace_back(powerupId, kBoardTuning.INITIAL_POWERUP_TIME_TUTORIAL);
}

// Removes all queue entries of the kind; the waiting list is not touched.
void GameBoard::removePowerupsQueuePowerup(int powerupId) {
    std::erase_if(specials_.Queue(), [powerupId](const PowerupsQueueEntry& e) { return e.powerupId == powerupId; });
}

// Takes the power-ups off without going through the chain, so none of them fires or is counted in
// the statistics.
void GameBoard::removeAllPowerups() {
    for (const HexTile* cell : grid_.Cells().GetAllTilesFromBottom())
        if (auto record = GetMainTile(cell->X(), cell->Y());
            record && record->Object() && record->Object()->PowerupId() != Constants::POWERUP_NONE)
            record->Object()->RemovePowerup();
}

// The flying icon and the text are decoration: if either cannot be made, the time is still added,
// the sound played and the power-up used up.
void GameBoard::fireHourglass(MainObject& piece) {
    GameObject* effects = effectsCont.Get();
    GameObject* icon = piece.PowerupObj();
    // A fresh instance of the icon's template: the icon itself may still be growing in.
    GameObject* copy = icon ? InstantiateEffect("PowerupBoard2", effects) : nullptr;
    if (copy) {
        // Placed in world space over the icon first; then just the local depth is replaced, which
        // brings the copy in front of the pieces.
        copy->transform().SetPosition(icon->transform().position());
        Vector3 local = copy->transform().localPosition();
        local.z = kPowerupEffectDepth;
        copy->transform().SetLocalPosition(local);
        // Ends a tween that may already run on the new copy, so that it does not work against the
        // flight queued below.
        vTween::Stop(copy);
        const Vector3 p = copy->transform().position();
        const NormalBoardUI* hud = ui.Get();
        // Without a HUD the target is the icon's own place, and the copy flies a small loop there
        // before it fades.
        const Vector3 t = hud ? hud->GetTimePosition() : p;
        vQueue* q = vQueue::AddQueue(copy, false);
        // The flight takes 0.5 s and the fade starts after 0.3 s and lasts 0.2 s, so both end
        // together and the copy is destroyed on arrival.
        q->AddTween(copy,
                    vTweenParams::Build({p, Vector3(t.x + 100, t.y + 100, p.z), Vector3(t.x, t.y, p.z)}, 5, 0.5f,
                                        Ease::easeInSine, "vtuPosition"),
                    0.3f);
        q->AddTween(copy, vTweenParams::BuildF(1, 0, 0.2f, Ease::easeOutSine, "vtuSpriteAlpha", "vtcDestroy"));

        if (GameObject* text = InstantiateEffect("HourglassPowerupText", effects)) {
            if (SpriteText* st = text->GetComponent<SpriteText>()) st->SetAlpha(0.0f);
            const Vector3 from = p + Vector3(0.0f, 0.0f, -2000.0f);
            const Vector3 to = from + Vector3(0.0f, 0.7f * static_cast<float>(HEX_Y_DIFF), 0.0f);
            text->transform().SetPosition(from);
            vQueue* tq = vQueue::AddQueue(text, false);
            // The rise lasts 1.2 s, as long as the fade-in of 0.2 s plus the fade-out of 1.0 s.
            // Its end destroys the text, so a shorter rise would cut the fade off.
            tq->AddTween(text, vTweenParams::Build3(from, to, 1.2f, Ease::linear, "vtuPosition", "vtcDestroy"));
            tq->AddTween(text, vTweenParams::BuildF(0, 1, 0.2f, Ease::easeOutSine, "vtuTextAlpha"), 0.2f);
            tq->AddTween(text, vTweenParams::BuildF(1, 0, 1.0f, Ease::linear, "vtuTextAlpha"));
        }
    }
    // The seconds to add come from the power-up's data row; without a row the clock gains nothing.
    const auto row = GameUtils::GetPowerup(Constants::POWERUP_HOURGLASS);
    clock_.Add(static_cast<float>(row ? row->param : 0));
    PlaySound("powerup_hourglass");
    // Must follow the addition, so that the time-out effect is judged by the new time.
    checkTimeOutEffect();
    piece.SetPowerupId(Constants::POWERUP_NONE);
}

// Stops what still runs on the effect and its children, then grows and fades it for 0.2 s until it
// is destroyed. Without the stops, older tweens would go on writing the same scale and alpha.
void GameBoard::closePotionEffect(GameObject* potion) {
    if (!potion) return;
    vQueue::Stop(potion);  // the colour cycle
    vTween::Stop(potion);
    for (int i = 0; i < potion->transform().childCount(); ++i)
        vTween::Stop(&potion->transform().GetChild(i)->gameObject());
    // Starts at the present scale, because firePotion's growth from 1 to 1.5 may be cut short; an
    // effect caught at 1.2 goes on from 1.2 without a jump.
    const float from = potion->transform().localScale().x;
    vTween::AddTween(potion, vTweenParams::BuildF(from, 3, 0.2f, Ease::easeOutSine, "vtuLocalScale", "vtcDestroy"));
    vTween::AddTween(potion, vTweenParams::BuildF(1, 0, 0.2f, Ease::easeOutSine, "vtuChildrenSpriteAlpha"));
}

// Shows the effect and notes the place and colour; no piece changes colour yet. applyPotion does
// that later from the stored values.
void GameBoard::firePotion(const MainTile& record) {
    MainObject& piece = *record.Object();
    // A second potion before the refill takes the first one's place: the first effect
    // ends now instead of staying on the board for the rest of the game.
    closePotionEffect(specials_.Potion().effect.Get());
    specials_.Potion().effect = nullptr;
    if (GameObject* effect = InstantiateEffect("PowerupBoard3", effectsCont.Get())) {
        // The power-up's icon gives the position, or the piece's board object if there is no icon.
        const GameObject* at = piece.PowerupObj() ? piece.PowerupObj() : piece.BoardObj();
        if (at) effect->transform().SetPosition(at->transform().position());
        Vector3 local = effect->transform().localPosition();
        local.z = kPowerupEffectDepth;
        effect->transform().SetLocalPosition(local);
        vTween::AddTween(effect, vTweenParams::BuildF(1, 1.5f, 0.5f, Ease::easeInSine, "vtuLocalScale"));
        specials_.Potion().effect = effect;
    }
    // The stored cell is what marks a potion as pending, so it is set even when no effect could be
    // made. Cell and colour are copied out because this piece may be removed before they are used.
    specials_.Potion().cell = grid_.Cells().GetTile(record.X(), record.Y());
    specials_.Potion().colour = record.Param();
    PlaySound("powerup_potion");
    piece.SetPowerupId(Constants::POWERUP_NONE);
}

// The potion's own cell goes in first, so the cut to 20 cannot drop it. Of a full 37 cells the
// first 20 stay, and the order of GetNeighborsUpToDistance decides which. Near an edge there may
// be fewer than 20, and nothing is cut.
std::vector<HexTile*> BoardGrid::getPotionArea(const HexTile* cell) {
    std::vector<HexTile*> out;
    if (!cell) return out;
    out.push_back(const_cast<HexTile*>(cell));
    for (HexTile* t : cell->GetNeighborsUpToDistance(kPotionRings)) out.push_back(t);
    if (out.size() > static_cast<size_t>(kPotionCells)) out.resize(kPotionCells);
    return out;
}

// Carries out the potion noted by firePotion; without a pending cell it does nothing.
void GameBoard::applyPotion() {
    if (!specials_.Potion().cell) return;
    closePotionEffect(specials_.Potion().effect.Get());
    for (const HexTile* cell : BoardGrid::getPotionArea(specials_.Potion().cell)) {
        const std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        // Cells without a matchable coloured piece, such as those with a booster, still use up a
        // place among the 20.
        if (!BoardGrid::canTileBeMatched(record.get())) continue;
        // The colour is kept in two places, the visible object and the record. Both must change
        // together, or the board would match by a colour other than the one shown.
        record->Object()->ChangeMatchableParam(specials_.Potion().colour);
        record->SetParam(specials_.Potion().colour);
    }
    specials_.Potion().effect = nullptr;
    // Clearing the cell ends the pending state, so a second call does not recolour the area again.
    specials_.Potion().cell = nullptr;
}

// Adds the pieces that match the struck one, wherever they are, connected or not. Those already
// listed get no second entry and no bolt.
void GameBoard::extendLightningTiles(TileList& tiles, const std::shared_ptr<MainTile>& crossTile) {
    const Vector2 origin = GetCenterPositionFromCoordinates(crossTile->X(), crossTile->Y());
    for (const HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        if (!record || !BoardGrid::doMatchTilesMatch(crossTile.get(), record.get()) || Holds(tiles, record.get()))
            continue;
        // Listed before the bolt is made, so a piece is taken even if its effect cannot be
        // created.
        tiles.push_back(record);
        GameObject* bolt = InstantiateEffect("LightningBolt", effectsCont.Get());
        if (!bolt) continue;
        // The bolt starts at the struck piece, is turned towards the target and stretched to the
        // distance. For d = (100, 100) the angle is 45 degrees, converted from radians, and the
        // length about 141; the thickness keeps its value.
        const Vector2 d = GetCenterPositionFromCoordinates(cell->X(), cell->Y()) - origin;
        bolt->transform().SetLocalPosition({origin.x, origin.y, kBoltDepth});
        bolt->transform().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * 57.29578f});
        // Invisible at first, because the random delay of up to 0.1 s would otherwise show the
        // bolt before its fade-in.
        if (SpriteBase* first = bolt->GetComponentInChildren<SpriteBase>(true)) first->SetAlpha(0.0f);
        if (TiledSprite* tiled = bolt->GetComponentInChildren<TiledSprite>(true))
            tiled->SetDimensions({glm::length(d), tiled->dimensions().y});
        vQueue* q = vQueue::AddQueue(bolt, false);
        q->AddDelay(Utils::GetRandomFloat(0, kBoltMaxDelay));
        // The fade-in takes 0.1 s, but the next entry waits 0.2 s, so the bolt stands at full
        // strength for 0.1 s. With the fade-out and the longest delay it is gone after 0.4 s.
        q->AddTween(bolt, vTweenParams::BuildF(0, 1, 0.1f, Ease::easeInSine, "vtuChildrenSpriteAlpha"), 0.2f);
        q->AddTween(bolt, vTweenParams::BuildF(1, 0, 0.1f, Ease::easeOutSine, "vtuChildrenSpriteAlpha", "vtcDestroy"));
    }
}

}  // namespace mz
