// Building the board from its level, the drop-in of the opening, and the refill after
// every removal: collapse, new pieces, falling and the move guarantee.

#include <algorithm>
#include <cmath>
#include <limits>

#include "animation/vTween.h"
#include "board/GameBoard.h"
#include "data/BuildInfo.h"
#include "data/GameUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBase.h"
#include "engine/toolkit/SpriteBatch.h"
#include "foundation/AudioMgr.h"
#include "foundation/EventManager.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"

namespace mz {

namespace {

using D = HexTile::Direction;

constexpr float kDropInHeight = 1500;  // board units above its cell a piece starts its drop-in
constexpr float kDropInTime = 0.3f;    // seconds

// name is both the template of a single outline object and the key by which SideSprite finds the
// sprite for the batch.
struct Side {
    D direction;
    const char* name;
    const char* sprite;
};

// The six sides in the order the build tests them.
constexpr Side kSides[] = {
    {D::TopLeft, "SquareBgTL", "hex_edge_tl"},  {D::Top, "SquareBgT", "hex_edge_t"},
    {D::TopRight, "SquareBgTR", "hex_edge_tr"}, {D::Bot, "SquareBgB", "hex_edge_b"},
    {D::BotLeft, "SquareBgBL", "hex_edge_bl"},  {D::BotRight, "SquareBgBR", "hex_edge_br"},
};

const char* SideSprite(const std::string& name) {
    for (const Side& s : kSides)
        if (name == s.name) return s.sprite;
    return "";
}

bool IsHoleEntry(const Constants::TileObject& entry) {
    return entry.id == Constants::MAIN_TILE_OBJECT_EMPTY;
}

// Returns null when the template does not load, so callers check the result before they use it.
GameObject* InstantiateNamed(const char* name, GameObject* parent) {
    std::shared_ptr<const Template> tmpl = Template::Load(name);
    return tmpl ? World::Current().Instantiate(*tmpl, parent) : nullptr;
}

// Switches emission and playback together for every particle system found under root. A null root
// is ignored.
void SetEmission(GameObject* root, bool on) {
    if (!root) return;
    for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>(true)) {
        ps->SetEmissionEnabled(on);
        if (on)
            ps->Play();
        else
            ps->Stop();
    }
}

}  // namespace

// --- building ---------------------------------------------------------------------------

