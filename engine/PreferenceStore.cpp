#include "engine/PreferenceStore.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/JsonCursor.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace mz {
namespace {

// Only whole numbers that fit the 32-bit entries are entries; anything else in a
// hand-edited file is ignored.
std::optional<int> AsInt(const json& value) {
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    } else if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    }
    return std::nullopt;
}

// The entries of a file in the store's own form, read without the library's tree: an
// object of texts and whole numbers within 32 bits, each key once, the texts in ASCII with
// the escapes the store writes. None for any other file: the library reads it then, as
// it always did, and says what is wrong with a damaged one.
template <class Entries, class Value>
std::optional<Entries> ReadOwnForm(std::string_view bytes) {
    JsonCursor in(bytes);
    Entries entries;
    if (!in.Eat('{')) return std::nullopt;
    if (!in.Eat('}')) {
        std::string key, text;
        do {
            if (!in.Text(key) || !in.Eat(':')) return std::nullopt;
            std::optional<Value> value;
            int32_t number = 0;
            if (in.Sees('"')) {
                if (!in.Text(text)) return std::nullopt;
                value.emplace(std::move(text));
            } else if (in.Int(number)) {
                value.emplace(number);
            } else {
                return std::nullopt;
            }
            // A key twice: the library keeps the later value; left to it.
            if (!entries.try_emplace(std::move(key), std::move(*value)).second) return std::nullopt;
        } while (in.Eat(','));
        if (!in.Eat('}')) return std::nullopt;
    }
    if (!in.AtEnd()) return std::nullopt;
    return entries;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path file, StoredFile::WriteStep step)
    : file_(std::move(file)), step_(std::move(step)) {
    Load();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void PreferenceStore::Store(std::string_view key, Value value) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;  // the same value: the file, if current, stays current
    }
    matchesDisk_ = false;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Store(key, Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Store(key, Value(std::string(value)));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

PreferenceStore::EntryKind PreferenceStore::KindOf(std::string_view key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return EntryKind::None;
    return std::holds_alternative<int>(it->second) ? EntryKind::Int : EntryKind::Text;
}

std::optional<fs::path> PreferenceStore::KeepCopy() {
    if (copy_ || loaded_.empty()) return copy_;
    copy_ = StoredFile::KeepCopy(file_, loaded_);
    return copy_;
}

std::optional<fs::path> PreferenceStore::KeepDamaged(std::string_view key, std::string_view problem) {
    const std::optional<fs::path> copy = KeepCopy();
    std::string where;
    if (copy) {
        where = "the file as it was is kept as " + copy->string();
    } else if (loaded_.empty()) {
        where = "there is no stored file to keep";
    } else {
        where = "a copy of " + file_.string() + " could not be kept";
    }
    Log::Warning("preferences: stored value '" + std::string(key) + "' did not read completely (" +
                 std::string(problem) + "); " + where);
    return copy;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    matchesDisk_ = false;
}

void PreferenceStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    matchesDisk_ = false;
}

std::string PreferenceStore::Serialize() const {
    json object = json::object();
    for (const auto& [key, value] : entries_) {
        if (const int* number = std::get_if<int>(&value)) {
            object[key] = *number;
        } else {
            object[key] = std::get<std::string>(value);
        }
    }
    try {
        return object.dump(1, '\t');
    } catch (const json::type_error&) {
        // Text that is not valid UTF-8 cannot go into JSON as it is. Keep every other
        // byte rather than lose the whole save.
        Log::Warning("preferences: an entry is not valid UTF-8; its bad bytes are stored as U+FFFD");
        return object.dump(1, '\t', false, json::error_handler_t::replace);
    }
}

bool PreferenceStore::Save() {
    if (!matchesDisk_) {
        std::string bytes = Serialize();
        // A change undone before the save leaves the same text: nothing to write either.
        if (!onDisk_ || *onDisk_ != bytes) {
            if (!file_.parent_path().empty()) Paths::EnsureDirectory(file_.parent_path());
            if (!StoredFile::Save(file_, bytes, 0600, step_)) return false;
            onDisk_ = std::move(bytes);
        }
        matchesDisk_ = true;
    }
    saveWanted_ = false;
    retryHeld_ = false;
    return true;
}

void PreferenceStore::SaveLater() {
    saveWanted_ = true;
    retryHeld_ = false;
}

bool PreferenceStore::Flush(bool urgent) {
    if (!saveWanted_ || (retryHeld_ && !urgent)) return !retryHeld_;
    if (Save()) return true;
    if (!retryHeld_) Log::Warning("preferences: not saved; trying again with the next change, pause or quit");
    retryHeld_ = true;
    return false;
}

void PreferenceStore::Load() {
    entries_.clear();
    onDisk_.reset();
    matchesDisk_ = false;
    loaded_.clear();
    copy_.reset();
    StoredFile::RemoveStaleTemporary(file_);
    std::string bytes;
    switch (StoredFile::Read(file_, bytes)) {
        case StoredFile::ReadStatus::Missing:
            return;
        case StoredFile::ReadStatus::Failed:
        case StoredFile::ReadStatus::Refused: {
            // Unreadable or refused is treated like damaged: the next save would replace it anyway.
            if (const auto aside = StoredFile::SetAside(file_)) {
                Log::Warning("preferences: unreadable file set aside as " + aside->string());
            }
            return;
        }
        case StoredFile::ReadStatus::Ok:
            break;
    }

    // The store's own form is read without the library's tree.
    if (auto own = ReadOwnForm<decltype(entries_), Value>(bytes)) {
        entries_ = std::move(*own);
        loaded_ = std::move(bytes);
        onDisk_ = loaded_;
        matchesDisk_ = true;
        return;
    }
    // Checked before parsing: a file of brackets would otherwise become a tree as deep as
    // the file is long, in memory many times its size.
    const bool nestingOk = StoredFile::JsonNestingWithin(bytes, kMaxNesting);
    // The parser stops at a NUL as at the end of the text: what follows would be lost
    // without a copy. A NUL is never part of a file the store wrote, so the file is damaged.
    const bool textOk = bytes.find('\0') == std::string::npos;
    json object = nestingOk && textOk ? json::parse(bytes, nullptr, false) : json();
    if (!nestingOk || !textOk || object.is_discarded() || !object.is_object()) {
        const auto aside = StoredFile::SetAside(file_);
        Log::Warning("preferences: damaged file " + file_.string() +
                     (aside ? " set aside as " + aside->string() : std::string(" could not be set aside")) +
                     "; starting empty");
        return;
    }

    loaded_ = std::move(bytes);
    std::vector<std::string> skipped;
    for (auto& [key, value] : object.items()) {
        if (value.is_string()) {
            entries_.insert_or_assign(key, Value(value.get<std::string>()));
        } else if (const std::optional<int> number = AsInt(value)) {
            entries_.insert_or_assign(key, Value(*number));
        } else {
            skipped.push_back(key);
        }
    }
    // The next save drops them: the copy is kept first. A hand-edited file may have many.
    constexpr std::size_t kNamed = 5;
    for (std::size_t i = 0; i < skipped.size() && i < kNamed; ++i)
        KeepDamaged(skipped[i], "neither a text nor a 32-bit number");
    if (skipped.size() > kNamed)
        Log::Warning("preferences: " + std::to_string(skipped.size() - kNamed) + " more entries of other kinds");
    // What the file holds is what was read, which is the store's own form only when the
    // store wrote it: a change and its undoing then write the store's form.
    onDisk_ = loaded_;
    matchesDisk_ = true;
}

}  // namespace mz
