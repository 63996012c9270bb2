#pragma once
// The engine of one game: a plain object (not a component) that the board scene's
// root creates when the scene "normal" starts, builds from the level and the chosen
// power-ups, and advances once per frame until the scene goes. It holds every rule of
// the game: the grid and its cell records, the opening, the clock, taps and groups,
// the refill, score, series and frenzy, the booster bar, the time-out and the result.
//
// Frame phase: Update runs in the scene root's Update. Its delayed steps run on the
// board's own frame-timer list (on boardCont, gone with the scene) or, where the game
// wants them to run on whatever the scene does, on the global list, guarded so that
// nothing fires once the board is gone. Events: registered under "BoardEvent" for its
// whole life. Everything in frame time; real time only paces repeated sounds.
//
// Units: board units are the local space of the piece layer (mainTileCont), x right,
// y up, origin at the board's top-left; times in seconds.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardRefill.h"
#include "board/BoardSpecials.h"
#include "board/BoardTuning.h"
#include "board/GameBoardBase.h"
#include "board/GameClock.h"
#include "board/GameScore.h"
#include "board/HexBoard.h"
#include "board/MainTile.h"
#include "board/Point.h"
#include "data/Constants.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/IEventListener.h"

namespace mz {

class Camera;
class EventManager;
class GameObject;
class NormalBoardUI;
class SpriteBase;
class SpriteBatch;

class GameBoard : public GameBoardBase, public IEventListener {
public:
    enum class GameState : std::int32_t {
        Init = 0,
        Play = 1,
        Animate = 2,
        Shuffle = 3,  // the refill after a removal
        Done = 4,
        Callback = 5,  // never entered
        StartingAnimation = 6,
    };

    // The scene objects handed to the board by its scene root.
    struct GameObjectParams {
        Ref<GameObject> boardCont, boardInitCont, shakeCont, bgCont, bgTileCont, mainTileCont, fgTileCont, selectCont,
            effectHighlightCont, effectTriggerCont, effectsCont, cloudCont, tutorialHighlightCont;
        Ref<SpriteBatch> bgBatcher, bgBatcherBg;
        Ref<SpriteBase> colorCont;
        Ref<Camera> cam;
    };

    // One side of the board's outline.
    struct EdgeInfo {
        HexTile* tile = nullptr;  // the cell that owns the side
        Vector2 pos{0.0f};        // that cell's centre
        HexTile::Direction dir = HexTile::Direction::Top;
        std::string name;  // the side's outline template
    };

    using PowerupsQueueEntry = BoardSpecials::PowerupsQueueEntry;

    // A game's statistics; absent entries read as 0.
    class GameStats {
    public:
        std::map<int, int> powerups;  // power-up id -> times fired
        int numPowerups = 0;
        std::map<int, int> tiles;  // colour -> pieces removed
        int boosterBombs = 0;
        int boosterRockets = 0;
        int boosterVRockets = 0;

        void AddPowerup(int powerupId);
        int GetPowerup(int powerupId) const;
        void AddTile(int tileId);
        int GetTile(int tileId) const;
    };

    // A finished game's result, for the windows that follow. `stats` is the board's live
    // statistics object itself.
    class GameResult {
    public:
        int levelId = 0;
        int score = 0;
        int scoreBonus = 0;
        int sumScore = 0;
        int gameType = 0;
        int coins = 0;
        int xp = 0;
        int showXp = 0;
        int boosters = 0;
        float boosterBar = 0;  // fraction of a full bar, 0 .. 1
        std::string dailyTournamentId;
        std::string challengeId;
        int challengeScore = 0;
        std::shared_ptr<GameStats> stats;
    };

    // --- geometry (board units) ---
    static constexpr int HEX_X_OFFSET = BoardGrid::HEX_X_OFFSET;  // x of column 0's centre; the tap radius
    static constexpr int HEX_X_DIFF = BoardGrid::HEX_X_DIFF;
    static constexpr int HEX_Y_DIFF = BoardGrid::HEX_Y_DIFF;

