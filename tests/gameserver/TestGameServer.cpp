/*
 * Plays the game's backend for tests: it keeps accounts, takes each action once, answers in JSON
 * and spoils replies on request. Handle decodes a request, picks its fault, and passes it to
 * Synchronize or Actions, which update the player records and let Shape turn the reply into
 * status, body and hold or reset flags; Handle then sends it. HTTP handlers and the test share the
 * state under mutex_. Helpers below Handle expect that lock to be held already, whereas the public
 * setters and getters take it themselves. Held requests sleep on released_ until
 * releaseGeneration_ moves on.
 */
#include "tests/gameserver/TestGameServer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>
#include <thread>

#include "data/Constants.h"
#include "data/GameUtils.h"

namespace mz::test {
namespace {

using nlohmann::json;

constexpr int RESULT_OK = 1;
constexpr int RESULT_ERROR = 2;
constexpr int RESULT_NOT_REGISTERED = 4;

// Returns -1 for a character that is no hex digit, which Decode uses to tell a real escape from a
// bare percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: "a+b%41" becomes "a bA", since 4 * 16 + 1 is 65. An escape that is cut
// short or has a bad digit is copied as it stands, so "100%" remains "100%".
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// application/x-www-form-urlencoded, keeping the order of the fields.
std::vector<std::pair<std::string, std::string>> DecodeForm(std::string_view body) {
    // A vector of pairs, not a map, so that order and repeated keys survive for the tests to look
    // at.
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view part = body.substr(0, amp);
        // Splits at the first '=' and leaves later ones in the value: "x=1=2" gives x and "1=2". A
        // part without '=' becomes a key with an empty value, and the empty part in "a=1&&b=2" is
        // skipped.
        const std::size_t eq = part.find('=');
        if (!part.empty())
            fields.emplace_back(Decode(part.substr(0, eq)),
                                eq == std::string_view::npos ? "" : Decode(part.substr(eq + 1)));
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return fields;
}

// Lists the faults for which processFirst matters: with it false, Synchronize and Actions skip
// their work and change no record. LateReply and LateProcess are not among them, so those requests
// are processed whatever the flag says.
bool IsTransportFault(ServerFault f) {
    switch (f) {
        case ServerFault::NoReply:
        case ServerFault::ResetConnection:
        case ServerFault::Http500:
        case ServerFault::EmptyBody:
        case ServerFault::NotJson:
        case ServerFault::DuplicateKeyJson:
        case ServerFault::DeepNesting:
        case ServerFault::HugeBody:
        case ServerFault::Trickle:
        case ServerFault::Redirect:
        case ServerFault::NotFound:
        case ServerFault::ShortLength:
        case ServerFault::WrongEncoding:
            return true;
        default:
            return false;
    }
}

// Tells whether a fault can show at an endpoint. NextFault asks this for random faults; a scripted
// one is used wherever its plan says. Registration counts as "synchronize.php" here, and "ping" is
// an endpoint of its own although it shares that path.
bool AppliesTo(ServerFault f, const std::string& endpoint) {
    switch (f) {
        case ServerFault::MissingResponseIds:
        case ServerFault::UnknownResponseIds:
            return endpoint == "actions.php";
        case ServerFault::PartialHistoryAck:
        case ServerFault::UnknownHistoryIds:
        case ServerFault::MissingData:
        case ServerFault::UserIdZero:
        case ServerFault::HostileSessionId:
            return endpoint == "synchronize.php";
        case ServerFault::ResultCode:
        case ServerFault::DoubleAck:
            return endpoint != "ping";
        default:
            return true;
    }
}

// Reads an id sent either as a number or as a decimal string, so 42 and "42" give the same key in
// taken_. A missing value, another type, or text that does not parse or fit gives 0.
std::int64_t ToLong(const json& value) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) {
        try {
            return std::stoll(value.get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// Reads an integer field, giving 0 when the value is no object, the key is missing or the field is
// not an integer. Unlike ToLong it does not read numbers from strings.
int ToInt(const json& value, const char* key) {
    return value.is_object() && value.contains(key) && value[key].is_number_integer() ? value[key].get<int>() : 0;
}

}  // namespace

const char* FaultName(ServerFault fault) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a new fault without a name. The "?" after the switch covers values outside the enum.
    switch (fault) {
        case ServerFault::None:
            return "None";
        case ServerFault::NoReply:
            return "NoReply";
        case ServerFault::ResetConnection:
            return "ResetConnection";
        case ServerFault::Http500:
            return "Http500";
        case ServerFault::EmptyBody:
            return "EmptyBody";
        case ServerFault::NotJson:
            return "NotJson";
        case ServerFault::DuplicateKeyJson:
            return "DuplicateKeyJson";
        case ServerFault::DeepNesting:
            return "DeepNesting";
        case ServerFault::ResultCode:
            return "ResultCode";
        case ServerFault::MissingResponseIds:
            return "MissingResponseIds";
        case ServerFault::UnknownResponseIds:
            return "UnknownResponseIds";
        case ServerFault::PartialHistoryAck:
            return "PartialHistoryAck";
        case ServerFault::UnknownHistoryIds:
            return "UnknownHistoryIds";
        case ServerFault::MissingData:
            return "MissingData";
        case ServerFault::UserIdZero:
            return "UserIdZero";
        case ServerFault::HostileSessionId:
            return "HostileSessionId";
        case ServerFault::DoubleAck:
            return "DoubleAck";
        case ServerFault::LateReply:
            return "LateReply";
        case ServerFault::LateProcess:
            return "LateProcess";
        case ServerFault::HugeBody:
            return "HugeBody";
        case ServerFault::Trickle:
            return "Trickle";
        case ServerFault::Redirect:
            return "Redirect";
        case ServerFault::NotFound:
            return "NotFound";
        case ServerFault::ShortLength:
            return "ShortLength";
        case ServerFault::WrongEncoding:
            return "WrongEncoding";
    }
    return "?";
}

// The first field of that name wins if the form repeats it. An absent field gives nullopt, which
// callers can tell from a field sent empty.
std::optional<std::string> TestGameServer::Request::Field(const std::string& key) const {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return std::nullopt;
}

std::vector<std::string> TestGameServer::Request::FieldKeys() const {
    std::vector<std::string> keys;
    for (const auto& field : fields) keys.push_back(field.first);
    return keys;
}

// The seed differs from run to run until SetRandomFaults replaces it. Session tokens and random
// faults draw from this one generator, so adding a draw anywhere shifts the faults that follow,
// even with a fixed seed.
TestGameServer::TestGameServer() : random_(std::random_device{}()) {
    // Read through a content reader: the library refuses url-encoded forms above 8 KB
    // otherwise, and a long history is bigger than that.
    auto handler = [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        // The body arrives in pieces; returning true asks for the next one. Handle runs once the
        // whole body has been put together.
        read([&](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
        });
        Handle(req, body, res);
    };
    // A reply's header and body leave at once: waiting for the client's delayed
    // acknowledgement would cost each request tens of milliseconds.
    http_.server().set_tcp_nodelay(true);
    http_.server().Post("/synchronize.php", handler);
    http_.server().Post("/actions.php", handler);
    // Handlers never throw, but a broken one must not take the test down with it.
    http_.server().set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        res.status = 500;
        res.set_content("handler failed", "text/plain");
    });
}

