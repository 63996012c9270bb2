#pragma once
// A game server for tests, on 127.0.0.1 at a port chosen at run time (or given, for the
// standalone executable), keeping its state in memory:
//   POST synchronize.php  "ping", "register" (a new player with a user id and an auth
//                         token; a repeated registration of one device id gets the same
//                         account) and "synchronize" (takes the uploaded history, answers
//                         with the stored player record and the ids it took)
//   POST actions.php      ?sid=&gd_sid= with a batch of actions; answers each by id
// With the meta-game on (SetMetaGame) it also hands out wheel records whose coin
// outcome changes with every record (with each synchronisation and fetch); always, a
// pending daily-tournament reward (set by a test) goes with the tournaments until it is
// acknowledged, a played challenge is decided (it leaves the player's list for its result,
// named in the game's reply), a collected result challenge leaves the list, and a
// challenge the player sends joins them (to a made-up opponent for a random one) unless
// it is refused. The daily tournament's ladder is the one a test set, else five made-up
// opponents with the player ranked among them by their best daily score so far; it is
// the four-hour tournament of the day (from midnight UTC) running at the server's now.
// Actions are taken once per device and id, however often they arrive. Every request is
// recorded with its ordered fields. Faults are scripted per request (FIFO, matched by
// endpoint) or drawn at random from a seed. The clock can be set.
//
// Thread-safe: handlers run on the server's threads, tests read from theirs.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/gameserver/ServerFault.h"
#include "tests/support/LoopbackServer.h"

namespace mz::test {

class TestGameServer {
public:
    struct Request {
        std::string path;   // "/synchronize.php"
        std::string query;  // raw, after "?"
        std::map<std::string, std::string> queryValues;
        std::vector<std::pair<std::string, std::string>> fields;  // in body order, decoded
        ServerFault fault = ServerFault::None;

        std::optional<std::string> Field(const std::string& key) const;
        std::vector<std::string> FieldKeys() const;
    };

    struct TakenAction {
        std::string device;
        std::int64_t id = 0;
        int action = 0;
        nlohmann::json record;  // as first received
        int receipts = 0;       // how often it arrived
    };

    TestGameServer();
    ~TestGameServer();
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    // port 0: any free port. False when it cannot bind.
    bool Start(int port = 0);
    // Also serves the files of `dir` (the browser build's page) under "/", so the page
    // and the server share an origin. Before Start. False when `dir` is no folder.
    bool ServeFolder(const std::string& dir);
    void Stop();
    int port() const { return http_.port(); }
    std::string BaseUrl() const { return http_.BaseUrl(); }

    // Forgets players, actions, records, faults and the clock.
    void Reset();
    // Unix s the server uses; nullopt: the real clock.
    void SetNow(std::optional<int> now);
    int Now() const;

    void ScriptFault(FaultPlan plan);
    // Each request then fails with this probability, its fault drawn from `faults`.
    void SetRandomFaults(std::uint32_t seed, double probability, std::vector<FaultPlan> faults);
    void ClearFaults();
    // The daily-tournament reward the tournaments carry (GameDataDailyTournamentRewards'
    // fields) until an acknowledgement of it is taken; null: none.
    void SetDailyReward(nlohmann::json reward);
    // Wheel records handed out so far (with the synchronisation and each fetch).
    int WheelRecords() const;
    void SetMetaGame(bool on);
    // The daily tournament's ladder (DailyTournamentPlayer records), the same for every
    // player; without one, each player gets the made-up ladder (see MadeUpLadder).
    void SetLadder(nlohmann::json players);
    // Five opponents with made-up names, levels and scores, and the player (at its level,
    // with its best daily score) ranked among them; each place with its coin reward, the
    // player's with the places its last daily game gained.
    static nlohmann::json MadeUpLadder(std::int64_t userId, const std::string& name, int level, int score, int gained);
    // Lets every held (NoReply) request go; the server also does so when a new one arrives.
    void ReleaseHeld();

    std::vector<Request> Requests() const;
    // Requests received since the server started; Reset does not change it.
    std::size_t ReceivedCount() const;
    std::size_t HeldCount() const;
    std::vector<TakenAction> Taken() const;
    // The taken action of that device and id, nullopt when the server never took it.
    std::optional<TakenAction> Find(const std::string& device, std::int64_t id) const;
    std::size_t PlayerCount() const;
    // The stored player record of a user (absolute times), null when unknown.
    nlohmann::json Profile(std::int64_t userId) const;
    std::string AuthHashOf(std::int64_t userId) const;

private:
    struct Player {
        std::int64_t userId = 0;
        std::string authHash;
        nlohmann::json profile;  // lastLifeTime absolute
        nlohmann::json stats;
        int dailyBest = 0;    // best sum score of a daily game
        int dailyGained = 0;  // places the last daily game gained in the made-up ladder
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool reset = false;
        bool hold = false;
    };

    void Handle(const httplib::Request& req, const std::string& body, httplib::Response& res);
    FaultPlan NextFault(const std::string& endpoint);
    Reply Synchronize(const Request& request, const FaultPlan& fault);
    Reply Actions(const Request& request, const FaultPlan& fault);
    nlohmann::json SyncReplyFor(Player& player, const FaultPlan& fault);
    // The tournaments as handed to `player` (nullptr: to nobody known).
    nlohmann::json Tournaments(Player* player);
    bool Take(const std::string& device, const nlohmann::json& action);
    // What a newly taken action changes in the player's stored record.
    void ApplyEffects(Player& player, const nlohmann::json& action);
    bool RefusesChallenge(const nlohmann::json& profile, const nlohmann::json& action) const;
    std::string NewToken();

    mutable std::mutex mutex_;
    std::condition_variable released_;
    LoopbackServer http_;
    std::vector<Request> requests_;
    std::map<std::int64_t, Player> players_;
    std::map<std::pair<std::string, std::int64_t>, TakenAction> taken_;
    std::vector<std::pair<std::string, std::int64_t>> takenOrder_;
    std::map<std::string, std::int64_t> sessions_;  // session id -> user id
    nlohmann::json dailyReward_;
    std::optional<nlohmann::json> ladder_;  // set by a test
    int wheelRecords_ = 0;
    int nextOpponent_ = 0;  // random challenges' made-up opponents so far
    bool metaGame_ = false;
    nlohmann::json WheelRecord();
    std::deque<FaultPlan> scripted_;
    std::vector<FaultPlan> randomFaults_;
    double randomProbability_ = 0.0;
    std::mt19937 random_;
    std::optional<int> now_;
    static constexpr std::int64_t kFirstUserId = 1001;
    std::int64_t nextUserId_ = kFirstUserId;
    std::map<std::string, std::int64_t> registeredDevices_;  // device id of a registration -> user id
    int nextGameSession_ = 1;
    std::size_t held_ = 0;
    std::size_t received_ = 0;
    std::uint64_t releaseGeneration_ = 0;
    bool stopping_ = false;
};

}  // namespace mz::test