    GameBoard();
    ~GameBoard() override;
    GameBoard(const GameBoard&) = delete;
    GameBoard& operator=(const GameBoard&) = delete;

    // Builds the game; called once by the scene root.
    void Initialize(int levelId, const std::vector<int>& powerups, const GameObjectParams& goParams,
                    NormalBoardUI* boardUi);
    // The per-frame step.
    void Update();
    void HandleEvent(const IEvent& e) override;
    // Takes the board off the event bus; the scene root's clean-up calls it.
    void OnDestroy();

    // --- the parts, read-only ---
    const BoardGrid& Grid() const { return grid_; }
    const GameClock& Clock() const { return clock_; }
    const GameScore& Score() const { return score_; }
    const BoardSpecials& Specials() const { return specials_; }
    const BoardRefill& Refill() const { return refill_; }

    // --- tutorial operations (take effect at once, send nothing) ---
    void SetTimeActive(bool val) { clock_.SetActive(val); }
    void SetTimeLeft(float val) { clock_.Start(val); }
    void SetSeriesFromMax(int amount);
    void SetBoosterBarFromMax(int amount) { specials_.SetBarFromMax(amount); }
    void SetBoosterType(int type);
    void SetBoosterTarget(int x, int y) { specials_.SetBoosterTarget(Point(x, y)); }
    void SetAvailableBoosters(std::vector<int> boosters) { specials_.SetAvailableBoosters(std::move(boosters)); }
    void DisableInitialTexts() { disableInitialTexts = true; }
    void DisableFishFrenzy() { score_.DisableSeries(); }
    void SetHighlightedTiles(const std::vector<Point>& points);
    void InitPowerup(int powerupId, int x, int y);
    Vector3 GetGlobalTileCoords(float x, float y) const;
    // Expires when the board is destroyed: a caller that keeps the board for a later
    // step checks it first.
    std::weak_ptr<const int> Lifetime() const { return lifetime_; }

    // --- what the views and the windows read ---
    GameState CurrentState() const { return currentState; }
    // Seconds left of the pause before the next state.
    float AnimationTimeLeft() const { return animationTimeLeft; }
    const std::shared_ptr<const Constants::Level>& Level() const { return level; }
    const GameStats& Stats() const { return *stats; }
    bool Paused() const { return gamePaused; }
    bool Ended() const { return hasEnded; }
    // The out-of-turns window was offered in this game (once a game).
    bool OutOfTurnsShown() const { return outOfTurnsShown; }
    // Tutorial restriction: only these cells take taps; none: no restriction.
    const std::optional<std::vector<std::shared_ptr<MainTile>>>& HighlightedTiles() const { return highlightedTiles; }
    const std::vector<EdgeInfo>& EdgeTiles() const { return edgeTiles; }
    // The frenzy's glitter along the outline, one per side.
    const std::vector<Ref<GameObject>>& FrenzyObjects() const { return fishFrenzyObjects; }
    // The scene objects the board draws into.
    GameObjectParams SceneObjects() const;
    std::shared_ptr<MainTile> GetMainTile(int x, int y) const { return grid_.Get(x, y); }
    static Vector2 GetCenterPositionFromCoordinates(int x, int y) {
        return BoardGrid::GetCenterPositionFromCoordinates(x, y);
    }
    static Vector2 GetCenterPositionFromCoordinatesFraction(float x, float y) {
        return BoardGrid::GetCenterPositionFromCoordinatesFraction(x, y);
    }
    // The cell under a point in board units, or none (BoardGrid::CellAt).
    std::optional<Point> getCoordinatesFromPosition(float px, float py) const { return grid_.CellAt(px, py); }
    std::shared_ptr<MainTile> GetTileFromLocalCoords(float x, float y) const;
    // The board's extent in board units.
    Vector2 GetDimensions() const;
    GameResult getGameResult() const;
    // The result this board hands over for a game of `score` points (the bonus, coins
    // and XP follow from the score and the player).
    GameResult ResultFor(int score) const;
    float getBoosterBarPercent() const { return specials_.BarShare(); }
    // The warning's colour for a clock at `seconds` (0 < seconds <= kBoardTuning.TIME_OUT_EFFECT_TIME).
    static Color TimeOutEffectColor(float seconds);

private:
    // One scheduled fireball of a line effect.
    struct TriggerEffectStruct {
        Vector3 fromPos{0.0f}, toPos{0.0f};  // local to effectsCont
        float time = 0;                      // seconds of travel
    };

