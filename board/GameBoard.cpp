// The board's spine: construction, the game's set-up, the per-frame step, the board
// events, the time-out and the tutorial setters.

#include "board/GameBoard.h"

#include <algorithm>
#include <cmath>

#include "animation/vEasing.h"
#include "board/BoardEvent.h"
#include "board/BoardHooks.h"
#include "board/BoardViewAssets.h"
#include "board/NormalBoardUI.h"
#include "data/BuildInfo.h"
#include "data/DailyTournamentData.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/toolkit/SpriteBase.h"
#include "foundation/AudioMgr.h"
#include "foundation/EventManager.h"
#include "foundation/ThreadsafeTimer.h"
#include "foundation/Utils.h"
#include "foundation/WindowEvent.h"

namespace mz {

namespace {

// Seconds of the opening, counted from initGame (0.3 s after "Start").
constexpr float kOpeningStartDelay = 0.3f;
constexpr float kOpeningInitAt = 0.9f;
constexpr float kOpeningReadyAt = 1.0f;
constexpr float kOpeningGoAt = 2.2f;
// No tap is taken before this moment: neither StartingAnimation nor Init is among the states in
// which Update calls HandleInput.
constexpr float kOpeningPlayAt = 2.5f;
constexpr float kOpeningSoundAt = 0.2f;
constexpr float kDropInSpread = 0.8f;  // the last half-row starts this long after the first
// Lies between the "time" text and the choice of what follows, gameEnded or the final splash.
constexpr float kTimeOutDelay = 1.2f;
constexpr float kExtraTimeDelay = 1.0f;

}  // namespace

GameBoard::GameBoard() : stats(std::make_shared<GameStats>()) {}

GameBoard::~GameBoard() {
    // Also when the scene went down with the application: the bus must not keep a
    // listener that no longer exists.
    if (EventManager* bus = bus_.Get()) bus->RemoveAllListeners(this);
}

// Sets up one game but does not open it: the opening waits for the event "Start". The clock gets
// its full time here, yet Update runs it down only in certain states, so it stands still until
// play begins.
void GameBoard::Initialize(int levelId, const std::vector<int>& powerups, const GameObjectParams& goParams,
                           NormalBoardUI* boardUi) {
    level = GameUtils::GetLevel(levelId);
    if (!level) Log::Warning("GameBoard: no level " + std::to_string(levelId) + "; the board stays empty");

    const auto& daily = GameManager::Instance().DailyTournament();
    dailyTournamentId = daily && daily->tournamentId ? *daily->tournamentId : std::string();

    // Each chosen power-up draws its own first delay between 0.2 and 1 s, so several need not
    // appear together.
    for (int id : powerups)
        specials_.Queue().emplace_back(
            id, Utils::GetRandomFloat(kBoardTuning.INITIAL_POWERUP_TIME_FROM, kBoardTuning.INITIAL_POWERUP_TIME_TO));

    // Boosters (the bar, the kinds it may drop, the first kind).
    IBoardTutorials& tutorials = BoardHooks::Tutorials();
    GameManager& gm = GameManager::Instance();
    // A tutorial in progress counts like a finished one, so the booster it is about is available
    // while it runs.
    auto activeOrDone = [&](int id) { return tutorials.IsTutorialActive(id) || gm.IsTutorialDone(id); };
    specials_.SetBoostersEnabled(activeOrDone(Constants::TUTORIAL_BOOSTERS));
    // The bomb depends on no tutorial, so the list holds at least one kind by the time
    // getRandomBooster is called below.
    std::vector<int> boosters = {Constants::BOOSTER_BOMB};
    if (activeOrDone(Constants::TUTORIAL_BOOSTERS2)) boosters.push_back(Constants::BOOSTER_ROCKETS);
    if (activeOrDone(Constants::TUTORIAL_BOOSTERS3)) boosters.push_back(Constants::BOOSTER_VROCKETS);
    specials_.SetAvailableBoosters(std::move(boosters));
    specials_.SetCurrentBooster(getRandomBooster());

    // A missing level does not stop the set-up: the grid is then built 0 by 0.
    grid_.Build(level ? level->width : 0, level ? level->height : 0);
    BoardViewAssets::Prepare();  // what the game's frames will make and play, before its first frame

    boardCont = goParams.boardCont;
    boardInitCont = goParams.boardInitCont;
    shakeCont = goParams.shakeCont;
    bgCont = goParams.bgCont;
    bgTileCont = goParams.bgTileCont;
    mainTileCont = goParams.mainTileCont;
    fgTileCont = goParams.fgTileCont;
    selectCont = goParams.selectCont;
    effectHighlightCont = goParams.effectHighlightCont;
    effectTriggerCont = goParams.effectTriggerCont;
    effectsCont = goParams.effectsCont;
    cloudCont = goParams.cloudCont;
    tutorialHighlightCont = goParams.tutorialHighlightCont;
    bgBatcher = goParams.bgBatcher;
    bgBatcherBg = goParams.bgBatcherBg;
    colorCont = goParams.colorCont;
    cam = goParams.cam;
    if (SpriteBase* c = colorCont.Get()) c->SetAlpha(0.0f);

    ui = boardUi;
    if (NormalBoardUI* hud = ui.Get()) hud->Init(specials_.BoostersEnabled());

    clock_.Start(static_cast<float>(kBoardTuning.ROUND_TIME));

    // bus_ remembers the bus the board registered with, so that the listener is later removed from
    // that same one, and only if it still exists.
    if (EventManager* bus = EventManager::Instance()) {
        bus->AddListener(this, BoardEvent::kEventName);
        bus_ = bus;
    }

    init();
}

void GameBoard::OnDestroy() {
    // The destructor repeats this removal, so the listener goes whichever of the two runs first.
    if (EventManager* bus = bus_.Get()) bus->RemoveAllListeners(this);
}

// --- timers and small helpers ---------------------------------------------------------

void GameBoard::LaterOnBoard(float seconds, std::function<void()> f) {
    // Runs f after a delay on a timer attached to boardCont. The timer holds only a weak pointer
    // to lifetime_, so once that has been released the call is dropped and f, which often captures
    // the board, does not touch a dead object.
    GameObject* cont = boardCont.Get();
    if (!cont) return;  // the board's calls die with its container
    std::weak_ptr<int> alive = lifetime_;
    ThreadsafeTimer::Add(cont)->Later(seconds, [alive, f = std::move(f)] {
        if (!alive.expired()) f();
    });
}

void GameBoard::LaterGlobal(float seconds, std::function<void()> f) {
    // This timer does not hang on boardCont, so the check of lifetime_ is what keeps f from
    // running on a board that is gone.
    std::weak_ptr<int> alive = lifetime_;
    ThreadsafeTimer::Instance()->Later(seconds, [alive, f = std::move(f)] {
        if (!alive.expired()) f();
    });
}

void GameBoard::PlaySound(const char* name) const {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound(name);
}

void GameBoard::ShowMatchText(const std::string& category) const {
    if (EventManager* bus = EventManager::Instance()) bus->QueueEvent(WindowEvent("MatchText", "Show", category));
}

// --- the opening -----------------------------------------------------------------------

void GameBoard::StartOpening() {
    // Without the opening texts, the matchable pieces are made visible where they stand, with no
    // drop, and play begins in the same call.
    if (disableInitialTexts) {
        for (HexTile* cell : grid_.Cells().GetTilesFromBottom()) {
            const auto& record = GetMainTile(cell->X(), cell->Y());
            if (record && record->Object() && record->Object()->Id() == Constants::MAIN_TILE_OBJECT_MATCHABLE)
                Utils::ObjectActive(record->Object()->BoardObj(), true);
        }
        currentState = GameState::Play;
        return;
    }
    LaterGlobal(kOpeningStartDelay, [this] { initGame(); });
}

// Schedules the whole opening at once: the states, texts and sounds as timed calls, and the drop
// row by row. The state is StartingAnimation up to 0.9 s, Init up to 2.5 s and Play from then on.
void GameBoard::initGame() {
    currentState = GameState::StartingAnimation;
    LaterOnBoard(kOpeningInitAt, [this] { currentState = GameState::Init; });
    LaterOnBoard(kOpeningReadyAt, [this] {
        PlaySound("game_ready");
        ShowMatchText("ready");
    });
    LaterOnBoard(kOpeningGoAt, [this] {
        PlaySound("game_go");
        ShowMatchText("go");
    });
    LaterOnBoard(kOpeningPlayAt, [this] { currentState = GameState::Play; });
    LaterGlobal(kOpeningSoundAt, [this] { playFallingSound(); });

    const auto& rows = grid_.Cells().GetRowsFromBottom();
    const float n = static_cast<float>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        // The spread is divided by the number of rows, so with 8 rows the delays grow by 0.1 s,
        // from 0 for the first row to 0.7 s for the last.
        const float delay = kDropInSpread / n * static_cast<float>(r);
        for (HexTile* cell : rows[r]) {
            // Held by value and captured by the delayed call, so the record stays alive until its
            // drop even if the grid lets go of it.
            std::shared_ptr<MainTile> record = GetMainTile(cell->X(), cell->Y());
            if (!record || !record->Object() || record->Object()->Id() != Constants::MAIN_TILE_OBJECT_MATCHABLE)
                continue;
            // The first row drops within this call instead of waiting for a timer.
            if (delay <= 0)
                initialDropTile(record);
            else
                LaterOnBoard(delay, [this, record] { initialDropTile(record); });
        }
    }
}

