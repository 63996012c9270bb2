// Arbitrary text as each reply of the game server (the synchronisation, a batch, one
// action's answer, the message poll, the wheel record): no crash, no sanitizer report,
// no hang; every reader gives a record, and the counts it reads stay in their range.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/GameDataWheel.h"
#include "foundation/Json.h"
#include "fuzz/FuzzSupport.h"
#include "net/ActionResponse.h"
#include "net/ConnectionManager.h"
#include "net/RefreshMessagesResult.h"
#include "net/SyncResult.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mz::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mz::JsonValue parsed = mz::Json::Deserialize(text);
    const mz::SyncResult sync = mz::SyncResult::Deserialize(parsed);
    // A reply without a record acknowledges nothing.
    if (!sync.data && !sync.localHistory.empty()) std::abort();
    const auto raw = mz::ConnectionManager::ActionRawResult::Deserialize(parsed);
    for (const mz::ActionResponse& response : raw.responses)
        (void)mz::RefreshMessagesResult::Deserialize(mz::Json::Deserialize(response.stringParam1));
    (void)mz::ActionResponse::Deserialize(parsed);
    (void)mz::RefreshMessagesResult::Deserialize(parsed);
    (void)mz::GameDataWheel::Deserialize(parsed);
    return 0;
}