    // One growing colour of the puzzle regroup.
    struct PuzzleSeedInfo {
        int id = 0;                                    // the colour's place in the sorted colour list
        HexTile* origin = nullptr;                     // the seed cell on the outline
        int distance = 1;                              // the next ring to open around origin
        std::vector<std::shared_ptr<MainTile>> tiles;  // the colour's pieces still to place
        std::vector<HexTile*> neighbors;               // cells of the current ring not yet tried
    };

    // --- the rules' own steps ---

    // The refill's first frame: the collapse and the new pieces above each column.
    void initShuffle();
    void removeTiles(const std::vector<std::shared_ptr<MainTile>>& tiles);
    void deleteRemovedTiles(const std::vector<std::shared_ptr<MainTile>>& tiles, const std::string& effectText,
                            bool triggerEffect);
    void addScoreTextDirect(float x, float y, int amount);
    void incrementSeries();
    void failSeries();
    // The boosters already fired in one removal, shared by all its passes.
    using FiredBoosters = std::vector<const MainTile*>;
    // One pass over `tiles`, growing it; true asks for another pass. `fired` holds the
    // boosters this removal already fired (each fires once, whatever the passes).
    bool processPowerupBoosterTiles(std::vector<std::shared_ptr<MainTile>>& tiles, bool isDirect, bool& puzzleTriggered,
                                    FiredBoosters& fired);
    void initPuzzle();

    void SetMainTile(int x, int y, std::shared_ptr<MainTile> record) { grid_.Set(x, y, std::move(record)); }
    void generateBooster();
    void postShuffle();
    void checkPowerups();
    void addPowerupToCoords(int x, int y, int powerupId);

    void init();
    std::shared_ptr<MainTile> initMainTile(const Constants::TileObject& info, int x, int y);
    std::shared_ptr<MainTile> initTileSingle(const Constants::TileObject& tileInfo,
                                             const Constants::MainTileObject& info, int x, int y, GameObject* cont);
    void initTileParams(MainTile& tile, const Constants::TileObject& tileInfo, const Constants::MainTileObject& info);
    int GetRandomMatchableId() const;
    void checkGenerateEdge(const std::vector<Constants::TileObject>& layout, int x, int y, HexTile::Direction direction,
                           const std::string& name);
    static float getRotationFromDirection(HexTile::Direction dir);
    static float GetBackgroundShade(int x, int y);
    void initialDropTile(const std::shared_ptr<MainTile>& tile);
    bool shuffleMoveTiles();
    void moveTileTo(const std::shared_ptr<MainTile>& tile, int x, int y, bool clearExisting);
    Vector2 getNextHighestColumnTopPosition(const HexTile* gen) const;
    std::vector<std::shared_ptr<MainTile>> getMatchableNeighbors(const MainTile& origin) const;
    void playFallingSound();
    void debugTiles() const;
    static bool canBoosterBeMatched(const MainTile* tile);
    static bool canTileOrBoosterBeMatched(const MainTile* tile);
    static bool doMatchTilesMatch(const MainTile* lastTile, const MainTile* thisTile);
    // What a tap does with the record under it (none: the tap missed every cell).
    void OnTap(const std::shared_ptr<MainTile>& tile);
    void clearHints();
    void clearHighlightedTiles();
    void initBoardTapEffect(int x, int y, const std::string& param);
    std::vector<std::shared_ptr<MainTile>> getRandomMatchableGroup3Plus(bool withoutPowerups) const;
    bool hasMatchedGroupPowerup(const std::shared_ptr<MainTile>& tile) const;
    void addScore(int amount) { score_.Add(amount); }
    void addScoreText(int x, int y, int amount);
    void checkFailSeries();
    void onSeriesFail();
    void seriesStart();
    void seriesStop();
    void updateSeriesBoardEdge();
    void playHitSound(int index);

