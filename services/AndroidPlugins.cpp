/*
 * Funnels the wrappers' calls into one helper that forwards them to the installed Java bridge. The
 * bridge lives in a single process-wide slot, and whether that slot is filled is also the test for
 * running on Android. Results come back as optional text, for which the wrappers supply defaults,
 * while delayed answers take the opposite route through Deliver() to a scene object.
 */
#include "services/AndroidPlugins.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace mz {
namespace {

// A function-local static is built on first use, so the slot is ready even when reached during
// static initialisation.
std::shared_ptr<IJavaBridge>& bridge() {
    static std::shared_ptr<IJavaBridge> installed;
    return installed;
}

using Kind = IJavaBridge::Kind;

std::optional<std::string> Call(Kind kind, std::string_view javaClass, std::string_view method,
                                const std::vector<IJavaBridge::Argument>& arguments = {}) {
    // The bridge is held for the call: a plug-in that answers by reinstalling it must
    // not pull it away mid-call.
    const std::shared_ptr<IJavaBridge> held = bridge();
    // No bridge and a call that returned nothing look the same to the caller; wrappers that must
    // tell them apart ask OnAndroid() first.
    if (!held) return std::nullopt;
    return held->Call(kind, javaClass, method, arguments);
}

}  // namespace

std::shared_ptr<IJavaBridge> AndroidPlugins::SetBridge(std::shared_ptr<IJavaBridge> b) {
    // Handing back the previous bridge lets a caller restore it later.
    return std::exchange(bridge(), std::move(b));
}

bool AndroidPlugins::OnAndroid() {
    return bridge() != nullptr;
}

void AndroidPlugins::Deliver(const std::string& objectName, const std::string& method, const std::string& value) {
    if (!World::HasCurrent()) return;
    if (GameObject* receiver = World::Current().Find(objectName)) receiver->SendMessage(method, value);
}

std::string AndroidPlugins::Base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each started group of three bytes gives four characters: 4 bytes make (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter for bytes from 0x80 up: where char is signed they would otherwise widen
        // to negative numbers and overwrite the neighbouring bits. "Man" becomes "TWFu".
        const auto n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += kDigits[(n >> 6) & 63];
        out += kDigits[n & 63];
    }
    // One byte left: its 8 bits fill two digits, the second padded with zero bits, so "M" gives
    // "TQ==".
    if (i + 1 == bytes.size()) {
        const auto n = static_cast<unsigned char>(bytes[i]) << 16;
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        // Two bytes left: 16 bits fill three digits, so "Ma" gives "TWE=". With no bytes left
        // neither branch runs, and empty input gives empty text.
        const auto n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += kDigits[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

// --- NotificationsAndroid ----------------------------------------------------------------

void NotificationsAndroid::ScheduleLocalNotification(int seconds, const std::string& title, const std::string& body,
                                                     int id) {
    // The body travels as Base64 of its UTF-8 bytes (emoji and all).
    Call(Kind::Instance, AndroidPlugins::kNotifications, "ScheduleLocalNotification",
         {std::int32_t{seconds}, title, AndroidPlugins::Base64(body), std::int32_t{id}});
}

void NotificationsAndroid::ClearAllNotifications() {
    Call(Kind::Instance, AndroidPlugins::kNotifications, "ClearAllNotifications");
}

// --- AndroidUtils ------------------------------------------------------------------------

std::string AndroidUtils::GetLanguage() {
    if (!AndroidPlugins::OnAndroid()) return "unknown";
    // The default also covers a plug-in that returns null.
    return Call(Kind::Instance, AndroidPlugins::kUtils, "GetLanguage").value_or("unknown");
}

std::string AndroidUtils::GetReferrer() {
    if (!AndroidPlugins::OnAndroid()) return "{}";
    return Call(Kind::Instance, AndroidPlugins::kUtils, "GetReferrer").value_or("{}");
}

bool AndroidUtils::YesNoDialog(const std::string& message, const std::string& yes, const std::string& no) {
    if (!AndroidPlugins::OnAndroid()) return false;
    // The result is ignored because the user's choice comes later as a message; true means only
    // that the request was passed on.
    Call(Kind::Instance, AndroidPlugins::kUtils, "YesNoDialog", {message, yes, no});
    return true;
}

bool AndroidUtils::OkDialog(const std::string& message, const std::string& ok) {
    if (!AndroidPlugins::OnAndroid()) return false;
    Call(Kind::Instance, AndroidPlugins::kUtils, "OkDialog", {message, ok});
    return true;
}

bool AndroidUtils::OpenGooglePlayUrl(const std::string& packageId) {
    if (!AndroidPlugins::OnAndroid()) return false;
    Call(Kind::Instance, AndroidPlugins::kUtils, "OpenGooglePlayUrl", {packageId});
    return true;
}

bool AndroidUtils::OpenAmazonUrl(const std::string& packageId) {
    if (!AndroidPlugins::OnAndroid()) return false;
    Call(Kind::Instance, AndroidPlugins::kUtils, "OpenAmazonUrl", {packageId});
    return true;
}

// --- AmazonMessaging ---------------------------------------------------------------------

void AmazonMessaging::RegisterAmazon() {
    // Needs no OnAndroid() test, since Call() does nothing without a bridge.
    Call(Kind::Static, AndroidPlugins::kAmazonMessaging, "Register");
}

std::string AmazonMessaging::GetRegistrationId() {
    // Null from the plug-in and a missing bridge both become empty text, so callers have one "no
    // id yet" value to check.
    return Call(Kind::Static, AndroidPlugins::kAmazonMessaging, "getRegistrationId").value_or("");
}

// --- FacebookDialogs ---------------------------------------------------------------------

void FacebookDialogs::showGameRequestDialog(const std::string& message, const std::string& to,
                                            const std::string& objectId, const std::string& actionType) {
    Call(Kind::Static, AndroidPlugins::kFacebookDialogs, "showGameRequestDialog", {message, to, objectId, actionType});
}

}  // namespace mz