// --- the per-frame step ----------------------------------------------------------------

void GameBoard::Update() {
    // A pause holds back everything below: the clock, the frenzy, the moving pieces, the HUD and
    // the taps.
    if (gamePaused) return;
    const float dt = Time::deltaTime();

    if (currentState == GameState::Play) score_.RunPause(dt);

    // The clock also runs while pieces fall or an animation plays, unless that animation has set
    // animationStopTime. The opening and Done hold it.
    const bool clockState = currentState == GameState::Play || currentState == GameState::Shuffle ||
                            (currentState == GameState::Animate && !animationStopTime);
    if (clockState && clock_.Active() && !hasEnded) {
        clock_.Run(dt);
        const float timeLeft = clock_.TimeLeft();
        // The check of IsPlayingLast5 keeps the sound from being restarted in each frame. At 4.2 s
        // left it is passed 0.8, the part of the five seconds already gone.
        if (timeLeft < static_cast<float>(kBoardTuning.TIME_OUT_EFFECT_TIME))
            if (AudioMgr* audio = AudioMgr::Instance(); audio && !audio->IsPlayingLast5())
                audio->PlayLast5(static_cast<float>(kBoardTuning.TIME_OUT_EFFECT_TIME) - timeLeft);
        // From 5 s down to just above 0 the edge is recoloured in each frame. Outside that span it
        // is cleared, which also removes it after time has been added.
        if (timeLeft > 0 && timeLeft <= static_cast<float>(kBoardTuning.TIME_OUT_EFFECT_TIME)) {
            WindowEvent edge("ScreenEdge", "ShowColor");
            edge.color = TimeOutEffectColor(timeLeft);
            if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(edge);
        } else {
            removeScreenEdge();
        }
        // These steps sit inside the clock's block, so the frenzy, the bar's drain, the power-ups
        // and the hint stand still whenever the clock does.
        score_.RunFrenzy(dt);
        specials_.DrainBar(kBoardTuning.POWERUP_BAR_DECAY_PER_SECOND * dt);
        updateUI();
        checkPowerups();
        checkRemovePowerups();
        checkFailSeries();
        if (clock_.SinceHint() > kBoardTuning.HINT_TIME && !highlightedTiles) {
            // Reset before the search, so a board on which no group is found waits another 4 s
            // instead of being searched in each frame.
            clock_.ResetHint();
            for (const auto& record : getRandomMatchableGroup3Plus(false))
                if (record->Object()) record->Object()->AddHint();
        }
    }

    if (clock_.IsOver()) {
        clock_.StopAtZero();
        // The end begins only from Play, so a clock that runs out during Shuffle or Animate does
        // not cut the movement short. Setting Done at once keeps the next frame from starting the
        // end a second time.
        if (currentState == GameState::Play) {
            currentState = GameState::Done;
            removeAllBoardEffects();
            ShowMatchText("time");
            LaterOnBoard(kTimeOutDelay, [this] {
                // The first time-out goes to gameEnded, which may offer more time. Once extra time
                // has been given, outOfTurnsShown is true and the next time-out leads to the final
                // splash.
                if (!outOfTurnsShown) {
                    gameEnded();
                } else {
                    seriesStop();
                    startFinalSplash();
                }
            });
        }
    }

    updateUI();
    if (currentState == GameState::Init) return;

    if (currentState == GameState::Shuffle) {
        // Marks the first frame of a shuffle, so initShuffle runs once for each. The flag is
        // raised again when the pieces have settled, ready for the next one.
        if (refill_.Starting()) {
            initShuffle();
            refill_.SetStarting(false);
        }
        // A false return means the pieces have come to rest. Play is set before the tutorials and
        // the callback are run, so a state they choose is not overwritten.
        if (!shuffleMoveTiles()) {
            refill_.SetStarting(true);
            currentState = GameState::Play;
            BoardHooks::Tutorials().OnGameMatch(*this);
            if (refill_.HasOnSettled()) {
                // Taken into a local before the call, so the callback may store a successor while
                // it runs. It stands in for postShuffle this time.
                std::function<void()> callback = refill_.TakeOnSettled();
                callback();
            } else {
                postShuffle();
            }
        }
    } else if (currentState == GameState::Animate) {
        // Animate is a timed wait during which the pieces keep moving. When the time is up,
        // nextState takes over and the hold on the clock lapses.
        animationTimeLeft -= dt;
        if (animationTimeLeft < 0) {
            currentState = nextState;
            // Without this, a shuffle entered from an animation might skip initShuffle in its
            // first frame.
            if (currentState == GameState::Shuffle) refill_.SetStarting(true);
            animationStopTime = false;
        }
        shuffleMoveTiles();
    }

    // The state is read again because the steps above may have changed it. In Done and during the
    // opening, taps are ignored.
    if (currentState == GameState::Play || currentState == GameState::Animate || currentState == GameState::Shuffle)
        HandleInput();
}

