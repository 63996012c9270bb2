#include "engine/SecretServiceCredentialStore.h"

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/Log.h"

#ifdef MZ_HAVE_LIBSECRET
#include <libsecret/secret.h>

#include "engine/GioLibrary.h"
#include "engine/SharedLibrary.h"
#endif

namespace mz {

#ifdef MZ_HAVE_LIBSECRET
namespace {

constexpr const char* kSecretsName = "org.freedesktop.secrets";
constexpr int kNameCallTimeoutMs = 1000;
constexpr int kStartCallTimeoutMs = 2500;
constexpr auto kProbeDeadline = std::chrono::seconds(3);

// libsecret, opened when a session bus is there to look for the keyring on (with GIO, which
// it stands on): a start-up without one, or before the first sign-in, loads neither.
struct SecretLibrary {
    bool ok = false;
    std::string why;
    decltype(&secret_password_lookup_sync) lookupSync = nullptr;
    decltype(&secret_password_store_sync) storeSync = nullptr;
    decltype(&secret_password_clear_sync) clearSync = nullptr;
    decltype(&secret_password_free) free = nullptr;
};

const SecretLibrary& Secret() {
    static const SecretLibrary library = [] {
        SecretLibrary l;
        SharedLibrary secret("libsecret-1.so.0");
        if (!secret.IsOpen()) {
            l.why = secret.Error();
            return l;
        }
        secret.Find(l.lookupSync, "secret_password_lookup_sync");
        secret.Find(l.storeSync, "secret_password_store_sync");
        secret.Find(l.clearSync, "secret_password_clear_sync");
        secret.Find(l.free, "secret_password_free");
        if (!secret.AllFound()) {
            l.why = "the libsecret-1 found lacks functions the game uses";
            return l;
        }
        l.ok = true;
        return l;
    }();
    return library;
}

const GioLibrary& Gio() {
    return GioLibrary::Get();
}

const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        SecretSchema s;
        std::memset(&s, 0, sizeof s);
        s.name = "org.marlopzennik.Credential";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"profile", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// Without this check GLib would try to autolaunch a bus (dbus-launch), which can
// spawn a daemon or wait on an X server.
bool SessionBusConfigured() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    struct stat info {};
    const std::string socket = std::string(runtime) + "/bus";
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

std::string TakeMessage(GError* error) {
    std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    Gio().clearError(&error);
    return text;
}

bool CallBus(GDBusConnection* bus, const char* method, GVariant* args, const GVariantType* replyType, int timeoutMs,
             GVariant** reply, std::string& why) {
    GError* error = nullptr;
    *reply = Gio().connectionCallSync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      method, args, replyType, G_DBUS_CALL_FLAGS_NONE, timeoutMs, nullptr, &error);
    if (*reply == nullptr) {
        why = std::string(method) + ": " + TakeMessage(error);
        return false;
    }
    return true;
}

// Runs on a helper thread, so it does not log (the caller may have given up on it):
// connects and checks that the service is there or can be started. Returns a new
// reference to the bus, or null with the reason in why.
GDBusConnection* ProbeBus(std::string& why) {
    GError* error = nullptr;
    GDBusConnection* bus = Gio().busGetSync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus == nullptr) {
        why = "no session bus: " + TakeMessage(error);
        return nullptr;
    }
    // The game must not exit because the desktop's bus went away.
    Gio().connectionSetExitOnClose(bus, FALSE);

    GVariant* reply = nullptr;
    bool present = false;
    if (CallBus(bus, "NameHasOwner", Gio().variantNew("(s)", kSecretsName), VariantType("(b)"), kNameCallTimeoutMs,
                &reply, why)) {
        gboolean owned = FALSE;
        Gio().variantGet(reply, "(b)", &owned);
        Gio().variantUnref(reply);
        present = owned != FALSE;
    }
    // Not running: the bus may start it on demand, or answer at once that it cannot.
    if (!present && CallBus(bus, "StartServiceByName", Gio().variantNew("(su)", kSecretsName, 0u), VariantType("(u)"),
                            kStartCallTimeoutMs, &reply, why)) {
        Gio().variantUnref(reply);
        present = true;
    }
    if (!present) {
        Gio().objectUnref(bus);
        return nullptr;
    }
    return bus;
}

struct ProbeResult {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    GDBusConnection* bus = nullptr;
    std::string why;
    // An abandoned probe that connects late leaves its reference here.
    ~ProbeResult() {
        if (bus != nullptr) Gio().objectUnref(bus);
    }
};

}  // namespace