void GameBoard::init() {
    // The layout, column by column: entries past the end of the level's list are holes.
    // An entry that would make no cell record (MAIN_TILE_OBJECT_NONE, a kind the tables
    // do not know or one that is not a single cell) is a hole too: every cell then holds
    // a record, and no refill ever fills such a cell.
    std::vector<Constants::TileObject> layout(static_cast<size_t>(grid_.Width()) * static_cast<size_t>(grid_.Height()));
    const auto& kinds = Constants::getMAIN_TILE_OBJECTS();
    for (int col = 0; col < grid_.Width(); ++col) {
        for (int row = 0; row < grid_.Height(); ++row) {
            // The list is row by row although the loops run column by column: on a board 7 wide,
            // column 2 of row 3 is entry 2 + 7 * 3 = 23.
            const size_t index = static_cast<size_t>(col + grid_.Width() * row);
            Constants::TileObject entry(Constants::MAIN_TILE_OBJECT_EMPTY, 0);
            if (level && index < level->tiles.size()) entry = level->tiles[index].Duplicate();
            if (entry.id != Constants::MAIN_TILE_OBJECT_EMPTY) {
                auto it = kinds.find(entry.id);
                const bool single = it != kinds.end() && it->second->objectType == Constants::TILE_OBJECT_TYPE_SINGLE;
                if (!single) {
                    // MAIN_TILE_OBJECT_NONE becomes a hole silently, while any other unusable kind
                    // is logged with the level's id.
                    if (entry.id != Constants::MAIN_TILE_OBJECT_NONE)
                        Log::Warning("GameBoard: level " + std::to_string(level->id) + " names the tile object " +
                                     std::to_string(entry.id) + ", which makes no cell; the cell is a hole");
                    entry = Constants::TileObject(Constants::MAIN_TILE_OBJECT_EMPTY, 0);
                }
            }
            layout[index] = entry;
        }
    }

    // The layout is complete before the first cell is built, because checkGenerateEdge looks at
    // neighbours this second pass has not reached yet.
    filledCells_.clear();
    for (int row = 0; row < grid_.Height(); ++row) {
        for (int col = 0; col < grid_.Width(); ++col) {
            const Constants::TileObject& entry = layout[static_cast<size_t>(col + grid_.Width() * row)];
            std::shared_ptr<MainTile> record = initMainTile(entry, col, row);
            // Only matchable pieces are hidden. Other kinds stay visible from the start, and
            // initialDropTile switches a hidden piece back on.
            if (record && record->Object() && record->Object()->Id() == Constants::MAIN_TILE_OBJECT_MATCHABLE)
                Utils::ObjectActive(record->Object()->BoardObj(), false);  // shown by the drop-in
            if (!IsHoleEntry(entry)) {
                filledCells_.emplace_back(col, row);
                for (const Side& side : kSides) checkGenerateEdge(layout, col, row, side.direction, side.name);
            }
        }
    }

    // The frenzy glitter along the outline, off until a frenzy starts.
    for (const EdgeInfo& edge : edgeTiles) {
        // Two templates serve all six sides: the three upper ones share one and the three lower
        // ones the other, each turned to its side by getRotationFromDirection.
        const bool upper = edge.dir == D::Top || edge.dir == D::TopLeft || edge.dir == D::TopRight;
        GameObject* glitter = InstantiateNamed(upper ? "HexTileGlitterTL" : "HexTileGlitterBR", bgCont.Get());
        if (!glitter) continue;
        glitter->transform().SetLocalPosition({edge.pos.x, edge.pos.y, 500.0f});
        glitter->transform().SetLocalEulerAngles({0.0f, 0.0f, getRotationFromDirection(edge.dir)});
        fishFrenzyObjects.emplace_back(glitter);
        SetEmission(glitter, false);
    }

    // The cells' background: one static batch.
    if (!filledCells_.empty())
        if (SpriteBatch* batch = bgBatcherBg.Get())
            if (GameObject* sample = InstantiateNamed("SquareBgBlack", bgCont.Get())) {
                // The sample object exists only to supply the sprite collection and the combined
                // scale. It is destroyed once the batch has been built.
                if (const SpriteBase* s = sample->GetComponentInChildren<SpriteBase>(true)) {
                    const Vector3 scale = sample->transform().localScale() * s->scale();
                    batch->SetCollection(s->collection());
                    batch->ClearEntries();
                    for (const auto& [col, row] : filledCells_) {
                        const Vector2 c = GetCenterPositionFromCoordinates(col, row);
                        // The shade goes into the alpha channel, and the centre's y doubles as
                        // depth, so cells are layered by their height on the board.
                        batch->AddSprite("hex_black", {c.x, c.y, c.y}, QuaternionIdentity(), scale,
                                         Color(1, 1, 1, GetBackgroundShade(col, row)));
                    }
                    batch->Build();
                }
                World::Current().DestroyImmediate(sample);
            }

    // The outline: one static batch (one object per side in debug builds, made above).
    if (!edgeTiles.empty() && !BuildInfo::IS_DEBUG)
        if (SpriteBatch* batch = bgBatcher.Get())
            if (GameObject* sample = InstantiateNamed("SquareBgTL", bgCont.Get())) {
                if (const SpriteBase* s = sample->GetComponentInChildren<SpriteBase>(true)) {
                    const Vector3 scale = sample->transform().localScale() * s->scale();
                    batch->SetCollection(s->collection());
                    batch->ClearEntries();
                    // edgeTiles holds one entry per open side, so a cell with three open sides
                    // adds three sprites at the same centre. The sprite's own artwork sets them
                    // apart.
                    for (const EdgeInfo& edge : edgeTiles)
                        batch->AddSprite(SideSprite(edge.name), {edge.pos.x, edge.pos.y, edge.pos.y},
                                         QuaternionIdentity(), scale);
                    batch->Build();
                }
                World::Current().DestroyImmediate(sample);
            }

    // A fresh deal can hold no group at all (one game in six on a level full of holes),
    // and nothing but a removal would ever change that: the player could not play. The
    // refill's move guarantee makes the first move too.
    if (!grid_.canBoardBeMatched()) grid_.addMatchableGroupBottom();

    updateUI();
    // The events are queued last, after the grid, the outline and the first possible move are in
    // place.
    if (EventManager* bus = EventManager::Instance()) {
        bus->QueueEvent(WindowEvent("Transition", "Call"));
        bus->QueueEvent(WindowEvent("InitScript", "Call"));
    }
}

