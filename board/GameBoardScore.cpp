// Score, the floating score texts, the series with its timers, the frenzy with its
// glitter and the outline tint, and the hit sounds.

#include <algorithm>

#include "animation/vQueue.h"
#include "animation/vTween.h"
#include "board/GameBoard.h"
#include "board/NormalBoardUI.h"
#include "engine/GameObject.h"
#include "engine/toolkit/ParticleSystem.h"
#include "engine/toolkit/SpriteBatch.h"
#include "engine/toolkit/SpriteText.h"
#include "foundation/AudioMgr.h"
#include "foundation/ObjectPool.h"
#include "foundation/T.h"

namespace mz {

namespace {

// Score of a removal of 3 .. 25 pieces.
constexpr int kScores[] = {300,  1000, 1500, 2000, 3000, 4000,  6000,  8000,  8200,  8400,  8600, 8800,
                           9000, 9200, 9400, 9600, 9800, 10000, 10500, 11000, 11500, 12000, 13000};

// Emission is switched together with playback, so a system turned off gets both calls; empty
// references are skipped.
void SwitchGlitter(const std::vector<Ref<GameObject>>& objects, bool on) {
    for (const Ref<GameObject>& o : objects) {
        GameObject* glitter = o.Get();
        if (!glitter) continue;
        for (ParticleSystem* ps : glitter->GetComponentsInChildren<ParticleSystem>(true)) {
            ps->SetEmissionEnabled(on);
            if (on)
                ps->Play();
            else
                ps->Stop();
        }
    }
}

}  // namespace

// The table starts at 3 pieces, hence the offset: 5 pieces read kScores[2], 1500, and 25 read the
// last entry, 13000. From 26 on the score is linear: 26 * 550 = 14300.
int GameScore::getScoreFromTile(int count) {
    if (count < 3) return 0;
    if (count > 25) return 550 * count;
    return kScores[count - 3];
}

void GameBoard::addScoreText(int x, int y, int amount) {
    const Vector2 c = GetCenterPositionFromCoordinates(x, y);
    addScoreTextDirect(c.x, c.y, amount);
}

// Display only: without a pool or a free text the method returns, and the score itself is not
// touched here.
void GameBoard::addScoreTextDirect(float x, float y, int amount) {
    ObjectPool* pool = ObjectPool::Instance();
    GameObject* text = pool ? pool->GetObject("ScoreText") : nullptr;
    if (!text) return;
    text->SetParent(effectsCont.Get(), false);
    const Vector3 at(x, y, -15000.0f);
    text->transform().SetLocalPosition(at);
    if (SpriteText* mesh = text->GetComponent<SpriteText>()) {
        mesh->SetAlpha(0.0f);
        mesh->SetText(T::FormatNumber(amount));
    }
    // Rises half a cell in 2 s, fades in over the first half second, out over the next.
    using Ease = vEasing::EaseType;
    // The last argument of AddTween is the wait before the next entry. The rise and the fade-in
    // start together, and the fade-out starts at 0.5 s and ends at 1.5 s, so the text is already
    // invisible when the 2 s rise ends with its reclaim callback.
    vQueue* q = vQueue::AddQueue(text, false);
    q->AddTween(text,
                vTweenParams::Build3(at, at + Vector3(0, HEX_Y_DIFF / 2, 0), 2.0f, Ease::linear, "vtuLocalPosition",
                                     "vtcOPReclaim"),
                0);
    q->AddTween(text, vTweenParams::BuildF(0, 1, 0.5f, Ease::easeOutSine, "vtuTextAlpha"), 0.5f);
    q->AddTween(text, vTweenParams::BuildF(1, 0, 1.0f, Ease::linear, "vtuTextAlpha"), 0);
}

// CountMatch runs first because its answer picks the branch and Series() is read after it for the
// sound. Without a series the first hit sound plays, and edge and UI are left as they are.
void GameBoard::incrementSeries() {
    const GameScore::Match match = score_.CountMatch();
    if (match == GameScore::Match::NoSeries) {
        playHitSound(1);
        return;
    }
    playHitSound(score_.Series());
    if (match == GameScore::Match::InFrenzy) PlaySound("series_hit");
    if (match == GameScore::Match::FrenzyStarted) seriesStart();
    updateSeriesBoardEdge();
    updateUI();
}

void GameBoard::failSeries() {
    if (!score_.WrongTap()) return;
    updateSeriesBoardEdge();
    updateUI();
}

// Outside a frenzy there is no glitter to stop, so a lapsed timer just resets the count. The test
// for a count above 0 avoids redrawing on each check while no series runs.
void GameBoard::checkFailSeries() {
    if (!score_.SeriesEnabled()) return;
    if (score_.FrenzyActive()) {
        // Both ends may come in one frame; each then ends the series.
        if (score_.TimeTillSeriesFail() <= 0) onSeriesFail();
        if (score_.FrenzyTimeLeft() <= 0) onSeriesFail();
    } else if (score_.TimeTillSeriesFail() <= 0 && score_.Series() > 0) {
        score_.ResetSeries();
        updateSeriesBoardEdge();
        updateUI();
    }
}

// EndSeries must come before the two updates, since they draw from the score's state.
void GameBoard::onSeriesFail() {
    seriesStop();
    score_.EndSeries();
    updateSeriesBoardEdge();
    updateUI();
}

void GameBoard::seriesStart() {
    SwitchGlitter(fishFrenzyObjects, true);
}

void GameBoard::seriesStop() {
    SwitchGlitter(fishFrenzyObjects, false);
}

// The share is the blend factor: 0 gives the FROM colour, 1 the TO colour.
void GameBoard::updateSeriesBoardEdge() {
    SpriteBatch* outline = bgBatcher.Get();
    if (!outline) return;
    const float t = score_.SeriesShare();
    outline->SetColor(Color::Lerp(kBoardTuning.FISH_FRENZY_EDGE_COLOR_FROM, kBoardTuning.FISH_FRENZY_EDGE_COLOR_TO, t));
}

// The index counts from 1 and the sound names from 0: index 1 plays "hit0", index 4 plays "hit3".
void GameBoard::playHitSound(int index) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlaySound("hit" + std::to_string(index - 1));
}

}  // namespace mz
