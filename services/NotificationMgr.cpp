/*
 * Plans reminders when the game goes to the background and withdraws them when it comes back.
 * InitNotificationsFromSettings collects texts and delays in notificationList_, and
 * commitNotifications hands them to the device and stores them in the preferences. On return,
 * ClearAllNotifications compares the stored plan with what was shown and records the facts among
 * them, so that filterRandomFacts leaves these out of later plans. `planned_` keeps pause, focus
 * loss and quit from planning twice.
 */
#include "services/NotificationMgr.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "data/Constants.h"
#include "data/GameManager.h"
#include "data/GameUtils.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "foundation/Sprintf.h"
#include "foundation/T.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

std::shared_ptr<ILocalNotifications>& device() {
    static std::shared_ptr<ILocalNotifications> installed;
    return installed;
}

// Used as they stand when the language is English; the list below goes through T::_ instead, so
// its strings also serve as lookup texts for the translations.
const std::vector<std::string> kLivesEnglish = {
    "Lives full! 🦀 The marlops are ready!",
    "Under the sea... Lives are recharged! 🐳",
    "⚓ Lives are recharged, you're ready to rock!",
    "Lives are full! 🦀",
    "Holy carp! 🐡 You have full lives!",
};
const std::vector<std::string> kLivesOther = {
    "You have full lives now! 🦀 Come play!",
    "Your lives have recharged! 🐳 Enjoy!",
    "Your lives are refilled! 🐠 Come catch some fishies!",
};
const std::vector<std::string> kGreetingsGeneral = {"🦀 The marlops are ready!",
                                                    "Let's rock today's tournament! 🦀"};
// Used in English only and without T::_; each needs exactly one %s for the first name.
const std::vector<std::string> kGreetingsPersonal = {
    "🐠 Hey %s, the marlops are ready!",
    "%s, let's match some marlops!",
    "⏰ Ding dong, %s! Got 5 minutes to rock today's tournament?",
};

// UTF-8 into UTF-16 code units (invalid bytes count as one unit each).
std::u16string Utf16(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = c;
        std::size_t n = 1;
        if (c >= 0xF0 && i + 3 < text.size() + 0) {
            n = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            n = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            n = 2;
            cp = c & 0x1F;
        }
        // A sequence that would run past the end is taken as a single byte, which keeps the loop
        // below inside the string.
        if (i + n > text.size()) n = 1, cp = c;
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Code points above 0xFFFF become a surrogate pair. The crab emoji, 0x1F980, leaves 0xF980
        // after the subtraction and gives the units 0xD83E and 0xDD80.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return out;
}

// Takes the text out of the pool, so one plan does not draw it again from there. Callers check
// that the pool is not empty.
template <class List>
std::string TakeRandom(List& pool) {
    return Utils::GetRandomItemAndRemove(pool);
}

}  // namespace

void NotificationMgr::SetDevice(std::shared_ptr<ILocalNotifications> d) {
    device() = std::move(d);
}

// A fact's position in this list is the id stored in the preferences. Reordering or inserting
// would make stored ids point at other facts; new ones belong at the end.
const std::vector<std::string>& NotificationMgr::Facts() {
    static const std::vector<std::string> facts = {
        "🐙 Scientists believe 9 million species are yet to be discovered in the blue depths!",
        "Less than 10% of oceans have been explored. Maybe Loch Ness really exists! 😱",
        "⚓ There are 40 known species of seahorse. Will you find one in Marlop Zennik?",
        "Seahorses prefer to swim in pairs with their tails linked together. Sweet... ❤",
        "Dolphins' clicks, squeals, and whistles 🎶 have similar patterns to human speech.",
        "🐟 A marlop can tell six colours apart, and it always sticks with its own!",
        "Marlops swim in groups of three or more. Alone, they get shy! 🫧",
        "🌊 A marlop's bubbles rise in a hexagon. Nobody knows why!",
    };
    return facts;
}

void NotificationMgr::Awake() {
    // The start-up scene's root object, kept for the whole run.
    if (!gameObject().transform().parent()) gameObject().world().DontDestroyOnLoad(&gameObject());
    // A start counts as a return to the foreground: the last run's plan is evaluated and
    // withdrawn.
    ClearAllNotifications();
}

void NotificationMgr::OnApplicationPause(bool paused) {
    // A window's first events can come before the start-up has read the player's record:
    // planning then would make and store a player of its own.
    if (!GameManager::HasRecord()) return;
    if (paused) {
        InitNotificationsFromSettings();
    } else {
        ClearAllNotifications();
    }
}

// A window that loses focus has gone to the background as well; coming back clears.
void NotificationMgr::OnApplicationFocus(bool focused) {
    OnApplicationPause(!focused);
}

void NotificationMgr::OnApplicationQuit() {
    // When a pause or focus loss has already made a plan, `planned_` turns this call into nothing.
    if (GameManager::HasRecord()) InitNotificationsFromSettings();
}

