#include "data/StartupCheck.h"

#include <future>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "data/ConstantsTables.h"
#include "data/InitScript.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Worker.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/SpriteCollection.h"

namespace mz {

namespace {

using Lines = std::vector<std::pair<LogLevel, std::string>>;

}  // namespace

// The log lines of the check, held back while it runs. Each thread of the check writes
// to its own list, a thread outside it to `others`; they are written out in the order the
// checks made one after the other would write them, the others' lines last.
struct StartupCheck::HeldLines {
    std::mutex mutex;
    Lines tables, readAhead, scenes, others;
};

namespace {

using HeldLines = StartupCheck::HeldLines;

thread_local Lines* heldInto = nullptr;

// Sends this thread's held lines to `lines` while it lives.
struct HoldInto {
    Lines* previous;
    explicit HoldInto(Lines* lines) : previous(std::exchange(heldInto, lines)) {}
    ~HoldInto() { heldInto = previous; }
    HoldInto(const HoldInto&) = delete;
    HoldInto& operator=(const HoldInto&) = delete;
};

// The sprite collections a scene file's text names ("collection": "<name>"), each once,
// in the order they first appear. A look through the text, not a parse: it only says
// what to read ahead.
std::vector<std::string> CollectionsNamedIn(std::string_view text) {
    constexpr std::string_view kKey = "\"collection\"";
    std::vector<std::string> names;
    constexpr std::string_view kSpace = " \n\r\t";
    std::set<std::string, std::less<>> seen;
    for (std::size_t at = text.find(kKey); at != std::string_view::npos; at = text.find(kKey, at)) {
        at = text.find_first_not_of(kSpace, at + kKey.size());
        if (at == std::string_view::npos) break;
        if (text[at] != ':') continue;
        at = text.find_first_not_of(kSpace, at + 1);
        if (at == std::string_view::npos) break;
        if (text[at] != '"') continue;
        const std::size_t end = text.find_first_of("\"\\", at + 1);
        if (end == std::string_view::npos) break;
        const std::string_view name = text.substr(at + 1, end - at - 1);
        at = end;
        if (text[end] == '\\' || name.empty() || seen.contains(name)) continue;
        seen.emplace(name);
        names.emplace_back(name);
    }
    return names;
}

// Reads the sprite collections the scenes name (their atlases' headers included) into
// the collections' cache, so that the scenes' checks find them read; with `decodeFirst`
// the first scene's atlases are decoded too, for its first frame in a window, on a worker
// of their own while the other scenes' collections are read. The lines of a collection
// that reads are kept; one that fails is read again by the check, which then says why.
void ReadCollectionsAhead(const std::vector<std::string>& scenes, bool decodeFirst, Lines& kept) {
    std::future<Lines> decoding;
    for (const std::string& scene : scenes) {
        const auto text = Resources::ReadFile("scenes/" + scene + ".json");
        if (!text) continue;
        std::vector<std::shared_ptr<Texture>> atlases;
        for (const std::string& name : CollectionsNamedIn(*text)) {
            Lines lines;
            const HoldInto hold(&lines);
            const std::shared_ptr<const SpriteCollection> collection = SpriteCollection::Load(name);
            if (!collection) continue;
            if (decodeFirst && scene == scenes.front() && collection->texture())
                atlases.push_back(collection->texture());
            kept.insert(kept.end(), lines.begin(), lines.end());
        }
        if (atlases.empty()) continue;
        decoding = StartWorker([atlases = std::move(atlases)] {
            Lines lines;
            const HoldInto hold(&lines);
            for (const std::shared_ptr<Texture>& atlas : atlases) (void)atlas->pixels();
            return lines;
        });
    }
    if (!decoding.valid()) return;
    const Lines decoded = AwaitWorker(decoding);
    kept.insert(kept.end(), decoded.begin(), decoded.end());
}

// Parsed and kept for the checks; a file that does not parse is read again there, which
// says why.
void ParseScenes(const std::vector<std::string>& scenes, Lines& held) {
    const HoldInto hold(&held);
    for (const std::string& scene : scenes) {
        std::string ignored;
        LoadSceneFile(scene, ignored);
    }
}

void Write(const Lines& lines) {
    for (const auto& [level, text] : lines) {
        switch (level) {
            case LogLevel::Debug:
                Log::Debug(text);
                break;
            case LogLevel::Info:
                Log::Info(text);
                break;
            case LogLevel::Warning:
                Log::Warning(text);
                break;
            case LogLevel::Error:
                Log::Error(text);
                break;
        }
    }
}

}  // namespace

StartupCheck::StartupCheck(World& world, std::string_view startScene, bool forWindow)
    : world_(world), held_(std::make_unique<HeldLines>()) {
    scenes_.emplace_back(startScene);
    if (startScene != InitScript::kMenuScene) scenes_.emplace_back(InitScript::kMenuScene);
    // The readers' own warnings are held back: on a fault its one line says it all; else
    // they are written as they came (a level left out, say).
    previousSink_ = Log::SetSink([held = held_.get()](LogLevel level, std::string_view text) {
        const std::lock_guard lock(held->mutex);
        (heldInto ? *heldInto : held->others).emplace_back(level, text);
    });
    // The workers have their own copies of the names: a moved check keeps them working.
    // A window run's caller opens its window meanwhile, so its scenes are parsed on a
    // worker too; a headless run's caller parses them itself (FirstFault), where it would
    // otherwise wait.
    if (forWindow)
        parsing_ = StartWorker([held = held_.get(), scenes = scenes_] { ParseScenes(scenes, held->scenes); });
    loadingTables_ = StartWorker([held = held_.get()] {
        const HoldInto hold(&held->tables);
        return ConstantsTables::LoadAll();
    });
    readingAhead_ = StartWorker([held = held_.get(), scenes = scenes_, forWindow] {
        Lines kept;
        ReadCollectionsAhead(scenes, forWindow, kept);
        const std::lock_guard lock(held->mutex);
        held->readAhead = std::move(kept);
    });
}

StartupCheck::~StartupCheck() {
    if (parsing_.valid()) parsing_.wait();
    if (readingAhead_.valid()) readingAhead_.wait();
    if (loadingTables_.valid()) loadingTables_.wait();
    if (held_) Log::SetSink(std::move(previousSink_));
}

// The scenes' components are loaded once the tables and the read-ahead are in (a component
// may read a table), on this thread, the world's. The first fault is the one the checks
// made one after the other would find first.
std::optional<std::string> StartupCheck::FirstFault() {
    if (parsing_.valid())
        AwaitWorker(parsing_);
    else
        ParseScenes(scenes_, held_->scenes);
    const std::optional<ConstantsTables::TableFault> tables = AwaitWorker(loadingTables_);
    AwaitWorker(readingAhead_);
    if (tables) return tables->file + ": " + tables->problem;
    const HoldInto hold(&held_->scenes);
    for (const std::string& scene : scenes_) {
        std::string error;
        if (world_.CheckScene(scene, error)) continue;
        if (world_.lastLoadStopped()) return std::nullopt;
        return error;
    }
    return std::nullopt;
}

std::optional<std::string> StartupCheck::Finish() {
    std::optional<std::string> fault = FirstFault();
    Log::SetSink(std::move(previousSink_));
    const std::unique_ptr<HeldLines> held = std::move(held_);
    if (fault) return fault;
    Write(held->tables);
    Write(held->readAhead);
    Write(held->scenes);
    Write(held->others);
    return std::nullopt;
}

std::optional<std::string> StartupCheck::Run(World& world, std::string_view startScene) {
    return StartupCheck(world, startScene, false).Finish();
}

StartupCheck StartupCheck::Start(World& world, std::string_view startScene) {
    return StartupCheck(world, startScene, true);
}

}  // namespace mz