TestGameServer::~TestGameServer() {
    Stop();
}

bool TestGameServer::Start(int port) {
    return http_.Start(port);
}

bool TestGameServer::ServeFolder(const std::string& dir) {
    // The wasm module must come with its own type for the browser to compile it as it streams.
    http_.server().set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
    return http_.server().set_mount_point("/", dir);
}

// Wakes the held handlers before stopping the HTTP server, as one still asleep could otherwise sit
// out its 30 seconds. The flag is set under the mutex so that a handler about to sleep can't check
// it too early and then miss the notification.
void TestGameServer::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    http_.Stop();
}

// Returns accounts, actions, faults and the clock to their starting state, and lets go of held
// requests. received_, nextGameSession_ and the state of random_ carry on, so a test comparing
// ReceivedCount across a Reset has to take the difference.
void TestGameServer::Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
    players_.clear();
    taken_.clear();
    takenOrder_.clear();
    sessions_.clear();
    dailyReward_ = nullptr;
    ladder_.reset();
    wheelRecords_ = 0;
    nextOpponent_ = 0;
    metaGame_ = false;
    scripted_.clear();
    randomFaults_.clear();
    randomProbability_ = 0.0;
    now_.reset();
    registeredDevices_.clear();
    nextUserId_ = kFirstUserId;  // as a fresh server: tests in one process see the same ids
    ++releaseGeneration_;
    released_.notify_all();
}

// Fixes the server's clock at a given second; nullopt returns it to real time. Stored life and
// challenge times are absolute, so moving the clock ages them.
void TestGameServer::SetNow(std::optional<int> now) {
    std::lock_guard<std::mutex> lock(mutex_);
    now_ = now;
}

// Takes no lock, because it is called from code that runs under mutex_, and locking a std::mutex
// again on the same thread is undefined behaviour.
int TestGameServer::Now() const {
    if (now_) return *now_;
    return static_cast<int>(std::time(nullptr));
}

// Queues a fault for one use. Plans are tried in the order they were added, and one for another
// endpoint stays queued while later ones are looked at.
void TestGameServer::ScriptFault(FaultPlan plan) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_.push_back(std::move(plan));
}

// Reseeds the generator, so the same requests in the same order meet the same faults and get the
// same tokens. A probability of 0 or an empty list turns random faults off.
void TestGameServer::SetRandomFaults(std::uint32_t seed, double probability, std::vector<FaultPlan> faults) {
    std::lock_guard<std::mutex> lock(mutex_);
    random_.seed(seed);
    randomProbability_ = probability;
    randomFaults_ = std::move(faults);
}

void TestGameServer::ClearFaults() {
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_.clear();
    randomFaults_.clear();
    randomProbability_ = 0.0;
}

// Lets go of the requests held at this moment. One that starts to hold later reads the new
// generation and waits for the next change. Scripted and random faults stay as they are.
void TestGameServer::ReleaseHeld() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++releaseGeneration_;
    }
    released_.notify_all();
}

std::vector<TestGameServer::Request> TestGameServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t TestGameServer::ReceivedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

// Counts handlers asleep in a hold, whether before their request is processed (LateProcess) or
// after it (NoReply, LateReply). SettleNetwork compares this with the client's open requests.
std::size_t TestGameServer::HeldCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_;
}

// Lists distinct actions in the order they first arrived. The map is sorted by device and id, so
// the order has to come from takenOrder_, which gets a key whenever taken_ does.
std::vector<TestGameServer::TakenAction> TestGameServer::Taken() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<TakenAction> out;
    for (const auto& key : takenOrder_) out.push_back(taken_.at(key));
    return out;
}

std::optional<TestGameServer::TakenAction> TestGameServer::Find(const std::string& device, std::int64_t id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = taken_.find({device, id});
    if (it == taken_.end()) return std::nullopt;
    return it->second;
}

std::size_t TestGameServer::PlayerCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return players_.size();
}

// Hands out a copy of the stored record, with times still absolute and without the authHash; an
// unknown user gives a null value. SyncReplyFor makes the form that goes to the client.
nlohmann::json TestGameServer::Profile(std::int64_t userId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = players_.find(userId);
    return it == players_.end() ? json() : it->second.profile;
}

std::string TestGameServer::AuthHashOf(std::int64_t userId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = players_.find(userId);
    return it == players_.end() ? std::string() : it->second.authHash;
}

// Builds 32 hex digits from random_. The caller must hold mutex_, since drawing changes the
// generator.
std::string TestGameServer::NewToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i) token.push_back(kHex[random_() % 16]);
    return token;
}

FaultPlan TestGameServer::NextFault(const std::string& endpoint) {
    // Scripted plans come before random ones, and the first that names this endpoint, or none at
    // all, is used up. It is copied before the erase, which invalidates the iterator.
    for (auto it = scripted_.begin(); it != scripted_.end(); ++it) {
        if (it->endpoint.empty() || it->endpoint == endpoint) {
            FaultPlan plan = *it;
            scripted_.erase(it);
            return plan;
        }
    }
    if (randomProbability_ > 0.0 && !randomFaults_.empty() &&
        std::uniform_real_distribution<double>(0.0, 1.0)(random_) < randomProbability_) {
        // Draws one plan and gives up if it does not fit the endpoint, without drawing again.
        // Faults therefore come less often than the probability says when part of the list belongs
        // elsewhere.
        FaultPlan plan = randomFaults_[random_() % randomFaults_.size()];
        if ((plan.endpoint.empty() || plan.endpoint == endpoint) && AppliesTo(plan.fault, endpoint)) return plan;
    }
    return {};
}