// Creates the record for a cell that has none. Returns null, changing nothing, when the cell is
// already taken or the kind is unknown or not a single cell; initShuffle skips such a cell.
std::shared_ptr<MainTile> GameBoard::initMainTile(const Constants::TileObject& info, int x, int y) {
    if (GetMainTile(x, y)) return nullptr;
    if (info.id == Constants::MAIN_TILE_OBJECT_EMPTY) {
        auto record = std::make_shared<MainTile>(&grid_.Cells(), x, y);
        record->SetType(MainTile::TileType::Empty);
        auto hole = std::make_shared<MainObject>(MainObject::ObjectType::Empty, info.id, 0, 0);
        // A hole is a real record with a static, stable object. A null record would look like an
        // empty cell and be filled by the refill, and an unstable object would make
        // shuffleMoveTiles report movement.
        hole->SetIsStatic(true);
        hole->SetIsStable(true);
        record->SetObject(std::move(hole));
        SetMainTile(x, y, record);
        return record;
    }
    const auto& kinds = Constants::getMAIN_TILE_OBJECTS();
    auto it = kinds.find(info.id);
    if (it == kinds.end() || it->second->objectType != Constants::TILE_OBJECT_TYPE_SINGLE) return nullptr;
    return initTileSingle(info, *it->second, x, y, mainTileCont.Get());
}

// Replaces whatever the cell holds: the old object is destroyed first, then a new record and piece
// take its place. The parameters are settled before the piece is made, because its constructor
// takes them from the record.
std::shared_ptr<MainTile> GameBoard::initTileSingle(const Constants::TileObject& tileInfo,
                                                    const Constants::MainTileObject& info, int x, int y,
                                                    GameObject* cont) {
    if (const auto& old = GetMainTile(x, y); old && old->Object()) old->Object()->Destroy();
    auto record = std::make_shared<MainTile>(&grid_.Cells(), x, y);
    initTileParams(*record, tileInfo, info);
    record->SetType(MainTile::GetTileTypeFromTileTypeId(info.tileType));
    auto piece =
        std::make_shared<MainObject>(MainObject::ObjectType::Single, info.id, record->Param(), record->Param2());
    piece->SetIsStatic(info.isStatic);
    const Vector2 c = GetCenterPositionFromCoordinates(x, y);
    // The piece starts at the centre of its cell. For a refill, initShuffle lifts it above the
    // column afterwards.
    piece->Init(cont, c.x, c.y);
    record->SetObject(std::move(piece));
    SetMainTile(x, y, record);
    return record;
}

void GameBoard::initTileParams(MainTile& tile, const Constants::TileObject& tileInfo,
                               const Constants::MainTileObject& info) {
    // A param of 0 asks for a random colour, which is how initShuffle orders its new pieces. A
    // matchable piece whose param exceeds MAX_MATCHABLES_COUNT is given a random colour as well;
    // other kinds keep a high value.
    tile.SetParam(tileInfo.param);
    if (tile.Param() == 0) tile.SetParam(GetRandomMatchableId());
    if (info.id == Constants::MAIN_TILE_OBJECT_MATCHABLE && tile.Param() > Constants::MAX_MATCHABLES_COUNT)
        tile.SetParam(GetRandomMatchableId());
}

int GameBoard::GetRandomMatchableId() const {
    // Without a level each random colour is 1.
    return level ? GameUtils::GetRandomMatchableId(*level) : 1;
}

// Records a side as outline when nothing lies beyond it, either because the board ends there or
// because the neighbour is a hole. A lone cell surrounded by holes therefore gets six entries, and
// a cell with six filled neighbours gets none.
void GameBoard::checkGenerateEdge(const std::vector<Constants::TileObject>& layout, int x, int y, D direction,
                                  const std::string& name) {
    const HexTile* cell = grid_.Cells().GetTile(x, y);
    const HexTile* n = cell ? cell->GetNeighbor(direction) : nullptr;
    // The layout is asked instead of the grid, since the neighbour's record may not exist yet. The
    // index follows the same row-by-row order as in init.
    if (n && !IsHoleEntry(layout[static_cast<size_t>(n->X() + grid_.Width() * n->Y())])) return;
    EdgeInfo edge;
    edge.tile = grid_.Cells().GetTile(x, y);
    edge.pos = GetCenterPositionFromCoordinates(x, y);
    edge.dir = direction;
    edge.name = name;
    edgeTiles.push_back(edge);
    if (BuildInfo::IS_DEBUG)
        if (GameObject* side = InstantiateNamed(name.c_str(), bgCont.Get()))
            side->transform().SetLocalPosition({edge.pos.x, edge.pos.y, edge.pos.y - 1000.0f});
}

