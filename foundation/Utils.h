#pragma once
// The game's static function library: logging, lenient readers, the clock,
// time-left texts, hex and text helpers, resources (this first half), and
// random draws, collections and scene-object helpers (second half, below).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "foundation/Pair.h"
#include "foundation/Sprintf.h"

namespace mz {

class Utils {
public:
    Utils() = delete;

    // ---------------------------------------------------------------------
    // Logging. Debug lines only: nothing is formatted or written while debug
    // logging is off (release builds).
    // ---------------------------------------------------------------------

    // The comment unchanged, so a '%' in it needs no escaping.
    static void DebugLog(std::string_view comment);
    // With at least one parameter the line is Sprintf::s(comment, parameters).
    static void DebugLog(std::string_view comment, std::span<const FormatArg> parameters);
    template <class... Args>
    requires(sizeof...(Args) > 0 && (std::is_constructible_v<FormatArg, const Args&> &&
                                     ...)) static void DebugLog(std::string_view comment, const Args&... parameters) {
        if (!Log::DebugEnabled()) return;
        const FormatArg boxed[] = {FormatArg(parameters)...};
        DebugLog(comment, std::span<const FormatArg>(boxed));
    }
    // The message, "\r\n" and the call stack at the point of the call (C++
    // exceptions carry no trace of their own).
    static void DebugException(const std::exception& e);
    static void DebugCallStack();
    static void DebugList(std::string_view name, std::span<const std::pair<int, float>> list);
    static void DebugList(std::string_view name, std::span<const int> list);

    // "[col,row]" of a board cell, for log lines. Any cell type with the column
    // and row as X()/Y() or as members x/y; cells may be given by pointer.
    template <class Tile>
    static std::string GetTile(const Tile& tile) {
        return Sprintf::s("[%d,%d]", CellColumn(tile), CellRow(tile));
    }
    // "#count# " followed by "[col,row]," per cell.
    template <class Range>
    static std::string GetMainTiles(const Range& tiles) {
        std::string text = Sprintf::s("#%d# ", static_cast<int>(std::size(tiles)));
        for (const auto& t : tiles) text += Sprintf::s("[%d,%d],", CellColumn(t), CellRow(t));
        return text;
    }

    // ---------------------------------------------------------------------
    // Lenient readers: how every number and flag from JSON, the stored
    // preferences or a text is read. They never fail.
    // ParseInt/ParseLong: only the digits count, a '-' anywhere negates the
    // result, overflow wraps. Null (a null C string or a None value) reads as 0.
    // Object forms read the value's text form (FormatArg::ToText, invariant);
    // integers and texts are read as they are, without being formatted first.
    // ---------------------------------------------------------------------

    static int ParseInt(std::string_view text);
    static int ParseInt(const std::string& text) { return ParseInt(std::string_view(text)); }
    static int ParseInt(const char* text) { return text ? ParseInt(std::string_view(text)) : 0; }
    static int ParseInt(const FormatArg& value);

    static std::int64_t ParseLong(std::string_view text);
    static std::int64_t ParseLong(const std::string& text) { return ParseLong(std::string_view(text)); }
    static std::int64_t ParseLong(const char* text) { return text ? ParseLong(std::string_view(text)) : 0; }
    static std::int64_t ParseLong(const FormatArg& value);

    // Invariant format whatever the device's language: optional surrounding
    // white space, optional sign, digits with optional ',' group separators,
    // '.' as the decimal point, optional exponent. Anything else (and values
    // outside the float range) reads as 0.
    static float ParseFloat(std::string_view text);
    static float ParseFloat(const std::string& text) { return ParseFloat(std::string_view(text)); }
    static float ParseFloat(const char* text) { return text ? ParseFloat(std::string_view(text)) : 0.0f; }
    static float ParseFloat(const FormatArg& value);