void TestGameServer::Handle(const httplib::Request& req, const std::string& body, httplib::Response& res) {
    Request request;
    request.path = req.path;
    if (const std::size_t q = req.target.find('?'); q != std::string::npos) {
        // A key repeated in the query keeps its last value, whereas Request::Field returns the
        // first one from the body.
        request.query = req.target.substr(q + 1);
        for (const auto& [k, v] : DecodeForm(request.query)) request.queryValues[k] = v;
    }
    request.fields = DecodeForm(body);

    // Held from here until the reply is ready, so requests are processed one at a time. The
    // exception is a hold, during which the wait gives the lock up and lets others through.
    std::unique_lock<std::mutex> lock(mutex_);
    // A newer request means the client has given up on any held one.
    ++releaseGeneration_;
    released_.notify_all();

    // Drops the leading slash so the name compares with FaultPlan::endpoint. A ping is a
    // synchronize.php request with that action, renamed here so that faults can aim at it alone.
    std::string endpoint = request.path.substr(1);
    if (endpoint == "synchronize.php" && request.Field("action") == "ping") endpoint = "ping";
    const FaultPlan fault = NextFault(endpoint);
    request.fault = fault.fault;
    // Sleeps until the generation differs from the one read on entry. If a request reads 5 and a
    // newer one raises it to 6, the first wakes; the predicate sends it back to sleep after a
    // spurious wake-up. The wait ends after 30 seconds or on Stop at the latest. It must be called
    // with the lock held, and holds it again on return.
    const auto holdUntilNewer = [&] {
        ++held_;
        const std::uint64_t generation = releaseGeneration_;
        released_.wait_for(lock, std::chrono::seconds(30),
                           [&] { return releaseGeneration_ != generation || stopping_; });
        --held_;
    };
    // A newer request is taken whole under the lock once it has bumped the generation:
    // woken, this one is taken after it.
    if (fault.fault == ServerFault::LateProcess) holdUntilNewer();
    // Reads the request, so it has to come before the move into requests_ below. Later code uses
    // req, not request.
    Reply reply = request.path == "/actions.php" ? Actions(request, fault) : Synchronize(request, fault);
    requests_.push_back(std::move(request));
    ++received_;

    // The request is already recorded at this point, so a test can find it in Requests() while its
    // reply is still held. For NoReply and LateReply the actions have been taken too; what is held
    // back is the answer.
    if (reply.hold) {
        holdUntilNewer();
        res.status = 200;
        // Held for good, the reply is empty; held only until a newer one, the real reply follows.
        res.set_content(fault.fault == ServerFault::LateReply ? reply.body : std::string(), "application/json");
        return;
    }
    // From here on the reply is a local value, so other requests need not wait while this one is
    // prepared for sending.
    lock.unlock();
    if (reply.reset) {
        // Declares more than it sends, then drops the connection.
        const std::string start = reply.body.substr(0, 8);
        // The declared length is the body's plus 64 while just the first 8 bytes go out, and
        // returning false from the provider makes the library break off. The text is captured by
        // copy because the provider runs after Handle has returned and its locals are gone.
        res.set_content_provider(reply.body.size() + 64, "application/json",
                                 [start](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(start.data(), start.size());
                                     return false;
                                 });
        return;
    }
    res.status = reply.status;
    switch (fault.fault) {
        case ServerFault::HugeBody: {
            // The reply, then spaces to past the client's limit, made as they are sent.
            constexpr std::size_t kHuge = (std::size_t{16} << 20) + 4096;
            const std::string body = reply.body;
            res.set_content_provider(kHuge, "application/json",
                                     [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                         std::string piece;
                                         // Sends the reply first and pads with spaces, which JSON
                                         // allows after a value, so the size is what is wrong with
                                         // it. With a 300-byte reply the first piece is 300 bytes
                                         // plus 65236 spaces, 65536 in all; once the offset is
                                         // past the reply, pieces are pure spaces. A reply longer
                                         // than one piece is cut by the resize and continued from
                                         // the next offset.
                                         if (offset < body.size()) piece = body.substr(offset, length);
                                         piece.resize(std::min<std::size_t>(length, 64 << 10), ' ');
                                         return sink.write(piece.data(), piece.size());
                                     });
            return;
        }
        case ServerFault::Trickle: {
            const std::string body = reply.body;
            // A 1000-byte reply goes out as sixteen pieces of 62 bytes and a last one of 8, with a
            // millisecond before each. The minimum of 1 matters for replies under 16 bytes, where
            // the division gives 0 and the offset would not advance.
            const std::size_t piece = std::max<std::size_t>(1, body.size() / 16);
            res.set_content_provider(body.size(), "application/json",
                                     [body, piece](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                         const std::string part = body.substr(offset, piece);
                                         return sink.write(part.data(), part.size());
                                     });
            return;
        }
        case ServerFault::ShortLength: {
            const std::string body = reply.body;
            // Declares half of the body but writes it whole, so the rest arrives after the point
            // where the header says the reply ends.
            res.set_content_provider(body.size() / 2, "application/json",
                                     [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         return sink.write(body.data(), body.size());
                                     });
            return;
        }
        case ServerFault::WrongEncoding:
            // Adds the header and falls through to the ordinary set_content below, which sends the
            // plain text.
            res.set_header("Content-Encoding", "gzip");
            break;
        case ServerFault::Redirect:
            // Goes with the 302 that Shape has put into the reply. The target lies under "/moved",
            // for which the constructor registers no handler.
            res.set_header("Location", BaseUrl() + "/moved" + req.path);
            break;
        default:
            break;
    }
    res.set_content(reply.body, "application/json");
}

namespace {

// The body as the fault shapes it.
void Shape(const FaultPlan& fault, json& reply, int& status, std::string& body, bool& hold, bool& reset) {
    if (fault.fault == ServerFault::ResultCode) reply["result"] = fault.resultCode;
    body = reply.dump();
    switch (fault.fault) {
        case ServerFault::NoReply:
        case ServerFault::LateReply:
            hold = true;
            break;
        case ServerFault::Redirect:
            status = 302;
            body = "<html><body>Moved</body></html>";
            break;
        case ServerFault::NotFound:
            status = 404;
            body = "<html><body>404 Not Found</body></html>";
            break;
        case ServerFault::ResetConnection:
            reset = true;
            break;
        case ServerFault::Http500:
            status = 500;
            body = "Internal Server Error";
            break;
        case ServerFault::EmptyBody:
            body.clear();
            break;
        case ServerFault::NotJson:
            body = "<html><body>502 Bad Gateway</body></html>";
            break;
        case ServerFault::DuplicateKeyJson:
            // Position 1 is just after the opening brace, so {"result":1} becomes
            // {"result":1,"result":1}. The text is edited because a json object can't hold the
            // same key twice.
            body.insert(1, "\"result\":1,");
            break;
        case ServerFault::DeepNesting:
            // The brackets balance, so the text is well-formed JSON of 400000 bytes, and depth is
            // the one thing a reader can object to.
            body = std::string(200000, '[') + std::string(200000, ']');
            break;
        default:
            break;
    }
}

}  // namespace