// Degrees about z, going clockwise from TopLeft in steps of 60: TopLeft 0, Top -60, TopRight -120,
// BotRight -180, Bot -240, BotLeft -300.
float GameBoard::getRotationFromDirection(D dir) {
    switch (dir) {
        case D::Top:
            return -60;
        case D::TopLeft:
            return 0;
        case D::TopRight:
            return -120;
        case D::Bot:
            return -240;
        case D::BotLeft:
            return -300;
        case D::BotRight:
            return -180;
    }
    return 0;
}

// The shade repeats every three rows, with a different order in odd columns, so cells next to each
// other in a column always differ. Column 1, row 4 gives r = 1 and a shade of 0.7.
float GameBoard::GetBackgroundShade(int x, int y) {
    static constexpr float kEven[3] = {0.7f, 0.6f, 0.8f};
    static constexpr float kOdd[3] = {0.8f, 0.7f, 0.6f};
    // The extra + 3 keeps the index within 0 to 2 for a negative y too: -1 % 3 is -1 in C++, which
    // becomes 2.
    const int r = ((y % 3) + 3) % 3;
    return (x & 1) == 0 ? kEven[r] : kOdd[r];
}

// Spans the centres of all cells that are not holes, then widens the box by half a cell on every
// side. Holes around the edge do not count, so the result can be smaller than the grid.
Vector2 GameBoard::GetDimensions() const {
    // The limits start inverted, so the first cell found sets all four of them.
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minY = minX, maxY = maxX;
    bool any = false;
    for (const HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        const auto& record = GetMainTile(cell->X(), cell->Y());
        if (!record || record->Type() == MainTile::TileType::Empty) continue;
        const Vector2 c = GetCenterPositionFromCoordinates(cell->X(), cell->Y());
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
        any = true;
    }
    // A board without a single piece has no extent.
    if (!any) return Vector2(0.0f);
    return {maxX - minX + 2 * HEX_X_OFFSET, maxY - minY + 2 * (HEX_Y_DIFF / 2)};
}

// The piece's current position is taken as its landing point, so this must be called while the
// piece rests in its cell. During a running drop it would land short.
void GameBoard::initialDropTile(const std::shared_ptr<MainTile>& tile) {
    if (!tile || !tile->Object()) return;
    GameObject* container = tile->Object()->BoardObj();
    if (!container) return;
    Utils::ObjectActive(container, true);
    const Vector3 at = container->transform().localPosition();
    vTween::AddTween(container, vTweenParams::Build3(at + Vector3(0, kDropInHeight, 0), at, kDropInTime,
                                                     vEasing::EaseType::linear, "vtuLocalPosition"));
    // Each dropped piece asks for its own landing sound. playFallingSound decides which of them
    // are heard.
    LaterGlobal(kDropInTime, [this] { playFallingSound(); });
}

// --- the refill -------------------------------------------------------------------------

void GameBoard::initShuffle() {
    // The order from the bottom matters: a piece that falls leaves its old cell empty, and that
    // cell is visited later. In a column with a gap at the bottom and A and B above it, A falls
    // into the gap, B into A's old cell, and the top cell is left for a new piece.
    const auto& order = grid_.Cells().GetTilesFromBottom();
    // Collapse: the first stable, movable piece above each empty cell falls into it.
    for (HexTile* cell : order) {
        if (GetMainTile(cell->X(), cell->Y())) continue;
        for (HexTile* above : cell->GetTilesInDirectionInclThis(D::Top, HexTile::kToEdge)) {
            const std::shared_ptr<MainTile> record = GetMainTile(above->X(), above->Y());
            // The search goes on past holes and static pieces instead of stopping, so a movable
            // piece can fall through them into the cell below.
            if (!record || !record->Object()) continue;
            const MainObject& piece = *record->Object();
            if (piece.Type() == MainObject::ObjectType::Empty || !piece.IsStable() || piece.IsStatic()) continue;
            // Only the record and the target change here. The piece stays where it is drawn until
            // shuffleMoveTiles moves it.
            moveTileTo(record, cell->X(), cell->Y(), true);
            break;
        }
    }
    // New pieces for what is still empty, each starting above what is in its column.
    for (HexTile* cell : order) {
        if (GetMainTile(cell->X(), cell->Y())) continue;
        const Vector2 start = getNextHighestColumnTopPosition(cell);
        std::shared_ptr<MainTile> record =
            initMainTile(Constants::TileObject(Constants::MAIN_TILE_OBJECT_MATCHABLE, 0), cell->X(), cell->Y());
        if (!record) continue;
        moveTileTo(record, cell->X(), cell->Y(), false);
        // This comes after moveTileTo has set the cell's centre as the target, and it moves only
        // the current position. The distance between the two is the fall.
        record->Object()->SetCurrentPosition(start.x, start.y);
    }
}