    // true only for exactly "True" or "true".
    static bool ParseBool(std::string_view text);
    static bool ParseBool(const std::string& text) { return ParseBool(std::string_view(text)); }
    static bool ParseBool(const char* text) { return text ? ParseBool(std::string_view(text)) : false; }
    static bool ParseBool(const FormatArg& value);

    // The value's text form; nullopt for no value, which the caller must handle.
    static std::optional<std::string> ParseString(const FormatArg& value);

    // The code minus '0' (the digit's value for '0'-'9').
    static int CharToNumber(char16_t c) { return static_cast<int>(c) - 48; }

    // ---------------------------------------------------------------------
    // Clock (whole Unix seconds, UTC) and the server's relative times.
    // ---------------------------------------------------------------------

    static int GetUnixTimestamp();
    static int HelperGetRealUnixTimestamp();
    static std::int64_t GetUnixTimestampMilli();
    static std::int64_t HelperGetRealUnixTimestampMilli();
    // Absolute -> seconds from now (the form sent to the server), and back.
    static int TsToRelative(int ts);
    static int TsToAbsolute(int ts);

    // Test only: replaces the system clock (milliseconds since the Unix epoch,
    // UTC); an empty function restores it.
    using ClockMillis = std::function<std::int64_t()>;
    static void SetClockForTesting(ClockMillis nowMillis);

    // ---------------------------------------------------------------------
    // Time-left texts (seconds may be negative). The formats with words are
    // translated (T::_); "1 day" is shown in English only.
    // ---------------------------------------------------------------------

    static std::string FormatTimeLeftHMS(int seconds);
    static std::string FormatTimeLeftMS(int seconds);
    static std::string FormatTimeLeft(int seconds);
    static std::string FormatTimeLeftSimple(int seconds);
    static std::string FormatTimeLeftWeek(int seconds);

    // value rounded to a multiple of 10^digits (1 for digits <= 0), halves to even.
    static int RoundToDigits(int value, int digits);

    // ---------------------------------------------------------------------
    // Hex and text.
    // ---------------------------------------------------------------------

    static std::string BinToHex(std::span<const std::uint8_t> bytes);
    static char HalfByteToHex(int v);
    // value = value * 16 + digit per UTF-16 code unit; non-hex units count 0;
    // 32-bit wrap-around.
    static int HexToInt(std::string_view hex);
    // "rrggbb" -> opaque colour; any other length gives opaque white.
    static Color HexColorToFloatSolidColor(std::string_view hex);
    // Backslashes doubled, quotes escaped, the whole enclosed in quotes.
    static std::string EscapeString(std::string_view s);

    // ---------------------------------------------------------------------
    // Platform and resources.
    // ---------------------------------------------------------------------

    // Desktop builds of the game are never run inside an editor.
    static bool IsEditor() { return false; }
    static bool IsMobile() { return false; }
    // The packaged text resource of that name, or "" when there is none.
    static std::string GetTextAsset(std::string_view name);

    // =====================================================================
    // Random draws, collections and scene objects.
    // (Public functions of this half go here; the private helpers stay last.)
    // =====================================================================

    // Random numbers come from the engine's generator, which the game never seeds.

    // Uniform in [min, max) (callers pass min < max).
    static int GetRandomInt(int min, int max);
    // Uniform in [min, max], both ends included.
    static float GetRandomFloat(float min, float max);
    // Both bounds as floats, a float drawn between them (both ends included) and
    // truncated toward zero: coarse steps for large bounds (64 near 10^9), and the
    // upper bound may round up.
    static std::int64_t GetRandomLong(std::int64_t min, std::int64_t max);
    // True when an integer draw in [0, 2) is 0.
    static bool GetRandomBool();
    // -1 when an integer draw in [0, 2) is 0, else 1.
    static int GetRandomSign();
    // True when a float draw in [0, 1] is below `probability`.
    static bool GetProbabilityOutcome(float probability);
    // False for n <= 0; else true when an integer draw in [0, n) is 0.
    static bool IsEveryN(int n);
    // (cos angle, sin angle, 0) * size; angle in radians.
    static Vector3 GetVectorFromAngle(float angle, float size);
    // GetVectorFromAngle of a float draw in [0, 2 pi].
    static Vector3 GetVectorFromRandom(float size);