TestGameServer::Reply TestGameServer::Synchronize(const Request& request, const FaultPlan& fault) {
    Reply out;
    json reply;
    // The fault strikes before the server does its work: no account is made, no action taken. The
    // error reply set for this case still reaches clients whose fault keeps the body, such as
    // Trickle.
    const bool skip = IsTransportFault(fault.fault) && !fault.processFirst;
    const std::string action = request.Field("action").value_or("");
    const int now = Now();
    if (skip) {
        reply = {{"result", RESULT_ERROR}};
    } else if (action == "ping") {
        reply = {{"result", RESULT_OK}};
    } else if (action == "register") {
        // With exceptions turned off, bad or missing JSON parses to a discarded value, which fails
        // is_object() below and ends in RESULT_ERROR.
        const json data = json::parse(request.Field("data").value_or(""), nullptr, false);
        const std::string device = request.Field("device_hash").value_or("");
        // Without a device hash there is nothing to recognise a repeat by, so such a registration
        // gets a new account each time.
        const auto known = device.empty() ? registeredDevices_.end() : registeredDevices_.find(device);
        if (known != registeredDevices_.end() && players_.count(known->second) != 0) {
            // The same registration again (its reply was lost): the same account.
            reply = SyncReplyFor(players_[known->second], fault);
        } else if (!data.is_object()) {
            reply = {{"result", RESULT_ERROR}};
        } else {
            Player player;
            player.userId = nextUserId_++;
            player.authHash = NewToken();
            // The record is stored as the client sent it, with the server's fields written over
            // it. The authHash lives in Player and is taken out, so that SyncReplyFor is the one
            // place that adds it to a reply.
            player.profile = data;
            player.profile.erase("authHash");
            player.profile["userId"] = player.userId;
            // The wire carries this time relative to now and the record keeps it absolute: -300
            // received at 1000 is stored as 700. SyncReplyFor subtracts its own now again.
            player.profile["lastLifeTime"] = now + ToInt(data, "lastLifeTime");
            player.profile["registeredTime"] = now;
            players_[player.userId] = player;
            if (!device.empty()) registeredDevices_[device] = player.userId;
            reply = SyncReplyFor(player, fault);
        }
    } else if (action == "synchronize") {
        std::int64_t userId = 0;
        try {
            // A user_id that is missing or does not parse leaves userId at 0, and the lookup below
            // then decides. An unknown account and a wrong hash get the same
            // RESULT_NOT_REGISTERED.
            userId = std::stoll(request.Field("user_id").value_or("0"));
        } catch (...) {
        }
        const auto it = players_.find(userId);
        if (it == players_.end() || it->second.authHash != request.Field("hash").value_or("")) {
            reply = {{"result", RESULT_NOT_REGISTERED}};
        } else {
            Player& player = it->second;
            const std::string device = request.Field("device_hash").value_or("");
            const json history = json::parse(request.Field("history").value_or(""), nullptr, false);
            json ids = json::array();
            if (history.is_array()) {
                for (const json& a : history) {
                    if (!a.is_object()) continue;
                    // Take is false for an action seen before, so its effects are not applied a
                    // second time. Its id is acknowledged all the same, since the client may be
                    // resending because the earlier reply was lost.
                    if (Take(device, a)) ApplyEffects(player, a);
                    ids.push_back(ToLong(a.value("id", json())));
                }
            }
            const json stats = json::parse(request.Field("stats").value_or(""), nullptr, false);
            if (stats.is_object()) player.profile["stats"] = stats;
            // Built after the history has been applied, so the data sent back already contains its
            // effects. The id faults below change the acknowledgement alone, not what was taken.
            reply = SyncReplyFor(player, fault);
            if (fault.fault == ServerFault::PartialHistoryAck) {
                // Keeps the first half, rounded down: of five ids, two are acknowledged. The other
                // three were taken as well, and count as repeats when they come again.
                json half = json::array();
                for (std::size_t i = 0; i < ids.size() / 2; ++i) half.push_back(ids[i]);
                ids = half;
            }
            if (fault.fault == ServerFault::UnknownHistoryIds) {
                // The ids the client hands out next, as if the server had seen them.
                std::int64_t highest = 0;
                // Ids 4 and 5 in the history give 5 as the highest, so 6, 7 and 8 are added. An
                // empty history starts from 0 and gives 1, 2 and 3.
                for (const json& id : ids) highest = std::max(highest, id.get<std::int64_t>());
                for (int extra = 1; extra <= 3; ++extra) ids.push_back(highest + extra);
            }
            if (fault.fault == ServerFault::DoubleAck) {
                // Loops over a copy, because appending to the array being walked could invalidate
                // its iterators.
                const json once = ids;
                for (const json& id : once) ids.push_back(id);
            }
            // Replaces the empty list that SyncReplyFor puts in, which is what a registration
            // reply keeps.
            reply["localHistory"] = ids;
        }
    } else {
        reply = {{"result", RESULT_ERROR}};
    }
    Shape(fault, reply, out.status, out.body, out.hold, out.reset);
    return out;
}

// Opens a new session for the player and builds the full reply. Earlier sessions stay in
// sessions_, so requests still carrying an older id continue to work until Reset.
nlohmann::json TestGameServer::SyncReplyFor(Player& player, const FaultPlan& fault) {
    const int now = Now();
    std::string sessionId = "sess-" + NewToken();
    if (fault.fault == ServerFault::HostileSessionId)
        sessionId = "a b&gd_sid=7#x/../?%41\"\\" + NewToken().substr(0, 6);
    const int gameSession = nextGameSession_++;
    // The id is registered exactly as sent, odd characters included, so Actions finds the player
    // if the client encodes it properly in the query. The random tail keeps two such ids apart.
    sessions_[sessionId] = player.userId;
    // Works on a copy: the times turned relative below and the zeroed userId must not get into the
    // stored record, where the times are absolute.
    json data = player.profile;
    data["authHash"] = player.authHash;
    if (metaGame_) data["wheel"] = WheelRecord();
    data["lastLifeTime"] = ToInt(player.profile, "lastLifeTime") - now;
    if (data.contains("challenges") && data["challenges"].is_array())
        for (json& c : data["challenges"])
            if (c.is_object() && c.contains("validUntil") && c["validUntil"].is_number_integer())
                c["validUntil"] = c["validUntil"].get<std::int64_t>() - now;
    if (fault.fault == ServerFault::UserIdZero) data["userId"] = 0;
    json reply = {{"result", RESULT_OK},
                  {"sessionId", sessionId},
                  {"gameSessionId", gameSession},
                  {"data", data},
                  {"localHistory", json::array()},
                  {"friends", json::array()},
                  {"tournaments", Tournaments(&player)}};
    if (fault.fault == ServerFault::MissingData) reply.erase("data");
    return reply;
}