// Advances each unstable piece by one step. The result is true whenever a piece was unstable at
// the start of the call, even if it lands in this very step, so the end of the fall shows one call
// later.
bool GameBoard::shuffleMoveTiles() {
    bool moving = false;
    for (HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        const std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        if (!record || !record->Object() || record->Object()->IsStable()) continue;
        moving = true;
        // Drop is called only in the step for which UpdatePosition returns true.
        if (record->Object()->UpdatePosition(kBoardTuning.TILE_SPEED)) record->Object()->Drop();
    }
    if (moving) playFallingSound();
    return moving;
}

// Changes the grid at once and gives the piece a new target, so the rules see the piece in its new
// cell while it is still falling on screen.
void GameBoard::moveTileTo(const std::shared_ptr<MainTile>& tile, int x, int y, bool clearExisting) {
    // The old cell must be cleared while the record still carries its old coordinates. After
    // SetPosition this line would wipe the new cell instead.
    if (clearExisting) SetMainTile(tile->X(), tile->Y(), nullptr);
    SetMainTile(x, y, tile);
    tile->SetPosition(x, y);
    const Vector2 c = GetCenterPositionFromCoordinates(x, y);
    if (tile->Object()) tile->Object()->SetTargetPosition(c.x, c.y);
}

// Finds the height from which a new piece starts. With a step of 100 and a cell centre at -300, q
// begins at -200; a piece drawn at 50 lifts it to 150, and one at 20 after that changes nothing.
Vector2 GameBoard::getNextHighestColumnTopPosition(const HexTile* gen) const {
    const Vector2 step(0.0f, static_cast<float>(HEX_Y_DIFF));
    Vector2 q = GetCenterPositionFromCoordinates(gen->X(), gen->Y()) + step;
    bool moved = false;
    auto consider = [&](const HexTile* cell) {
        const auto& record = GetMainTile(cell->X(), cell->Y());
        if (!record || record->Type() == MainTile::TileType::Empty || !record->Object()) return;
        const MainObject& piece = *record->Object();
        // The drawn position is compared, not the cell, because pieces that have just collapsed
        // are still shown at their old height.
        if (piece.SceneY() > q.y) {
            q = Vector2(piece.SceneX(), piece.SceneY()) + step;
            moved = true;
        }
    };
    for (const HexTile* cell : gen->GetTilesInDirectionInclThis(D::Top, HexTile::kToEdge)) consider(cell);
    // Cells below count too, since a piece assigned to one of them may still be drawn far above
    // it.
    for (const HexTile* cell : gen->GetTilesInDirection(D::Bot, HexTile::kToEdge)) consider(cell);
    // When no piece raised the start, it lies one step above row 0, so the new piece enters from
    // over the top of the board.
    if (!moved) q = GetCenterPositionFromCoordinates(gen->X(), 0) + step;
    return q;
}

void GameBoard::postShuffle() {
    // The order counts. The potion recolours pieces and so can break up groups, and the move
    // guarantee can recolour more, so the power-ups are checked only against the final colours.
    applyPotion();
    if (!grid_.canBoardBeMatched()) grid_.addMatchableGroupBottom();
    // A power-up whose group fell below three pieces waits for another group.
    for (const HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        const std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
        MainObject* piece = record ? record->Object().get() : nullptr;
        if (!piece || piece->PowerupId() == Constants::POWERUP_NONE) continue;
        if (static_cast<int>(grid_.getMatchedGroup(record).size()) >= kBoardTuning.MIN_MATCH_TILES) continue;
        // The id is read before RemovePowerup and then joins the waiting list, so the power-up is
        // not lost.
        const int id = piece->PowerupId();
        piece->RemovePowerup();
        specials_.Waiting().push_back(id);
    }
    checkPowerupHighlights();
    if (refill_.PuzzlePending()) {
        // The flag is cleared before the puzzle starts, so the next refill does not start it
        // again.
        refill_.SetPuzzlePending(false);
        initPuzzle();
    }
}

