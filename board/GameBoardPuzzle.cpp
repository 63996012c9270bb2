// The puzzle regroup: every stable coloured piece is lifted off the grid and the
// colours are laid back as patches grown from seeds on the board's outline. The grid
// changes at once; only the views slide to their new cells.

#include <algorithm>
#include <cmath>

#include "animation/vQueue.h"
#include "board/BoardHooks.h"
#include "board/GameBoard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/Utils.h"

namespace mz {

namespace {

using TileList = std::vector<std::shared_ptr<MainTile>>;
using Ease = vEasing::EaseType;

constexpr float kSlideTime = 0.2f;  // s
constexpr int kSlideSamples = 10;   // path samples per control point

bool Contains(const std::vector<HexTile*>& cells, const HexTile* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

std::vector<std::pair<int, TileList>> BoardGrid::getBoardMatchablesByParam() const {
    std::vector<std::pair<int, TileList>> out;  // in the order the colours are first met
    for (const HexTile* cell : Cells().GetTilesFromBottom()) {
        std::shared_ptr<MainTile> record = Get(cell->X(), cell->Y());
        if (!canTileBeMatched(record.get())) continue;
        const int colour = record->Param();
        auto it = std::find_if(out.begin(), out.end(), [colour](const auto& e) { return e.first == colour; });
        if (it == out.end()) it = out.insert(out.end(), {colour, {}});
        it->second.push_back(std::move(record));
    }
    return out;
}

std::vector<HexTile*> BoardGrid::getEdgeTiles() const {
    std::vector<HexTile*> out;
    // One scan: void markers are passed over, the first other cell ends it and is part
    // of the outline unless it holds a coloured piece.
    auto scan = [&](int x, int y, int dx, int dy) {
        for (; x >= 0 && y >= 0 && x < Width() && y < Height(); x += dx, y += dy) {
            const std::shared_ptr<MainTile> record = Get(x, y);
            const MainObject* piece = record ? record->Object().get() : nullptr;
            if (piece && piece->Id() == Constants::MAIN_TILE_OBJECT_EMPTY) continue;
            if (piece && piece->Id() == Constants::MAIN_TILE_OBJECT_MATCHABLE) return;
            HexTile* cell = Cells().GetTile(x, y);
            if (cell && !mz::Contains(out, cell)) out.push_back(cell);
            return;
        }
    };
    for (int x = 0; x < Width(); ++x) scan(x, 0, 0, 1);                   // top: each column downwards
    for (int y = 0; y < Height(); ++y) scan(Width() - 1, y, -1, 0);       // right: each row leftwards
    for (int x = Width() - 1; x >= 0; --x) scan(x, Height() - 1, 0, -1);  // bottom: each column upwards
    for (int y = Height() - 1; y >= 0; --y) scan(0, y, 1, 0);             // left: each row rightwards
    return out;
}

int BoardRefill::puzzleSeedPosition(int edgeCount, int before, int sum) {
    if (edgeCount <= 0 || sum <= 0) return 0;
    const double at = static_cast<double>(edgeCount) * static_cast<double>(before) / static_cast<double>(sum);
    return std::clamp(static_cast<int>(std::nearbyint(at)), 0, edgeCount - 1);
}

void GameBoard::puzzleMoveTile(const std::shared_ptr<MainTile>& tile, HexTile* target) {
    const Vector2 from2 = GetCenterPositionFromCoordinates(tile->X(), tile->Y());
    const Vector2 to2 = GetCenterPositionFromCoordinates(target->X(), target->Y());
    const Vector3 from(from2.x, from2.y, 0.0f), to(to2.x, to2.y, 0.0f);
    const Vector3 mid = (from + to) * 0.5f;
    const std::shared_ptr<MainObject>& piece = tile->Object();
    if (GameObject* container = piece->BoardObj()) {
        std::weak_ptr<MainObject> weak = piece;
        // At the end the view goes where the piece now is: a refill may have moved it
        // on while it slid.
        auto settle = [weak] {
            if (auto p = weak.lock()) p->SetCurrentPosition(p->SceneX(), p->SceneY());
        };
        vQueue* q = vQueue::AddQueue(container, false);
        q->AddTween(container, vTweenParams::Build({from, mid, to}, kSlideSamples, kSlideTime, Ease::easeInOutSine,
                                                   "vtuLocalPosition", {}, false, settle));
    }
    SetMainTile(target->X(), target->Y(), tile);
    tile->SetPosition(target->X(), target->Y());
    piece->SetTargetX(to.x);
    piece->SetTargetY(to.y);
    piece->SetCurrentPosition(to.x, to.y);
    piece->SetIsStable(true);
}

void GameBoard::initPuzzle() {
    clearHints();
    std::vector<std::pair<int, TileList>> byColour = grid_.getBoardMatchablesByParam();

    std::vector<size_t> colours(byColour.size());  // indices into byColour, largest first
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = i;
    std::stable_sort(colours.begin(), colours.end(),
                     [&](size_t a, size_t b) { return byColour[a].second.size() > byColour[b].second.size(); });

    std::vector<HexTile*> free;
    for (const auto& [colour, pieces] : byColour)
        for (const auto& record : pieces) {
            free.push_back(grid_.Cells().GetTile(record->X(), record->Y()));
            SetMainTile(record->X(), record->Y(), nullptr);
        }

    const size_t k = colours.size();
    size_t sum = 0;
    for (size_t i = 0; i + 1 < k; ++i) sum += byColour[colours[i]].second.size();
    const std::vector<HexTile*> edge = grid_.getEdgeTiles();

    std::vector<PuzzleSeedInfo> seeds;
    if (!edge.empty() && sum > 0) {
        size_t before = 0;
        for (size_t i = 0; i + 1 < k; ++i) {
            const int position = BoardRefill::puzzleSeedPosition(static_cast<int>(edge.size()),
                                                                 static_cast<int>(before), static_cast<int>(sum));
            PuzzleSeedInfo seed;
            seed.id = static_cast<int>(i);
            seed.origin = edge[static_cast<size_t>(position)];
            seed.tiles = std::move(byColour[colours[i]].second);
            seed.neighbors = {seed.origin};
            before += seed.tiles.size();
            seeds.push_back(std::move(seed));
        }
    }

    // Taking turns, one piece per seed per sweep, each to the nearest free cell around it.
    // A ring beyond the board's size is empty: a seed that gets there has nowhere left.
    const int maxDistance = grid_.Width() + grid_.Height() + 1;
    bool placed = true;
    while (placed) {
        placed = false;
        for (PuzzleSeedInfo& seed : seeds) {
            if (seed.tiles.empty()) continue;
            HexTile* cell = nullptr;
            while (!cell) {
                if (seed.neighbors.empty()) {
                    if (seed.distance > maxDistance) break;
                    seed.neighbors = seed.origin->GetNeighbors(seed.distance++);
                    continue;
                }
                HexTile* candidate = seed.neighbors.front();
                seed.neighbors.erase(seed.neighbors.begin());
                if (Contains(free, candidate)) cell = candidate;
            }
            if (!cell) continue;
            free.erase(std::find(free.begin(), free.end(), cell));
            puzzleMoveTile(Utils::GetRandomItemAndRemove(seed.tiles), cell);
            placed = true;
        }
    }

    // The rarest colour, and whatever a seed could not place, fill the cells left.
    TileList rest;
    if (k > 0) rest = std::move(byColour[colours[k - 1]].second);
    for (PuzzleSeedInfo& seed : seeds)
        for (auto& record : seed.tiles) rest.push_back(std::move(record));
    for (size_t i = 0; i + 1 < k && seeds.empty(); ++i)
        for (auto& record : byColour[colours[i]].second) rest.push_back(std::move(record));
    for (HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
        if (rest.empty()) break;
        const auto it = std::find(free.begin(), free.end(), cell);
        if (it == free.end()) continue;
        free.erase(it);
        puzzleMoveTile(Utils::GetRandomItemAndRemove(rest), cell);
    }
    if (!free.empty() || !rest.empty()) Log::Warning("GameBoard: the regroup left cells and pieces apart");

    PlaySound("powerup_puzzle");
    BoardHooks::Tutorials().OnGameMatch(*this);
}

}  // namespace mz
