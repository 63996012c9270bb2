#pragma once
// What the test game server can do wrong with one request.

#include <string>

namespace mz::test {

enum class ServerFault {
    None,
    NoReply,             // holds the request: the client's time-out
    ResetConnection,     // sends the start of a reply and drops the connection
    Http500,             // status 500
    EmptyBody,           // status 200, no body
    NotJson,             // an HTML error page
    DuplicateKeyJson,    // the reply with "result" twice
    DeepNesting,         // arrays nested far beyond any reader's limit
    ResultCode,          // the reply's "result" replaced by FaultPlan::resultCode
    MissingResponseIds,  // actions: the responses of half the batch left out
    UnknownResponseIds,  // actions: extra responses for ids the batch did not carry
    PartialHistoryAck,   // synchronize: only the first half of the history acknowledged
    UnknownHistoryIds,   // synchronize: also acknowledges ids the history did not carry
    MissingData,         // synchronize/register: no "data"
    UserIdZero,          // synchronize/register: the player record's userId 0
    HostileSessionId,    // synchronize/register: a session id full of URL syntax
    DoubleAck,           // synchronize: every acknowledged id twice; actions: every response twice
    LateReply,           // takes the request, then holds its reply until a newer request has been
                         // answered (or the client gave up): replies out of order, or after a time-out
    LateProcess,         // holds the request itself and takes it only after a newer one was taken
    HugeBody,            // a body past any reader's size limit
    Trickle,             // the reply in small pieces with pauses between them
    Redirect,            // status 302 to another address
    NotFound,            // status 404 with an HTML page
    ShortLength,         // declares half the body's length and sends it all
    WrongEncoding,       // claims a compressed body and sends it plain
};

struct FaultPlan {
    ServerFault fault = ServerFault::None;
    // Endpoint the fault waits for: "synchronize.php", "actions.php", "ping", or "" for any.
    std::string endpoint;
    int resultCode = 2;        // for ResultCode
    bool processFirst = true;  // the server takes the request's actions before it fails
};

const char* FaultName(ServerFault fault);

}  // namespace mz::test