// Uses the first touch if it began in this frame, or else a mouse press, so a frame gives at most
// one tap even where a touch is also reported as a click.
void GameBoard::HandleInput() {
    std::optional<Vector2> tap;
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began)
        tap = Input::GetTouch(0).position;
    else if (Input::GetMouseButtonDown(0))
        tap = Input::mousePosition();
    if (!tap || BoardHooks::Tutorials().TutorialsPreventMatching()) return;
    Camera* camera = cam.Get();
    GameObject* pieces = mainTileCont.Get();
    if (!camera || !pieces) return;
    const Vector3 world = camera->ScreenToWorldPoint({tap->x, tap->y, 0.0f});
    // Only the container's position is taken off, so finding the cell relies on the container
    // being neither turned nor scaled.
    const Vector3 origin = pieces->transform().position();
    // A press outside the cells gives null, which is passed to OnTap all the same.
    OnTap(GetTileFromLocalCoords(world.x - origin.x, world.y - origin.y));
}

// --- the end of the clock --------------------------------------------------------------

void GameBoard::gameEnded() {
    // Extra time is offered only from a certain player level and only while outOfTurnsShown is
    // false. AdditionalTime sets that flag, so a game that has been extended ends without a second
    // offer.
    if (!outOfTurnsShown && GameManager::Instance().Level() >= Constants::BUY_TIME_WINDOW_FROM_LEVEL) {
        // The window gets its own constant copy, so it keeps the figures of this moment while the
        // board goes on.
        BoardHooks::Windows().ShowOutOfTurns(std::make_shared<const GameResult>(getGameResult()));
        // While the offer is open the frenzy runs; it carries over into the extra time.
        score_.ForceFrenzy(kBoardTuning.SERIES_MAX_DELAY * 2, kBoardTuning.SERIES_MAX_TIME * 100);
        seriesStart();
        updateUI();
        return;
    }
    BoardHooks::Windows().ShowGameEndWindow(getGameResult());
    seriesStop();
}