void TestGameServer::SetDailyReward(nlohmann::json reward) {
    std::lock_guard<std::mutex> lock(mutex_);
    dailyReward_ = std::move(reward);
}

// A ladder set here replaces the made-up one for all players, even when it is empty. Anything but
// an array counts as empty; Reset brings the made-up ladder back.
void TestGameServer::SetLadder(nlohmann::json players) {
    std::lock_guard<std::mutex> lock(mutex_);
    ladder_ = players.is_array() ? std::move(players) : json::array();
}

void TestGameServer::SetMetaGame(bool on) {
    std::lock_guard<std::mutex> lock(mutex_);
    metaGame_ = on;
}

// Counts the records handed out, by synchronisations and by wheel fetches alike, since each call
// of WheelRecord adds one.
int TestGameServer::WheelRecords() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return wheelRecords_;
}

// Record 1 pays 10, record 8 pays 80 and record 9 starts again at 10. ApplyEffects works out the
// last record's coins from wheelRecords_ with the same formula, so the two have to change
// together.
nlohmann::json TestGameServer::WheelRecord() {
    // Eight coin sectors of 10 to 80; each record pays the next one in turn.
    const int coins = 10 * (wheelRecords_++ % 8 + 1);
    json items = json::array();
    for (int i = 1; i <= 8; ++i)
        items.push_back({{"type", 3}, {"param", 10 * i}, {"typeEndGame", 3}, {"paramEndGame", 10 * i}});
    return {{"isDone", false},      {"items", items},         {"rewardType", 3},
            {"rewardParam", coins}, {"endGameRewardType", 3}, {"endGameRewardParam", coins}};
}

namespace {

// The made-up ladder's opponents, best first, within the scores and levels the game's own
// made-up tournaments use.
struct Opponent {
    const char* name;
    int level;
    int score;
};
constexpr Opponent kOpponents[] = {
    {"Nori Dash", 11, 138420}, {"Pebble Finn", 9, 104760}, {"Coral Jo", 8, 86150},
    {"Marlo Vey", 6, 61930},   {"Tide Pike", 4, 43280},
};
// These two checks look at the first and last entries alone, which covers the whole table as long
// as it stays sorted by falling score. MadeUpLadder relies on that order as well.
static_assert(kOpponents[0].score <= Constants::TOURNAMENT_GENERATE_SCORE_TO);
static_assert(kOpponents[std::size(kOpponents) - 1].score >= Constants::TOURNAMENT_GENERATE_SCORE_FROM);

// The player's place among them with a score: below those of an equal score (they got
// there first).
int MadeUpPlace(int score) {
    // Counts the opponents at or above the score. A score of 0 gives place 6, 61930 ties with the
    // fourth opponent and gives 5, and 61931 gives 4.
    return 1 + static_cast<int>(std::ranges::count_if(kOpponents, [&](const Opponent& o) { return o.score >= score; }));
}

// The coins a won challenge pays.
constexpr int kChallengeWonCoins = 100;

// The id of the result of a played challenge.
std::string ResultIdOf(const std::string& played) {
    return "result-" + played;
}

}  // namespace

nlohmann::json TestGameServer::MadeUpLadder(std::int64_t userId, const std::string& name, int level, int score,
                                            int gained) {
    struct Entry {
        std::int64_t id;
        std::string name;
        int level, score;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < std::size(kOpponents); ++i)
        entries.push_back({Constants::TOURNAMENT_GENERATE_USER_ID_TO - static_cast<std::int64_t>(i), kOpponents[i].name,
                           kOpponents[i].level, kOpponents[i].score});
    const int place = MadeUpPlace(score);
    // Inserting at place - 1 keeps the list sorted, because MadeUpPlace has counted exactly the
    // entries that belong before the player.
    entries.insert(entries.begin() + (place - 1), {userId, name, level, score});
    const int last = static_cast<int>(entries.size());
    json players = json::array();
    for (int p = 1; p <= last; ++p) {
        const Entry& e = entries[static_cast<std::size_t>(p - 1)];
        // From the most coins for the first place down to the least for the last, in tens.
        const int coins = Constants::TOURNAMENT_GENERATE_COINS_TO -
                          (Constants::TOURNAMENT_GENERATE_COINS_TO - Constants::TOURNAMENT_GENERATE_COINS_FROM) *
                              (p - 1) / (last - 1);
        // Coins are rounded to the nearest ten: 84 becomes 80 and 85 becomes 90. With five
        // opponents and the player there are six places, so the division by last - 1 is by 5.
        // Places gained are shown on the player's own row.
        players.push_back({{"position", p},
                           {"playerId", e.id},
                           {"playerFbUid", ""},
                           {"playerName", e.name},
                           {"level", e.level},
                           {"score", e.score},
                           {"rewardCoins", (coins + 5) / 10 * 10},
                           {"diffPosition", p == place ? gained : 0}});
    }
    return players;
}

