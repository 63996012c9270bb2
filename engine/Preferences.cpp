/*
 * Forwards static calls to one shared store, made on first use, and runs a registered writer
 * before each save or flush so that its held-back values join the same write. Reads do not run the
 * writer, so they can return a value older than the one it still holds. The store and the writer
 * sit in function-local statics that start out empty.
 */
#include "engine/Preferences.h"

#include <utility>

#include "engine/Paths.h"

namespace mz {
namespace {

std::unique_ptr<PreferenceStore>& Slot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

std::function<void()>& PendingWriter() {
    static std::function<void()> writer;
    return writer;
}

void WritePending() {
    if (const std::function<void()>& writer = PendingWriter()) writer();
}

}  // namespace

void Preferences::SetPendingWriter(std::function<void()> writer) {
    PendingWriter() = std::move(writer);
}

PreferenceStore& Preferences::Current() {
    std::unique_ptr<PreferenceStore>& store = Slot();
    if (!store) store = std::make_unique<PreferenceStore>(Paths::DataDir() / kFileName);
    return *store;
}

// The previous store comes back unsaved: changes waiting in it reach the disk only if the caller
// saves it.
std::unique_ptr<PreferenceStore> Preferences::Use(std::unique_ptr<PreferenceStore> store) {
    std::unique_ptr<PreferenceStore> previous = std::move(Slot());
    Slot() = std::move(store);
    return previous;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Current().GetInt(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int value) {
    Current().SetInt(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Current().SetString(key, value);
}
bool Preferences::HasKey(std::string_view key) {
    return Current().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
    Current().DeleteKey(key);
}
void Preferences::DeleteAll() {
    Current().DeleteAll();
}
bool Preferences::Save() {
    WritePending();
    return Current().Save();
}
void Preferences::SaveLater() {
    Current().SaveLater();
}
// Neither makes a store: with none, nothing was asked for.
void Preferences::FlushAtFrameEnd() {
    // Must precede the slot test: the writer may create the store by setting a value, and a save
    // it asks for is then flushed here.
    WritePending();
    if (Slot()) Slot()->FlushAtFrameEnd();
}
void Preferences::FlushNow() {
    WritePending();
    if (Slot()) Slot()->FlushNow();
}

}  // namespace mz