// Resumes a game whose clock has run out. The time is set at once, but the state returns to Play 1
// s later, so the new seconds do not run down while "overtime" appears.
void GameBoard::AdditionalTime(float seconds) {
    clock_.SetTimeLeft(seconds);
    updateUI();
    outOfTurnsShown = true;
    checkTimeOutEffect();
    ShowMatchText("overtime");
    LaterOnBoard(kExtraTimeDelay, [this] { currentState = GameState::Play; });
}

void GameBoard::HandleEvent(const IEvent& e) {
    // An event of another type gives null here and is ignored.
    const auto* evt = e.As<BoardEvent>();
    if (!evt) return;
    const std::string& verb = evt->action;
    if (verb == "Start") {
        StartOpening();
    } else if (verb == "HideBoard") {
        Utils::ObjectActive(boardCont.Get(), false);
    } else if (verb == "FinalSplash") {
        outOfTurnsShown = true;
        seriesStop();
        startFinalSplash();
    } else if (verb == "AdditionalGameTime") {
        AdditionalTime(static_cast<float>(Constants::ADDITIONAL_GAME_TIME));
    } else if (verb == "AdditionalGameTimeWheel") {
        AdditionalTime(static_cast<float>(evt->param));
    } else if (verb == "GamePaused") {
        // A pause asked for outside Play is dropped, not put off, so a fall or an animation is not
        // frozen halfway.
        if (currentState != GameState::Play) return;
        gamePaused = true;
        BoardHooks::Windows().ShowGamePaused();
        // Update returns early while paused and could not clear the warning, so the sound and the
        // edge are dealt with here. After the resume, Update colours the edge again if the last
        // seconds are running.
        if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayLast5(-1);
        removeScreenEdge();
    } else if (verb == "GameResumed") {
        gamePaused = false;
    } else if (verb == "IsPlay") {
        if (evt->callback) evt->callback(currentState == GameState::Play);
    }
}

