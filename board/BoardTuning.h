#pragma once
// The board's tuning: one constant record of the values that pace and weigh a game.
// Debug builds fill the booster bar and the series sooner, so that boosters and the
// frenzy come up at once while a developer plays.

#include "data/BuildInfo.h"
#include "data/Constants.h"
#include "engine/Math.h"

namespace mz {

struct BoardTuning {
    float TILE_SPEED = 3500;     // falling pieces, board units per second
    float LINE_VELOCITY = 3000;  // line fireballs, board units per second
    // A chosen power-up's first appearance (seconds, drawn between the two); after a
    // tutorial placement, the next one.
    float INITIAL_POWERUP_TIME_FROM = 0.2f;
    float INITIAL_POWERUP_TIME_TO = 1;
    float INITIAL_POWERUP_TIME_TUTORIAL = 2.5f;
    int ROUND_TIME = 60;                                          // the clock at the start, seconds
    float MAX_POWERUP_DURATION = 4;                               // a placed power-up's lifetime, seconds
    float POWERUP_BAR_DECAY_PER_SECOND = 1;                       // booster-bar drain per second of running clock
    float POWERUP_BAR_WRONG_MATCH = 5;                            // booster-bar loss of a wrong tap
    float POWERUP_BAR_MAX = BuildInfo::IS_DEBUG ? 10.0f : 80.0f;  // a full booster bar
    float SERIES_CHARGING_FAIL_TIME = 1;                          // seconds for the next match while the series charges
    float SERIES_MAX_TIME = 10;                                   // a frenzy's seconds
    float SERIES_MAX_DELAY = 4;                                   // longest pause between matches in a frenzy, seconds
    float SERIES_FAIL_REMOVE_TIME = 2;                            // frenzy seconds a wrong tap costs
    int SERIES_MAX = BuildInfo::IS_DEBUG ? 3 : 12;                // matches that start a frenzy
    int MIN_MATCH_TILES = 3;                                      // the smallest group a tap removes
    int BOOSTER_SCORE = 15000;                                    // a fired booster's score
    int FINAL_SPLASH_SCORE = 300;                                 // a final-splash removal's score
    float FINAL_SPLASH_TILE_REMOVE_TIME = 0.04f;                  // seconds between final-splash removals
    float FINAL_SPLASH_SOUND_DELAY = 0.2f;                        // shortest gap between final-splash sounds, seconds
    float HINT_TIME = 4;                                          // seconds of running clock before a hint
    float FALLING_SOUND_DELAY_FROM = 0.1f;                        // the next falling sound's gap, seconds
    float FALLING_SOUND_DELAY_TO = 0.16f;
    int TIME_OUT_EFFECT_TIME = 5;         // seconds of the last-seconds warning
    int TIME_OUT_EFFECT_TIME_STRONG = 2;  // seconds of its fast pulse
    float TIME_OUT_EFFECT_MIN_ALPHA = 0;
    float TIME_OUT_EFFECT_MID_ALPHA = 0.3f;
    float TIME_OUT_EFFECT_MAX_ALPHA = 0.95f;
    Color TIME_OUT_EFFECT_COLOR{1, 1, 0, 0};        // its alpha is the pulse's
    Color FISH_FRENZY_EDGE_COLOR_FROM{1, 1, 1, 1};  // the outline's tint at series 0
    Color FISH_FRENZY_EDGE_COLOR_TO{1, 1, 0, 1};    // and at the full series

    // Seconds from one appearance of a power-up to the next (from, to); none for an id
    // that is no power-up.
    static constexpr bool PowerupMainTimes(int powerupId, float& from, float& to) {
        switch (powerupId) {
            case Constants::POWERUP_BOMB:
            case Constants::POWERUP_POTION:
                from = 5.0f, to = 6.5f;
                return true;
            case Constants::POWERUP_HOURGLASS:
                from = 14.5f, to = 15.5f;
                return true;
            case Constants::POWERUP_LIGHTNING:
                from = 8.0f, to = 10.0f;
                return true;
            case Constants::POWERUP_PUZZLE:
                from = 9.0f, to = 11.0f;
                return true;
            default:
                return false;
        }
    }
};

inline constexpr BoardTuning kBoardTuning{};

}  // namespace mz