void NotificationMgr::ClearAllNotifications() {
    planned_ = false;
    MobilePrefs& prefs = MobilePrefs::Instance();
    const int now = Utils::GetUnixTimestamp();
    // Asked before the device is cleared below, because the answer covers only what was shown
    // since the last clear.
    const std::optional<std::set<int>> delivered = device() ? device()->DeliveredIds() : std::nullopt;
    const std::vector<MobilePrefs::LocalNotificationInfo> stored = prefs.LocalNotifications();
    for (const auto& n : stored) {
        // Shown: delivered when the device can tell, else its time has passed.
        const bool shown = delivered ? delivered->count(n.id) > 0 : n.time < now;
        // Facts are recorded here, once shown, and not when planned; a fact that was withdrawn in
        // time stays available.
        if (shown && n.body) notifNameFired(*n.body);
    }
    prefs.ClearLocalNotifications();
    if (device()) device()->ClearAllNotifications();
}

// Plans at most six notifications: one for full lives, one for day 2 and one each for days 5, 10,
// 30 and 90. With notifications switched off it returns before `planned_` is set, so a later call
// looks at the setting again.
void NotificationMgr::InitNotificationsFromSettings() {
    if (planned_) return;  // already in the background with a plan (pause, then focus loss)
    GameManager& gm = GameManager::Instance();
    if (!gm.Settings().notifications) return;
    planned_ = true;
    notificationList_.clear();
    notifId_ = 1;

    const bool english = T::CurrentLanguage() == T::LANGUAGE_ENGLISH;
    // Zero or less means that there is no refill to wait for, so no such reminder is planned.
    if (const int t = GameUtils::GetTimeToFullLives(); t > 0) {
        std::vector<std::string> lives = english ? kLivesEnglish : kLivesOther;
        std::string text = Utils::GetRandomItem(lives);
        addNotificationDayOnly(t, english ? text : T::_(text));
    }

    std::vector<std::string> tips;
    std::vector<int> owned;
    for (int id : {Constants::POWERUP_BOMB, Constants::POWERUP_HOURGLASS, Constants::POWERUP_LIGHTNING,
                   Constants::POWERUP_POTION, Constants::POWERUP_PUZZLE}) {
        const auto& items = Constants::getPOWERUPS();
        auto it = items.find(id);
        if (it == items.end() || !it->second) continue;
        // A power-up is suggested only if the player has at least one and has reached its unlock
        // level.
        if (gm.GetPowerup(id).amount > 0 && gm.Level() >= it->second->unlockLevel) owned.push_back(id);
    }
    if (!owned.empty()) {
        std::vector<std::string> emoji = {"💣", "💥", "🚀"};
        const std::string e = Utils::GetRandomItem(emoji);
        const int id = Utils::GetRandomItem(owned);
        tips.push_back(
            Sprintf::s(T::_("Need an edge? %s This %s will help you win!"), e, GameUtils::GetPowerupName(id)));
    }
    if (gm.Level() >= Constants::TEAM_BATTLE_FROM_LEVEL) {
        const int team = gm.TeamBattleTeam();
        tips.push_back(Sprintf::s(T::_("%s %s needs you! 🏆 A new Team Battle has started!"),
                                  GameUtils::GetTeamEmoji(team), GameUtils::GetTeamName(team)));
    }
    if (gm.IsTutorialDone(Constants::TUTORIAL_FISH_FRENZY)) tips.push_back(T::_("🏅 A new Tournament has started!"));

    std::vector<std::string> facts = filterRandomFacts();

    // The personal greetings need a linked profile with a real first name; the placeholder "You"
    // does not count.
    const bool englishName = english && gm.Fbuid().size() > 1 && gm.FirstName() != T::_("You");
    std::vector<std::string> greetings;
    if (englishName) {
        for (const std::string& g : kGreetingsPersonal) greetings.push_back(Sprintf::s(g, gm.FirstName()));
    } else {
        for (const std::string& g : kGreetingsGeneral) greetings.push_back(T::_(g));
    }
    // Players with fewer than three sessions are always greeted; for others a greeting is drawn
    // with probability 0.3.
    const bool greet = gm.Stats().sessions < 3 || Utils::GetProbabilityOutcome(0.3f);
    // A reference, not a copy: a tip taken for day 2 is gone from `tips` and cannot return on a
    // later day.
    std::vector<std::string>& day2 = greet ? greetings : tips;
    if (!day2.empty()) {
        addNotificationDayOnly(2 * INTERVAL_DAY, TakeRandom(day2));
    } else if (!facts.empty()) {
        addNotificationDayOnly(2 * INTERVAL_DAY, TakeRandom(facts));
    }

    for (int day : {5, 10, 30, 90}) {
        // Refilled with the whole list when used up, so `facts` is never empty below and each of
        // the four days gets a text even without tips.
        if (facts.empty()) facts = Facts();
        const bool factsFirst = Utils::GetProbabilityOutcome(0.5f);
        std::vector<std::string>& first = factsFirst ? facts : tips;
        std::vector<std::string>& second = factsFirst ? tips : facts;
        if (!first.empty())
            addNotificationDayOnly(day * INTERVAL_DAY, TakeRandom(first));
        else if (!second.empty())
            addNotificationDayOnly(day * INTERVAL_DAY, TakeRandom(second));
    }
    commitNotifications();
}