// --- the HUD and the last seconds ------------------------------------------------------

void GameBoard::updateUI() {
    NormalBoardUI* hud = ui.Get();
    if (!hud) return;
    hud->UpdateTimeLeft(clock_.TimeLeft(), clock_.TotalTime());
    hud->UpdatePowerupBar(specials_.BarShare());
    hud->UpdateBooster(specials_.CurrentBooster());
    hud->UpdateScore(score_.Points());
    hud->UpdateSeries(score_.Series(), kBoardTuning.SERIES_MAX);
}

GameBoard::GameObjectParams GameBoard::SceneObjects() const {
    // The values are matched to the struct's fields by position, so a field added or moved there
    // must be added or moved here too; a swap of two of the same type would compile unnoticed.
    return GameObjectParams{boardCont,
                            boardInitCont,
                            shakeCont,
                            bgCont,
                            bgTileCont,
                            mainTileCont,
                            fgTileCont,
                            selectCont,
                            effectHighlightCont,
                            effectTriggerCont,
                            effectsCont,
                            cloudCont,
                            tutorialHighlightCont,
                            bgBatcher,
                            bgBatcherBg,
                            colorCont,
                            cam};
}

// The peak rises with each whole second, and the wave w swells and fades below it. At 4.25 s left,
// c is 5, peak is 0.3 + 0.65 * 0.2 = 0.43, b is 0.75 and w is 0.5, which gives 0.215 before the
// easing.
Color GameBoard::TimeOutEffectColor(float seconds) {
    const float c = std::ceil(seconds);
    const float strongest = static_cast<float>(kBoardTuning.TIME_OUT_EFFECT_TIME);
    const float peak = Lerp(kBoardTuning.TIME_OUT_EFFECT_MID_ALPHA, kBoardTuning.TIME_OUT_EFFECT_MAX_ALPHA,
                            (strongest - c + 1) / strongest);
    const float b = c - seconds;  // the part of this second already gone
    float w;
    // In the last two seconds the wave runs twice as fast: at 1.4 s left, c is 2, b is 0.6 and w
    // is 4 * 0.1 = 0.4.
    if (seconds > static_cast<float>(kBoardTuning.TIME_OUT_EFFECT_TIME_STRONG)) {
        w = b < 0.5f ? 2 * b : 2 * (1 - b);  // one pulse per second
    } else if (b <= 0.25f) {                 // two per second
        w = 4 * b;
    } else if (b <= 0.5f) {
        w = 4 * (0.5f - b);
    } else if (b <= 0.75f) {
        w = 4 * (b - 0.5f);
    } else {
        w = 4 * (1 - b);
    }
    Color color = kBoardTuning.TIME_OUT_EFFECT_COLOR;
    // The pulse is the easing's position between 0 and 1, not the alpha itself.
    color.a = vEasing::easeInOutSine(0, 1, Lerp(kBoardTuning.TIME_OUT_EFFECT_MIN_ALPHA, peak, w));
    return color;
}