    // One cumulative slot of the weighted choice.
    struct WeightedInfo {
        float from;
        float to;
        int value;
        WeightedInfo(float f, float t, int v) : from(f), to(t), value(v) {}
    };
    // A key drawn with the given weights (used unchanged, zero and negative ones
    // included); 0 for an empty list.
    static int GetWeightedKey(const std::vector<Pair<int, float>>& weights);
    // The choice for one draw r in [0, total weight]: the key of the first slot in
    // list order whose upper end is >= r, else the first key; 0 for an empty list.
    static int GetWeightedKeyForDraw(const std::vector<Pair<int, float>>& weights, float r);

    template <class T>
    using ForeachIndexedDelegate = std::function<void(T item, int index)>;

    // The element at a uniform random index. An empty list throws std::out_of_range.
    template <class List>
    static auto& GetRandomItem(List& list) {
        return list.at(static_cast<size_t>(GetRandomInt(0, static_cast<int>(list.size()))));
    }
    // As GetRandomItem, and takes the element out of the list.
    template <class List>
    static auto GetRandomItemAndRemove(List& list) {
        const auto index = static_cast<size_t>(GetRandomInt(0, static_cast<int>(list.size())));
        auto item = std::move(list.at(index));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }
    // Takes out and returns the first element. An empty list throws std::out_of_range.
    template <class List>
    static auto GetFirstItemAndRemove(List& list) {
        auto item = std::move(list.at(0));
        list.erase(list.begin());
        return item;
    }
    // A random element of a copy of `list` from which the first occurrence of each
    // excluded element was taken out; at least one must remain (else
    // std::out_of_range). `list` is unchanged.
    template <class List, class Excluded>
    static auto GetRandomItemExcluding(const List& list, const Excluded& excluded) {
        List rest = list;
        for (const auto& e : excluded) {
            auto it = std::find(rest.begin(), rest.end(), e);
            if (it != rest.end()) rest.erase(it);
        }
        auto item = GetRandomItem(rest);
        return item;
    }
    // A new list with the same elements in random order; `list` is unchanged.
    template <class List>
    static List RandomizeList(const List& list) {
        List rest = list;
        List shuffled;
        while (!rest.empty()) shuffled.push_back(GetRandomItemAndRemove(rest));
        return shuffled;
    }
    // callback(element i, i) while i is below the list's count, re-read before each
    // call: the callback may change the list.
    template <class T>
    static void ForeachIndexed(const std::vector<T>& list,
                               const std::type_identity_t<ForeachIndexedDelegate<T>>& callback) {
        for (size_t i = 0; i < list.size(); ++i) {
            T item = list[i];  // a copy: the list may grow under the callback
            callback(std::move(item), static_cast<int>(i));
        }
    }
    // Adds `amount` to the value of the first pair whose key equals `key`.
    template <class K>
    static void AddListValue(std::vector<Pair<K, float>>& list, const std::type_identity_t<K>& key, float amount) {
        for (auto& p : list) {
            if (p.Key() == key) {
                p.SetValue(p.Value() + amount);
                return;
            }
        }
    }
    // Multiplies the value of the first pair whose key equals `key` by `factor`.
    template <class K>
    static void MultiplyListValueBy(std::vector<Pair<K, float>>& list, const std::type_identity_t<K>& key,
                                    float factor) {
        for (auto& p : list) {
            if (p.Key() == key) {
                p.SetValue(p.Value() * factor);
                return;
            }
        }
    }
    // Lowers every value above smallest value * maxFactor to exactly that.
    template <class K>
    static void CapMaxListValue(std::vector<Pair<K, float>>& list, float maxFactor) {
        if (list.empty()) return;
        float smallest = list.front().Value();
        for (const auto& p : list) smallest = std::min(smallest, p.Value());
        const float cap = smallest * maxFactor;
        for (auto& p : list)
            if (p.Value() > cap) p.SetValue(cap);
    }
    // The mean of the values as a float; 0 for an empty dictionary.
    template <class Dict>
    static float GetDictValuesAverage(const Dict& dict) {
        if (dict.empty()) return 0.0f;
        std::int64_t sum = 0;
        for (const auto& [key, value] : dict) sum += value;
        return static_cast<float>(static_cast<double>(sum) / static_cast<double>(dict.size()));
    }
    // Adds the key with 0 when missing, then adds `amount` (32-bit wrap-around).
    template <class Dict>
    static void SafeIncrementDictKey(Dict& dict, int key, int amount) {
        int& value = dict[key];
        value = static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(amount));
    }
    // The keys, largest value first; equal values in no defined order.
    template <class Dict>
    static std::vector<int> GetDictKeysListSortedByValues(const Dict& dict) {
        std::vector<int> keys;
        for (const auto& [key, value] : SortedByValue(dict)) keys.push_back(key);
        return keys;
    }
    // (key, value as float) per entry, largest value first; equal values in no defined order.
    template <class Dict>
    static std::vector<Pair<int, float>> GetDictListSortedByValues(const Dict& dict) {
        std::vector<Pair<int, float>> pairs;
        for (const auto& [key, value] : SortedByValue(dict)) pairs.emplace_back(key, static_cast<float>(value));
        return pairs;
    }