nlohmann::json TestGameServer::Tournaments(Player* player) {
    json ladder = ladder_.value_or(json::array());
    // The made-up ladder needs a player to put on it. With neither a set ladder nor a player the
    // list is empty, and numPlayers below still says 1.
    if (!ladder_ && player) {
        const std::string name = player->profile.value("firstName", "");
        ladder = MadeUpLadder(player->userId, name.empty() ? "Player " + std::to_string(player->userId) : name,
                              std::max(1, ToInt(player->profile, "level")), player->dailyBest, player->dailyGained);
    }
    // The day runs six tournaments of four hours from midnight UTC; the one handed out is
    // the one running at the server's now, with its real start and end. Windows relative
    // to the server's clock, as on the wire.
    constexpr int kSlotSeconds = 4 * 3600;
    const int now = Now();
    // The remainder is taken twice so that a clock before 1970 also gives a value from 0 to 86399.
    // At 08:20 it is 30000, so the slot is 2, it started 1200 seconds ago (28800 - 30000) and it
    // ends in 13200.
    const int intoDay = static_cast<int>(((static_cast<std::int64_t>(now) % 86400) + 86400) % 86400);
    const int slot = intoDay / kSlotSeconds;
    const int slotStart = slot * kSlotSeconds - intoDay;
    json out = {{"dailyTournament",
                 {{"tournamentId", "daily-test"},
                  {"date", "test-day"},
                  {"index", slot},
                  {"validFrom", slotStart},
                  {"validTo", slotStart + kSlotSeconds},
                  {"levelId", 20001},
                  {"rewardCoins", 100},
                  {"rewardGems", 1},
                  {"numPlayers", std::max<std::size_t>(1, ladder.size())},
                  {"players", ladder}}},
                {"teamBattle",
                 {{"date", "test-day"},
                  {"validFrom", -3600},
                  {"validTo", 7200},
                  {"goalId", 3},
                  {"goalParam", 0},
                  {"rewardCoins", 50},
                  {"rewardId", 2},
                  {"rewardParam", 10},
                  {"red", 0},
                  {"blue", 0}}}};
    // Left out altogether when no reward is set. Actions clears the reward once a fresh action 111
    // with intParam1 of 1 arrives.
    if (!dailyReward_.is_null()) out["dailyRewards"] = dailyReward_;
    return out;
}

// Records an action and returns true the first time it is seen. The key is device and id, so two
// devices may use the same id. A repeat raises receipts and keeps the first record, even if the
// new one differs. Callers apply effects on true alone.
bool TestGameServer::Take(const std::string& device, const nlohmann::json& action) {
    const std::int64_t id = ToLong(action.value("id", json()));
    const auto key = std::make_pair(device, id);
    if (auto it = taken_.find(key); it != taken_.end()) {
        ++it->second.receipts;
        return false;
    }
    TakenAction taken;
    taken.device = device;
    taken.id = id;
    taken.action = ToInt(action, "action");
    taken.record = action;
    taken.receipts = 1;
    taken_[key] = taken;
    takenOrder_.push_back(key);
    return true;
}

namespace {

void Add(json& profile, const char* key, int amount) {
    // A missing amount counts as 0 and the result stops at 0, so a cost of 10 against 3 gems
    // leaves 0.
    profile[key] = std::max(0, ToInt(profile, key) + amount);
}

// The stock of a power-up in the record's list (0 when it is not there).
int PowerupAmount(const json& profile, int id) {
    if (!profile.contains("powerups") || !profile["powerups"].is_array()) return 0;
    for (const json& p : profile["powerups"])
        if (p.is_object() && ToInt(p, "id") == id) return ToInt(p, "amount");
    return 0;
}

// The stock of a power-up in the record's list, changed by `amount` (never below 0).
void AddPowerup(json& profile, int id, int amount) {
    if (!profile.contains("powerups") || !profile["powerups"].is_array()) profile["powerups"] = json::array();
    for (json& p : profile["powerups"])
        if (p.is_object() && ToInt(p, "id") == id) {
            p["amount"] = std::max(0, ToInt(p, "amount") + amount);
            return;
        }
    // A power-up not yet in the list gets its own entry; taking one away from it makes an entry
    // with amount 0.
    profile["powerups"].push_back({{"id", id}, {"amount", std::max(0, amount)}});
}

// A finished game as the results and level-up windows credit it: the coins and XP of
// the reported score from the tables, and the next level with its reward when the XP
// reaches it (one level a game, the surplus kept).
void CreditGame(json& profile, int sumScore) {
    const int level = std::max(1, ToInt(profile, "level"));
    // Looked up with the level before the game, so a level gained below does not change what this
    // game pays. With no table entry the game is worth one coin and one XP.
    const auto reward = GameUtils::GetGameXpCoins(level, sumScore);
    Add(profile, "coins", reward ? reward->coins : 1);
    int xp = ToInt(profile, "xp") + (reward ? reward->xp : 1);
    const int need = GameUtils::GetLevelXp(level);
    // With 90 XP, 25 earned and 100 needed, the player goes up one level and keeps 15. A need of 0
    // or less means there is no further level to reach, and XP just adds up.
    if (need > 0 && xp >= need) {
        xp -= need;
        profile["level"] = level + 1;
        for (const auto& row : Constants::getLEVEL_REWARDS()) {
            // Uses the first row whose range contains the new level, and the break keeps
            // overlapping rows from paying twice.
            if (!row || row->levelFrom > level + 1 || level + 1 > row->levelTo) continue;
            Add(profile, row->currency == Constants::CURRENCY_COINS ? "coins" : "gems", row->amount);
            break;
        }
    }
    profile["xp"] = xp;
}

}  // namespace

// Has to be asked before the new challenge joins the list, or that challenge would count against
// itself. Results and expired entries are passed over. A sent challenge has its receiver in
// senderId, which is why that field is compared with longParam1.
bool TestGameServer::RefusesChallenge(const json& profile, const json& a) const {
    if (!profile.contains("challenges") || !profile["challenges"].is_array()) return false;
    const std::int64_t to = ToLong(a.value("longParam1", json()));
    const int now = Now();
    int active = 0;
    for (const json& c : profile["challenges"]) {
        if (!c.is_object() || ToInt(c, "type") == Constants::CHALLENGE_TYPE_RESULT) continue;
        if (ToLong(c.value("validUntil", json())) <= now) continue;
        ++active;
        // USER_NONE asks for a random opponent, so it can't clash with a particular receiver; the
        // limit on active challenges below applies to it all the same.
        if (to != Constants::USER_NONE && ToLong(c.value("senderId", json())) == to) return true;
    }
    return active >= Constants::SEND_CHALLENGE_MAX_ACTIVE_CHALLENGES_DIRECT;
}