void GameBoard::removeScreenEdge() {
    // Hides the edge by sending its colour with the tuning's own alpha of 0, so no separate hide
    // event is needed.
    WindowEvent edge("ScreenEdge", "ShowColor");
    edge.color = kBoardTuning.TIME_OUT_EFFECT_COLOR;
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(edge);
}

// Brings the sound into line after the clock has jumped. With 3 s left it is passed 2, the part
// already gone; with more than 5 s it gets -1, as in a pause.
void GameBoard::checkTimeOutEffect() {
    AudioMgr* audio = AudioMgr::Instance();
    if (!audio) return;
    if (clock_.TimeLeft() > static_cast<float>(kBoardTuning.TIME_OUT_EFFECT_TIME))
        audio->PlayLast5(-1);
    else
        audio->PlayLast5(static_cast<float>(kBoardTuning.TIME_OUT_EFFECT_TIME) - clock_.TimeLeft());
}

// --- tutorial setters ------------------------------------------------------------------

void GameBoard::SetSeriesFromMax(int amount) {
    // The outline's tint follows the series, so it is updated together with it.
    score_.SetSeriesFromMax(amount);
    updateSeriesBoardEdge();
}

void GameBoard::SetBoosterType(int type) {
    specials_.SetCurrentBooster(type);
    // The HUD is told directly, so the new kind shows even if Update is held by a pause.
    if (NormalBoardUI* hud = ui.Get()) hud->UpdateBooster(type);
}

// Takes fractions of a cell, so a point between two cells can be asked for. Without the container,
// the position within the board is returned untransformed.
Vector3 GameBoard::GetGlobalTileCoords(float x, float y) const {
    const Vector2 c = GetCenterPositionFromCoordinatesFraction(x, y);
    GameObject* pieces = mainTileCont.Get();
    return pieces ? pieces->transform().TransformPoint({c.x, c.y, 0.0f}) : Vector3(c.x, c.y, 0.0f);
}

// --- cells and geometry ----------------------------------------------------------------

std::shared_ptr<MainTile> GameBoard::GetTileFromLocalCoords(float x, float y) const {
    // A point in no cell gives null, and a cell may have no record either, so the caller must
    // check the result.
    const std::optional<Point> p = getCoordinatesFromPosition(x, y);
    return p ? GetMainTile(p->x, p->y) : nullptr;
}

}  // namespace mz