    // Scene objects. "Children" are the objects directly below, in hierarchy order.
    // A null object does nothing (or gives null).

    // Sets the own active flag of `go` and of every object below it.
    static void ObjectActive(GameObject* go, bool active);
    // Destroys every child, at the end of the frame or, with `immediate`, at once.
    static void DestroyChildren(GameObject* go, bool immediate = false);
    // Breadth first below `root` (root itself is never compared), inactive objects
    // included: all children of an object are compared before any grandchild.
    static GameObject* GetObjectByName(GameObject* root, std::string_view name);
    // Every object below `root` in the same breadth-first order.
    static std::vector<GameObject*> GetAllChildren(GameObject* root);
    static std::vector<GameObject*> GetDirectChildren(GameObject* root);
    // Among the active objects of root's hierarchy (root included) carrying a
    // renderer of type Renderer, depth first, the first whose name contains `fragment`.
    template <class Renderer>
    static GameObject* GetObjectByNameFragment(GameObject* root, std::string_view fragment) {
        if (!root) return nullptr;
        for (Renderer* r : root->GetComponentsInChildren<Renderer>(false))
            if (r->gameObject().name().find(fragment) != std::string::npos) return &r->gameObject();
        return nullptr;
    }
    // Local y = 0 when `on`, else -30000 (off screen); x and z kept.
    static void ObjectOnscreen(GameObject* go, bool on);
    static void SetObjectLocalX(GameObject* go, float x);

private:
    // Entries ordered by value, largest first (equal values in no defined order).
    template <class Dict>
    static std::vector<std::pair<int, int>> SortedByValue(const Dict& dict) {
        std::vector<std::pair<int, int>> entries(dict.begin(), dict.end());
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        return entries;
    }
    template <class T>
    static int CellColumn(const T& t) {
        if constexpr (requires { *t; })
            return CellColumn(*t);
        else if constexpr (requires { t.X(); })
            return t.X();
        else
            return t.x;
    }
    template <class T>
    static int CellRow(const T& t) {
        if constexpr (requires { *t; })
            return CellRow(*t);
        else if constexpr (requires { t.Y(); })
            return t.Y();
        else
            return t.y;
    }
};

}  // namespace mz