// Returns the facts not yet shown: with ids 0 to 6 stored, only the one at index 7 is left. Once
// all have been shown the record is reset and the full list returned, so the result is never
// empty.
std::vector<std::string> NotificationMgr::filterRandomFacts() {
    MobilePrefs& prefs = MobilePrefs::Instance();
    const std::vector<int>& shown = prefs.RandomFactIds();
    std::vector<std::string> pool;
    for (std::size_t i = 0; i < Facts().size(); ++i)
        if (std::find(shown.begin(), shown.end(), static_cast<int>(i)) == shown.end()) pool.push_back(Facts()[i]);
    if (pool.empty()) {
        prefs.SetRandomFactIds({});
        pool = Facts();
    }
    return pool;
}

// Moves a delay whose local time falls between 23:00 and 9:00 to the next 9:00 and returns it in
// seconds from now. At 20:00, a delay of 14400 s points to midnight and becomes 46800 s, barring a
// clock change; one of 7200 s points to 22:00 and stays.
int NotificationMgr::QuietHoursMoved(int seconds) {
    const std::time_t now = static_cast<std::time_t>(Utils::GetUnixTimestamp());
    std::time_t target = now + seconds;
    std::tm local{};
    localtime_r(&target, &local);
    if (local.tm_hour >= 23) {
        // Two hours on from 23:xx is past midnight, so the second localtime_r supplies the next
        // date, across month and year ends too.
        target += 2 * 3600;
        localtime_r(&target, &local);
        local.tm_hour = 9;
        local.tm_min = 0;
        local.tm_sec = 0;
        // Lets mktime work out whether daylight saving applies at 9:00, which can differ from the
        // hour the fields were taken from.
        local.tm_isdst = -1;
        target = std::mktime(&local);
    } else if (local.tm_hour < 9) {
        local.tm_hour = 9;
        local.tm_min = 0;
        local.tm_sec = 0;
        local.tm_isdst = -1;
        target = std::mktime(&local);
    }
    return static_cast<int>(target - now);
}

void NotificationMgr::addNotificationDayOnly(int seconds, std::string body) {
    // Until commitNotifications runs, the entry's time is a delay in seconds, not a timestamp.
    notificationList_.emplace_back(QuietHoursMoved(seconds), std::move(body), notifId_++);
}

void NotificationMgr::commitNotifications() {
    // ClearAllNotifications resets `planned_`; without restoring it, the focus loss after a pause
    // would draw up a second plan.
    const bool wasPlanned = planned_;
    ClearAllNotifications();
    planned_ = wasPlanned;
    // Quiet hours can move several entries to the same time; the stable sort keeps those in
    // planning order.
    std::stable_sort(notificationList_.begin(), notificationList_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    const int now = Utils::GetUnixTimestamp();
    const std::string title = T::_("Marlop Zennik");
    for (auto& n : notificationList_) {
        if (device()) device()->ScheduleLocalNotification(n.time, title, n.body.value_or(""), n.id);
        // The device wants a delay, the preferences a point in time: at 1000000, a delay of 3600
        // is scheduled as 3600 and stored as 1003600. ClearAllNotifications compares that stored
        // time with the clock.
        n.time += now;
    }
    MobilePrefs::Instance().SetLocalNotifications(notificationList_);
}

// Counts the insertions, deletions, replacements and swaps of neighbours that turn one text into
// the other, in UTF-16 units. d[i][j] holds the count for the first i units of `a` and the first j
// of `b`; the first row and column are the distances from an empty text.
int NotificationMgr::editDistance(const std::string& a8, const std::string& b8) {
    const std::u16string a = Utf16(a8), b = Utf16(b8);
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two neighbours in swapped order cost one step: "ab" and "ba" are 1 apart, where two
            // replacements would make 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

// Looks for an exact match through the whole list before it accepts a near one of at most four
// edits, so a similar earlier fact cannot win over the right one. Returns -1 when the text is
// close to no fact, as a greeting is.
int NotificationMgr::getTrackingId(const std::string& text) {
    const auto& facts = Facts();
    for (std::size_t i = 0; i < facts.size(); ++i)
        if (facts[i] == text) return static_cast<int>(i);
    for (std::size_t i = 0; i < facts.size(); ++i)
        if (editDistance(facts[i], text) < 5) return static_cast<int>(i);
    return -1;
}

void NotificationMgr::notifNameFired(const std::string& text) {
    const int index = getTrackingId(text);
    if (index < 0) return;
    MobilePrefs& prefs = MobilePrefs::Instance();
    std::vector<int> ids = prefs.RandomFactIds();
    // Each id is stored once, however often its fact is shown.
    if (std::find(ids.begin(), ids.end(), index) != ids.end()) return;
    ids.push_back(index);
    prefs.SetRandomFactIds(std::move(ids));
}

}  // namespace mz