    int getRandomBooster() const;
    static int getBoosterObjectFromId(int boosterId);
    void addBombEffect(const Vector3& pos);
    void triggerEffectLine(int x, int y, float delay, const Vector2& diff, const Vector3& originOffset);
    void triggerEffectFromTo(float delay, const Vector3& fromPos, const Vector3& toPos, float velocity);
    void triggerEffectFromToCallback(const TriggerEffectStruct& effect);
    // The final splash's chain from one booster.
    void removeBooster(const std::shared_ptr<MainTile>& sbooster);
    void checkRemovePowerups();
    void checkPowerupHighlights();
    bool addPowerup(int powerupId);
    void removePowerupsQueuePowerup(int powerupId);
    void removeAllPowerups();
    // Appends every stable piece of crossTile's colour not yet in `tiles`, with a bolt to each.
    void extendLightningTiles(std::vector<std::shared_ptr<MainTile>>& tiles,
                              const std::shared_ptr<MainTile>& crossTile);
    // End of a refill: the waiting potion recolours its area.
    void applyPotion();
    void puzzleMoveTile(const std::shared_ptr<MainTile>& tile, HexTile* target);

    void gameEnded();
    void startFinalSplash();
    void finalSplash();
    void removeRandomTile();
    void removeAllBoardEffects();

    void updateUI();
    void removeScreenEdge();
    void checkTimeOutEffect();

    void initGame();
    void StartOpening();
    void AdditionalTime(float seconds);
    void HandleInput();
    void ShowMatchText(const std::string& category) const;
    // The board's own timer list (on boardCont); null without a board container.
    void LaterOnBoard(float seconds, std::function<void()> f);
    // The global list, skipped once this board is gone.
    void LaterGlobal(float seconds, std::function<void()> f);
    void PlaySound(const char* name) const;
    void FinalSplashEnd();
    // Fires one booster: its effects, counter, score, score text and sound.
    void fireBooster(const MainTile& booster);
    void fireHourglass(MainObject& piece);
    void firePotion(const MainTile& record);
    // Ends the potion effect's life: it grows and fades away.
    static void closePotionEffect(GameObject* potion);
    GameObject* InstantiateEffect(const char* name, GameObject* parent) const;

    // --- scene objects (copied from GameObjectParams) ---
    Ref<GameObject> boardCont, boardInitCont, shakeCont, bgCont, bgTileCont, mainTileCont, fgTileCont, selectCont,
        effectHighlightCont, effectTriggerCont, effectsCont, cloudCont, tutorialHighlightCont;
    Ref<SpriteBatch> bgBatcher, bgBatcherBg;
    Ref<SpriteBase> colorCont;
    Ref<Camera> cam;

    // --- the game ---
    GameState currentState = GameState::Init;
    GameState nextState = GameState::Play;  // after the pause
    float animationTimeLeft = 0;            // seconds of the pause before nextState
    std::shared_ptr<const Constants::Level> level;
    std::vector<EdgeInfo> edgeTiles;
    std::vector<Ref<GameObject>> fishFrenzyObjects;
    bool hasEnded = false;
    bool outOfTurnsShown = false;
    std::string dailyTournamentId;
    std::shared_ptr<GameStats> stats;
    bool gamePaused = false;
    std::optional<std::vector<std::shared_ptr<MainTile>>> highlightedTiles;

    // The final splash's sound pacing (real time).
    float lastFinalSplashSoundTime = 0;
    int lastFinalSplashSoundIndex = 0;
    Ref<NormalBoardUI> ui;
    bool animationStopTime = false;
    bool disableInitialTexts = false;
    BoardGrid grid_;
    GameClock clock_;
    GameScore score_;
    BoardSpecials specials_;
    BoardRefill refill_;
    Ref<EventManager> bus_;
    // Expires with the board: global timer calls check it before they run.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    std::vector<std::pair<int, int>> filledCells_;  // cells whose layout entry holds something
};

}  // namespace mz
