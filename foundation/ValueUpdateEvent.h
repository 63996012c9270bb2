#pragma once
// Announces that player values changed so that bars and windows refresh. Receivers
// compare `type` for equality with each constant they handle and with ALL; they do
// not test single bits, so a sum of two constants matches neither.

#include <concepts>
#include <string>
#include <string_view>

#include "foundation/IEvent.h"

namespace mz {

class ValueUpdateEvent : public IEvent {
public:
    static constexpr std::string_view kEventName = "ValueUpdateEvent";

    static constexpr int LIVES = 1;
    static constexpr int COINS = 2;
    static constexpr int GEMS = 4;
    static constexpr int POWERUPS = 8;
    static constexpr int FRIENDS = 16;
    static constexpr int MESSAGES = 32;
    static constexpr int SETTINGS = 64;
    static constexpr int FACEBOOK = 128;  // social-network login state
    static constexpr int GPS = 256;       // game-services sign-in state
    static constexpr int TOURNAMENTS = 512;
    static constexpr int XP = 1024;
    static constexpr int REWARDS = 2048;
    static constexpr int TUTORIALS = 4096;
    static constexpr int LEVEL = 8192;
    static constexpr int WHEEL = 16384;
    static constexpr int CHALLENGES = 32768;
    static constexpr int ALL = 65535;  // every bit above: the whole record was restored or replaced

    int type = 0;
    bool animate = false;  // counters roll up, icons pulse
    int param = 0;
    int param2 = 0;
    std::string sparam;

    // Everything changed, without animation.
    ValueUpdateEvent();
    // The form every sender uses; animates.
    explicit ValueUpdateEvent(int changed);
    // `animate` only from a real bool: a string literal would otherwise become `true`
    // here instead of reaching the (type, sparam) form.
    template <class Bool>
    requires std::same_as<Bool, bool> ValueUpdateEvent(int changed, Bool animateChange, int p = 0, int p2 = 0)
        : type(changed), animate(animateChange), param(p), param2(p2) {}
    // Does not animate.
    ValueUpdateEvent(int changed, std::string text);

    std::string_view GetName() const override;
};

}  // namespace mz