// Makes a group by giving the neighbours of one piece that piece's colour. The first pass picks at
// random near the bottom; the second walks the whole board in order, in case no low piece has two
// matchable neighbours. Returns false, with no colour changed, if no such piece exists anywhere.
bool BoardGrid::addMatchableGroupBottom() {
    // The three lowest half-rows, or all of them on a board with fewer.
    std::vector<std::shared_ptr<MainTile>> candidates;
    const auto& rows = Cells().GetRowsFromBottom();
    for (size_t r = 0; r < std::min<size_t>(3, rows.size()); ++r)
        for (const HexTile* cell : rows[r])
            if (auto record = Get(cell->X(), cell->Y())) candidates.push_back(record);

    // The record and its piece each hold the colour, so both are changed together.
    auto recolour = [](MainTile& target, int colour) {
        target.SetParam(colour);
        if (target.Object()) target.Object()->ChangeMatchableParam(colour);
    };
    while (!candidates.empty()) {
        // Taking the candidate out of the list means each one is tried once at most, which ends
        // the loop.
        const std::shared_ptr<MainTile> candidate = Utils::GetRandomItemAndRemove(candidates);
        if (!canTileBeMatched(candidate.get())) continue;
        std::vector<std::shared_ptr<MainTile>> neighbours = getMatchableNeighbors(*candidate);
        // Two neighbours are the minimum, because together with the candidate they make a group of
        // three.
        if (neighbours.size() < 2) continue;
        // The cap keeps the loop from drawing out of an empty list. A roll of 4 with only 3
        // neighbours recolours 3, which gives a group of at least 4.
        const int k = std::min(Utils::GetRandomInt(2, 5), static_cast<int>(neighbours.size()));
        for (int i = 0; i < k; ++i) recolour(*Utils::GetRandomItemAndRemove(neighbours), candidate->Param());
        return true;
    }
    for (const HexTile* cell : Cells().GetTilesFromBottom()) {
        const std::shared_ptr<MainTile> record = Get(cell->X(), cell->Y());
        if (!canTileBeMatched(record.get())) continue;
        const std::vector<std::shared_ptr<MainTile>> neighbours = getMatchableNeighbors(*record);
        if (neighbours.size() < 2) continue;
        // Here every neighbour is recoloured, with no random choice.
        for (const auto& n : neighbours) recolour(*n, record->Param());
        return true;
    }
    return false;
}

// Collects up to six neighbouring records that can be matched, whatever their colour; comparing
// colours is left to the caller. An origin outside the grid gives an empty list.
std::vector<std::shared_ptr<MainTile>> BoardGrid::getMatchableNeighbors(const MainTile& origin) const {
    std::vector<std::shared_ptr<MainTile>> out;
    const HexTile* cell = Cells().GetTile(origin.X(), origin.Y());
    if (!cell) return out;
    for (const HexTile* n : cell->GetNeighbors()) {
        std::shared_ptr<MainTile> record = Get(n->X(), n->Y());
        if (canTileBeMatched(record.get())) out.push_back(std::move(record));
    }
    return out;
}

void GameBoard::playFallingSound() {
    // The refill part paces the sound by real time and answers 0 when none is due. Callers may
    // therefore ask every frame; an answer of 2 plays falling_gems2.
    const int index = refill_.NextFallingSound(Time::realtimeSinceStartup());
    if (index == 0) return;
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound("falling_gems" + std::to_string(index));
}

// Writes the grid as text, one line per row from row 0 down: the object's id for a filled cell and
// an underscore for an empty one, each followed by a bar.
void GameBoard::debugTiles() const {
    std::string text;
    for (int row = 0; row < grid_.Height(); ++row) {
        for (int col = 0; col < grid_.Width(); ++col) {
            const auto& record = GetMainTile(col, row);
            text += record && record->Object() ? std::to_string(record->Object()->Id()) + "|" : "_|";
        }
        text += "\n";
    }
    Utils::DebugLog(text);
}

}  // namespace mz