// Changes the stored record to match what an action did on the client. It must run once per
// action, which both callers ensure by asking Take first; most effects add or subtract and would
// count double.
void TestGameServer::ApplyEffects(Player& player, const json& a) {
    json& profile = player.profile;
    const int code = ToInt(a, "action");
    if (code == Constants::ACTION_GAME_COMPLETED && ToInt(a, "intParam1") == Constants::GAME_TYPE_DAILY) {
        // The place is read before and after the best score is raised. Going from 50000 to 90000
        // moves the player from 5 to 3, a gain of 2; a later, lower score leaves the best alone
        // and sets the gain to 0.
        const int before = MadeUpPlace(player.dailyBest);
        player.dailyBest = std::max(player.dailyBest, ToInt(a, "intParam2"));
        player.dailyGained = before - MadeUpPlace(player.dailyBest);
    }
    // A played challenge is decided: it leaves the list and its result joins it, won with
    // a score above the sender's (a result's score is the player's when won, else 0).
    if (code == Constants::ACTION_GAME_COMPLETED && ToInt(a, "intParam1") == Constants::GAME_TYPE_CHALLENGE &&
        profile.contains("challenges") && profile["challenges"].is_array()) {
        const std::string played = a.value("stringParam3", "");
        const int score = ToInt(a, "intParam2");
        json kept = json::array();
        json result;
        for (const json& c : profile["challenges"]) {
            const int type = c.is_object() ? ToInt(c, "type") : 0;
            if (played.empty() || c.value("challengeId", "") != played ||
                (type != Constants::CHALLENGE_TYPE_NORMAL && type != Constants::CHALLENGE_TYPE_REMATCH)) {
                kept.push_back(c);
                continue;
            }
            // An equal score loses. The result starts as a copy of the challenge, so the
            // opponent's details stay, while id, type, score, time and reward are overwritten.
            const bool won = score > ToInt(c, "score");
            result = c;
            result["challengeId"] = ResultIdOf(played);
            result["type"] = Constants::CHALLENGE_TYPE_RESULT;
            result["score"] = won ? score : 0;
            result["validUntil"] = Now() + Constants::CHALLENGE_DURATION;
            result["rewardType"] = won ? Constants::REWARD_COINS : 0;
            result["rewardParam"] = won ? kChallengeWonCoins : 0;
        }
        // Stays null when no open challenge had the played id, and the list then ends up as it
        // was.
        if (!result.is_null()) kept.push_back(result);
        profile["challenges"] = kept;
    }
    // What each action did on the client, so that the record the next synchronisation
    // hands back keeps the player's coins, gems, XP, level, lives and power-ups.
    if (code == Constants::ACTION_GAME_STARTED) {
        // At the start's own time (relative on the wire), the lives the device had
        // regenerated by then counted in first, as its top bar does: a full count restarts
        // the refill from there.
        const int at = Now() + ToInt(a, "timeParam1");
        const auto lives = GameUtils::CatchUpLives({ToInt(profile, "lives"), ToInt(profile, "lastLifeTime")},
                                                   ToInt(profile, "maxLives"), at);
        profile["lives"] = lives.lives;
        // With all lives in stock no refill was running, so the clock starts at the moment this
        // game takes one. Otherwise the refill under way keeps its own time.
        profile["lastLifeTime"] = lives.lives >= ToInt(profile, "maxLives") ? at : lives.lastLifeTime;
        if (lives.lives > 0) Add(profile, "lives", -1);
    }
    if (code == Constants::ACTION_GAME_COMPLETED) CreditGame(profile, ToInt(a, "intParam2"));
    if (code == Constants::ACTION_LIVES_BOUGHT) {
        // Fills up to the maximum but does not lower a count that is already above it.
        profile["lives"] = std::max(ToInt(profile, "lives"), ToInt(profile, "maxLives"));
        Add(profile, "gems", -Constants::FULL_LIVES_COST);
    }
    if (code == Constants::ACTION_OUT_OF_TIME) Add(profile, "gems", -Constants::OUT_OF_TIME_COST);
    if (code == Constants::ACTION_POWERUP_USED) AddPowerup(profile, ToInt(a, "intParam1"), -1);
    if (code == Constants::ACTION_POWERUP_BOUGHT) {
        const int id = ToInt(a, "intParam1");
        // An id the tables don't know charges nothing and adds nothing.
        if (const auto item = GameUtils::GetPowerup(id)) {
            Add(profile, item->currency == Constants::CURRENCY_COINS ? "coins" : "gems", -item->cost);
            AddPowerup(profile, id, 1);
        }
    }
    if (code == Constants::ACTION_TUTORIAL_DONE) {
        const int tutorial = ToInt(a, "intParam1");
        profile["tutorialsDone"].push_back(tutorial);
        // What a tutorial gave on the device without an action of its own, counted in once
        // it is done (one quit before its end plays it again from its start, gift and all).
        if (tutorial == Constants::TUTORIAL_POWERUP_POTION) {
            // The potion's first step: the potions owned set to none (the one the tutorial
            // bought has been used by now), its cost five times over in coins.
            if (const auto potion = GameUtils::GetPowerup(Constants::POWERUP_POTION)) {
                // Subtracts exactly what is there, which leaves 0 whatever the stock was. The
                // coins are added only if the potion is found in the tables.
                AddPowerup(profile, potion->id, -PowerupAmount(profile, potion->id));
                Add(profile, "coins", potion->cost * Constants::POWERUPS_INITIAL_AMOUNT);
            }
        }
        // The out-of-lives tutorial's refill: its diamonds were a gift, the lives are full.
        if (tutorial == Constants::TUTORIAL_OUT_OF_LIVES)
            profile["lives"] = std::max(ToInt(profile, "lives"), ToInt(profile, "maxLives"));
    }
    if (code == 117) profile["teamBattleTeam"] = ToInt(a, "intParam1");
    if (code == 115 && profile.contains("challenges") && profile["challenges"].is_array()) {
        // A collected result leaves the list; a won one pays its coins or gems.
        const std::string id = a.value("stringParam1", "");
        json kept = json::array();
        for (const json& c : profile["challenges"]) {
            if (!(c.is_object() && c.value("challengeId", "") == id)) {
                kept.push_back(c);
            } else if (ToInt(c, "score") > 0) {
                // Pays by the type and amount in the entry itself, once its score is above 0. A
                // lost challenge has score 0 and just disappears from the list.
                if (ToInt(c, "rewardType") == 3) profile["coins"] = ToInt(profile, "coins") + ToInt(c, "rewardParam");
                if (ToInt(c, "rewardType") == 4) profile["gems"] = ToInt(profile, "gems") + ToInt(c, "rewardParam");
            }
        }
        profile["challenges"] = kept;
    }
    if (code == Constants::ACTION_SEND_CHALLENGE && !RefusesChallenge(profile, a)) {
        // The challenge the player sent waits in their list until its receiver plays;
        // a random one goes to an opponent the server makes up.
        std::int64_t to = ToLong(a.value("longParam1", json()));
        std::string name = a.value("stringParam1", "");
        int level = ToInt(a, "intParam4");
        if (to == Constants::USER_NONE) {
            // The id uses the counter before it is raised and the name uses it after: the first
            // opponent has offset 0 and is called "Rival 1".
            to = Constants::TOURNAMENT_GENERATE_USER_ID_FROM + nextOpponent_;
            name = "Rival " + std::to_string(++nextOpponent_);
            level = 5;
        }
        if (!profile.contains("challenges") || !profile["challenges"].is_array()) profile["challenges"] = json::array();
        profile["challenges"].push_back({{"challengeId", "sent-" + NewToken().substr(0, 8)},
                                         {"senderId", to},
                                         {"senderFbUid", ""},
                                         {"senderName", name},
                                         {"senderLevel", level},
                                         {"type", Constants::CHALLENGE_TYPE_SENT},
                                         {"score", 0},
                                         {"levelId", ToInt(a, "intParam3")},
                                         {"validUntil", Now() + Constants::CHALLENGE_DURATION}});
    }
    // A wheel fetch follows a spin: the outcome of the record it replaces pays.
    if (code == 112 && metaGame_ && wheelRecords_ > 0)
        profile["coins"] = ToInt(profile, "coins") + 10 * ((wheelRecords_ - 1) % 8 + 1);
}