std::unique_ptr<SecretServiceCredentialStore> SecretServiceCredentialStore::Connect(std::string profile) {
    if (!SessionBusConfigured()) {
        Log::Debug("credentials: no session bus configured");
        return nullptr;
    }
    // Opened here, before the probe's thread calls into them.
    if (const GioLibrary& gio = Gio(); !gio.ok) {
        Log::Debug("credentials: no Secret Service (" + gio.why + ")");
        return nullptr;
    }
    if (const SecretLibrary& secret = Secret(); !secret.ok) {
        Log::Debug("credentials: no Secret Service (" + secret.why + ")");
        return nullptr;
    }
    // Connecting has no timeout of its own, so a bus that accepts but never answers
    // is waited for on a helper thread that is abandoned at the deadline.
    auto result = std::make_shared<ProbeResult>();
    std::thread([result] {
        std::string why;
        GDBusConnection* bus = ProbeBus(why);
        std::lock_guard lock(result->mutex);
        result->bus = bus;
        result->why = std::move(why);
        result->done = true;
        result->changed.notify_all();
    }).detach();

    std::unique_lock lock(result->mutex);
    if (!result->changed.wait_for(lock, kProbeDeadline, [&] { return result->done; })) {
        Log::Warning("credentials: the session bus did not answer in time");
        return nullptr;
    }
    if (result->bus == nullptr) {
        Log::Debug("credentials: no Secret Service (" + result->why + ")");
        return nullptr;
    }
    void* bus = std::exchange(result->bus, nullptr);
    return std::unique_ptr<SecretServiceCredentialStore>(new SecretServiceCredentialStore(std::move(profile), bus));
}

SecretServiceCredentialStore::~SecretServiceCredentialStore() {
    if (bus_ != nullptr) Gio().objectUnref(static_cast<GDBusConnection*>(bus_));
}

std::optional<std::string> SecretServiceCredentialStore::Get(std::string_view key) {
    if (const auto it = known_.find(key); it != known_.end()) return it->second;
    const std::string name(key);
    GError* error = nullptr;
    gchar* secret = Secret().lookupSync(Schema(), nullptr, &error, "profile", profile_.c_str(), "key", name.c_str(),
                                        static_cast<const char*>(nullptr));
    if (error != nullptr) {
        Log::Warning("credentials: keyring lookup failed: " + TakeMessage(error));
        return std::nullopt;
    }
    std::optional<std::string> value;
    if (secret != nullptr) {
        value = std::string(secret);
        Secret().free(secret);
    }
    known_.insert_or_assign(name, value);
    return value;
}

bool SecretServiceCredentialStore::Set(std::string_view key, std::string_view value) {
    if (const auto it = known_.find(key); it != known_.end() && it->second == value) return true;
    // The keyring takes text up to its first NUL; a value that would be cut is refused.
    if (value.find('\0') != std::string_view::npos) {
        Log::Warning("credentials: refused a value the keyring cannot hold");
        return false;
    }
    const std::string name(key);
    const std::string secret(value);
    const std::string label = "Marlop Zennik: " + name;
    GError* error = nullptr;
    const gboolean stored =
        Secret().storeSync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                           "profile", profile_.c_str(), "key", name.c_str(), static_cast<const char*>(nullptr));
    if (!stored || error != nullptr) {
        Log::Warning("credentials: keyring store failed: " + TakeMessage(error));
        known_.erase(name);
        return false;
    }
    known_.insert_or_assign(name, secret);
    return true;
}

bool SecretServiceCredentialStore::Remove(std::string_view key) {
    if (const auto it = known_.find(key); it != known_.end() && !it->second) return true;
    const std::string name(key);
    GError* error = nullptr;
    Secret().clearSync(Schema(), nullptr, &error, "profile", profile_.c_str(), "key", name.c_str(),
                       static_cast<const char*>(nullptr));
    if (error != nullptr) {
        Log::Warning("credentials: keyring removal failed: " + TakeMessage(error));
        known_.erase(name);
        return false;
    }
    known_.insert_or_assign(name, std::nullopt);
    return true;
}

#else  // no libsecret at build time: there is never a Secret Service

std::unique_ptr<SecretServiceCredentialStore> SecretServiceCredentialStore::Connect(std::string) {
    return nullptr;
}
SecretServiceCredentialStore::~SecretServiceCredentialStore() = default;
std::optional<std::string> SecretServiceCredentialStore::Get(std::string_view) {
    return std::nullopt;
}
bool SecretServiceCredentialStore::Set(std::string_view, std::string_view) {
    return false;
}
bool SecretServiceCredentialStore::Remove(std::string_view) {
    return false;
}

#endif

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string profile, void* bus)
    : profile_(std::move(profile)), bus_(bus) {}

}  // namespace mz
