#include "data/LevelsTableReader.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/JsonCursor.h"
#include "foundation/Utils.h"

namespace mz {
namespace {

using Level = ConstantsTables::Level;
using TileObject = ConstantsTables::TileObject;

// All `count` members, numbered 0 to count - 1, each once.
template <class Member>
bool ReadAll(JsonCursor& in, int count, Member member) {
    uint32_t seen = 0;
    return in.Object(member, seen) && seen == (uint32_t{1} << count) - 1;
}

bool ReadTile(JsonCursor& in, TileObject& tile) {
    return ReadAll(in, 2, [&](std::string_view name) {
        if (name == "id") return in.Int(tile.id) ? 0 : -1;
        if (name == "param") return in.Int(tile.param) ? 1 : -1;
        return -1;
    });
}

bool ReadText(JsonCursor& in, std::string& out) {
    std::string_view text;
    if (!in.PlainText(text)) return false;
    out.assign(text);
    return true;
}

bool ReadLevel(JsonCursor& in, Level& level) {
    // clang-format off
    return ReadAll(in, 11, [&](std::string_view name) {
        if (name == "id") return in.Int(level.id) ? 0 : -1;
        if (name == "name") return ReadText(in, level.name) ? 1 : -1;
        if (name == "comment") return ReadText(in, level.comment) ? 2 : -1;
        if (name == "width") return in.Int(level.width) ? 3 : -1;
        if (name == "height") return in.Int(level.height) ? 4 : -1;
        if (name == "maxGeneratedScore") return in.Int(level.maxGeneratedScore) ? 5 : -1;
        if (name == "fishFrenzy") return in.Bool(level.fishFrenzy) ? 6 : -1;
        if (name == "boosters") return in.Bool(level.boosters) ? 7 : -1;
        if (name == "outOfTurns") return in.Bool(level.outOfTurns) ? 8 : -1;
        if (name == "matchables") {
            return in.Array([&] {
                int32_t colour = 0;
                if (!in.Int(colour)) return false;
                level.matchables.push_back(colour);
                return true;
            }) ? 9 : -1;
        }
        if (name == "tiles") {
            // The layout has a cell for each place of the board, when its size came first.
            if (level.width > 0 && level.height > 0 && level.width <= 256 && level.height <= 256)
                level.tiles.reserve(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height));
            return in.Array([&] {
                level.tiles.emplace_back();
                return ReadTile(in, level.tiles.back());
            }) ? 10 : -1;
        }
        return -1;
    });
    // clang-format on
}

// A member name as the table writes a level's id: the one the general reader takes
// without a note, whose lenient reading written again is the name itself.
bool ReadKey(JsonCursor& in, int& key) {
    std::string_view name;
    if (!in.PlainText(name)) return false;
    key = Utils::ParseInt(name);
    return std::to_string(key) == name;
}

}  // namespace

std::optional<std::map<int, Level>> LevelsTableReader::Read(std::string_view text) {
    JsonCursor in(text);
    std::map<int, Level> levels;
    if (!in.Eat('{')) return std::nullopt;
    if (!in.Eat('}')) {
        do {
            int key = 0;
            if (!ReadKey(in, key) || !in.Eat(':')) return std::nullopt;
            const auto [at, added] = levels.try_emplace(key);
            // The same name twice: the general reader refuses the whole text.
            if (!added || !ReadLevel(in, at->second)) return std::nullopt;
        } while (in.Eat(','));
        if (!in.Eat('}')) return std::nullopt;
    }
    if (!in.AtEnd()) return std::nullopt;
    return levels;
}

}  // namespace mz