TestGameServer::Reply TestGameServer::Actions(const Request& request, const FaultPlan& fault) {
    Reply out;
    json reply;
    // The session id comes from the query string, not the form, and decides which player the
    // actions belong to. An id that SyncReplyFor has not handed out since the last Reset is
    // answered with an error, and no action is taken.
    const auto sid = request.queryValues.find("sid");
    const auto session = sid == request.queryValues.end() ? sessions_.end() : sessions_.find(sid->second);
    const json actions = json::parse(request.Field("actions").value_or(""), nullptr, false);
    if (IsTransportFault(fault.fault) && !fault.processFirst) {
        reply = {{"result", RESULT_ERROR}};
    } else if (session == sessions_.end()) {
        reply = {{"result", RESULT_ERROR}, {"message", "unknown session"}, {"responses", json::array()}};
    } else if (!actions.is_array()) {
        reply = {{"result", RESULT_ERROR}, {"message", "no actions"}, {"responses", json::array()}};
    } else {
        const std::string device = request.Field("device_hash").value_or("");
        const auto player = players_.find(session->second);
        json responses = json::array();
        std::int64_t highest = 0;
        for (const json& a : actions) {
            if (!a.is_object()) continue;
            // Repeats still get a response below, so a client whose earlier reply was lost can
            // finish the action.
            const bool fresh = Take(device, a);
            if (fresh && ToInt(a, "action") == 111 && ToInt(a, "intParam1") == 1) dailyReward_ = nullptr;
            const std::int64_t id = ToLong(a.value("id", json()));
            highest = std::max(highest, id);
            json response = {{"id", id}, {"intList", json::array()}};
            const int code = ToInt(a, "action");
            if (code == 105) {
                json challenges = json::array();
                if (player != players_.end() && player->second.profile.contains("challenges"))
                    challenges = player->second.profile["challenges"];
                // The list travels as JSON text inside a string field, hence the dump; other
                // responses here do the same.
                response["stringParam1"] = json{{"challenges", challenges}, {"friends", json::array()}}.dump();
            }
            // A challenge is refused (with the name the refusal shows) when its receiver
            // already has one from the player waiting, or the player has too many going.
            const bool refused = code == Constants::ACTION_SEND_CHALLENGE && player != players_.end() && fresh &&
                                 RefusesChallenge(player->second.profile, a);
            // Comes after the refusal check, which must see the list without the new challenge,
            // and before the replies below, which report the state after the action. For a wheel
            // fetch it pays out the old record before WheelRecord moves the counter on. The check
            // also requires a fresh action: a resent challenge would otherwise find itself waiting
            // in the list and be refused.
            if (fresh && player != players_.end()) ApplyEffects(player->second, a);
            // The tournaments as they stand after the action (a finished game's score in).
            if (code == 2 || code == 106)
                response["stringParam1"] = Tournaments(player != players_.end() ? &player->second : nullptr).dump();
            // A finished game: the player's challenges as they stand after it and, after a
            // challenge game, the id of its result.
            if (code == 2) {
                response["stringParam2"] = "[]";
                if (player != players_.end() && player->second.profile.contains("challenges")) {
                    const json& challenges = player->second.profile["challenges"];
                    response["stringParam2"] = challenges.dump();
                    // Made with the same ResultIdOf that ApplyEffects used to store the result, so
                    // the two match. The id is reported only if such an entry is really in the
                    // list.
                    const std::string result = ResultIdOf(a.value("stringParam3", ""));
                    for (const json& c : challenges)
                        if (c.is_object() && c.value("challengeId", "") == result) response["stringParam3"] = result;
                }
            }
            if (code == Constants::ACTION_SEND_CHALLENGE) {
                response["intParam1"] = refused ? RESULT_ERROR : RESULT_OK;
                if (refused) {
                    response["stringParam2"] = a.value("stringParam1", "");
                } else {
                    json challenges = json::array();
                    if (player != players_.end() && player->second.profile.contains("challenges"))
                        challenges = player->second.profile["challenges"];
                    response["stringParam1"] = challenges.dump();
                }
            }
            if (code == 112)
                response["stringParam1"] =
                    metaGame_ ? WheelRecord().dump() : json{{"isDone", false}, {"items", json::array()}}.dump();
            responses.push_back(response);
        }
        if (fault.fault == ServerFault::MissingResponseIds) {
            // Half of the responses, rounded down, are kept: one out of three. The whole batch has
            // been taken by now, so actions sent again come back as repeats.
            json kept = json::array();
            for (std::size_t i = 0; i < responses.size() / 2; ++i) kept.push_back(responses[i]);
            responses = kept;
        }
        if (fault.fault == ServerFault::DoubleAck) {
            const json once = responses;
            for (const json& response : once) responses.push_back(response);
        }
        if (fault.fault == ServerFault::UnknownResponseIds) {
            // Two ids just above the highest in the batch and one fixed id, none of them tied to
            // an action taken here.
            responses.push_back({{"id", highest + 1}, {"intList", json::array()}});
            responses.push_back({{"id", highest + 2}, {"intList", json::array()}});
            responses.push_back({{"id", 987654321}, {"intList", json::array()}});
        }
        reply = {{"result", RESULT_OK}, {"message", ""}, {"responses", responses}};
    }
    Shape(fault, reply, out.status, out.body, out.hold, out.reset);
    return out;
}

}  // namespace mz::test
