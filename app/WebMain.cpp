// marlop-zennik in a web page: the browser build's start. The page (web/index.html)
// hosts the canvas; the game's data folder lives in the browser's database (IDBFS),
// read before the first scene and written back after every frame that saved a file;
// the frame loop is the browser's (one frame per animation frame); the start scene is
// the browser's start-up, which takes the player's record from the page.

#include <emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/GameComponents.h"
#include "data/Config.h"
#include "engine/Audio.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/StoredFile.h"
#include "engine/World.h"
#include "engine/http/Http.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/sdl/DesktopShell.h"
#include "engine/sdl/SdlAudio.h"
#include "net/NetComponents.h"
#include "services/BrowserManager.h"
#include "services/HostPage.h"

// NOLINTBEGIN: the page's side, in JavaScript.
// clang-format off

// Mounts the browser's database at /data, reads it in and then starts the game.
EM_JS(void, mz_mount_storage, (), {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    FS.syncfs(
        true, function(err) {
            if (err) console.warn("marlop-zennik: the stored data could not be read: " + err);
            Module.ccall("mz_storage_ready", null, [], []);
        });
});

// Writes /data back to the browser's database; one write at a time, the next one after.
EM_JS(void, mz_flush_storage, (), {
    if (Module.mzFlushing) {
        Module.mzFlushAgain = true;
        return;
    }
    Module.mzFlushing = true;
    FS.syncfs(
        false, function(err) {
            Module.mzFlushing = false;
            if (err) console.warn("marlop-zennik: the data could not be stored: " + err);
            if (Module.mzFlushAgain) {
                Module.mzFlushAgain = false;
                _mz_flush_storage_again();
            }
        });
});

// Calls the page's script function by name, with no argument or one string.
EM_JS(void, mz_page_call, (const char* functionName, const char* param), {
    var name = UTF8ToString(functionName);
    var f = window[name];
    if (typeof f != "function") {
        console.warn("marlop-zennik: the page has no function " + name);
        return;
    }
    if (param)
        f(UTF8ToString(param));
    else
        f();
});

// The hosting page's origin, in memory the caller frees.
EM_JS(char*, mz_page_origin, (), {
    var origin = window.location.origin;
    var size = lengthBytesUTF8(origin) + 1;
    var text = _malloc(size);
    stringToUTF8(origin, text, size);
    return text;
});

// The game server the page's settings name ("" when none), in memory the caller frees.
EM_JS(char*, mz_page_app_url, (), {
    var url = (Module.mzSettings && typeof Module.mzSettings.APP_URL == "string") ? Module.mzSettings.APP_URL : "";
    var size = lengthBytesUTF8(url) + 1;
    var text = _malloc(size);
    stringToUTF8(url, text, size);
    return text;
});

// clang-format on
// NOLINTEND

// WebLibrary.js: links the JavaScript helpers SDL's audio back end calls.
extern "C" void mz_link_sdl_audio_helpers();

namespace {

// The page the game runs in.
class WebPage : public mz::IHostPage {
public:
    void Call(std::string_view functionName, const std::optional<std::string>& param) override {
        const std::string name(functionName);
        mz_page_call(name.c_str(), param ? param->c_str() : nullptr);
    }
    std::string Origin() const override {
        char* origin = mz_page_origin();
        std::string text(origin);
        free(origin);  // NOLINT: the page's memory
        return text;
    }
};

struct WebGame {
    mz::World world;
    mz::DesktopShell shell;
    std::unique_ptr<mz::SdlRenderBackend> backend;
    mz::RenderSystem render;
};

WebGame* game = nullptr;
bool storageDirty = false;

// The page's game server becomes the deployment's (the settings file in the data folder
// replaces the packaged one's fields), so the game speaks to the server the page does.
void AdoptPageServer() {
    char* url = mz_page_app_url();
    const std::string text(url);
    free(url);  // NOLINT: the page's memory
    if (text.empty()) return;
    nlohmann::json settings = {{"APP_URL", text}};
    mz::StoredFile::Save(mz::Paths::DataDir() / "deployment.json", settings.dump(), 0600);
}

void Frame() {
    bool stepped = false;
    if (!game->shell.Frame(game->world, stepped)) emscripten_cancel_main_loop();
    // The frame's save phase wrote files: into the browser's database with them.
    if (storageDirty) {
        storageDirty = false;
        mz_flush_storage();
    }
}

}  // namespace

extern "C" {

// A message the page's window received (the page's script forwards every "message"
// event with its sender's origin).
EMSCRIPTEN_KEEPALIVE void mz_page_message(const char* origin, const char* data) {
    mz::BrowserManager::Deliver(origin ? origin : "", data ? data : "");
}

EMSCRIPTEN_KEEPALIVE void mz_flush_storage_again() {
    mz_flush_storage();
}

EMSCRIPTEN_KEEPALIVE void mz_storage_ready() {
    AdoptPageServer();
    mz::Config::Load();
    game = new WebGame();  // lives as long as the page
    if (!game->shell.Open()) {
        mz::Log::Error("cannot open the canvas (" + game->shell.error() + ")");
        return;
    }
    if (auto audio = mz::SdlAudio::Open()) mz::Audio::Use(std::move(audio));
    game->world.SetScreenSize(game->shell.geometry().pixelWidth, game->shell.geometry().pixelHeight);
    if (!game->world.LoadScene("browser_startup", mz::LoadSceneMode::Single)) {
        mz::Log::Error("cannot start without the start scene: " + game->world.lastError());
        return;
    }
    const mz::ClearColor bg = mz::DesktopShell::kBackground;
    game->render.SetClearColor(mz::Color32(bg.r, bg.g, bg.b, 255).ToColor());
    game->backend = std::make_unique<mz::SdlRenderBackend>(game->shell.renderer());
    game->render.SetBackend(game->backend.get());
    mz::RenderSystem::SetActive(&game->render);
    game->shell.SetDrawCallback([](mz::World& w, SDL_Renderer*) { game->render.Render(w); });
    emscripten_set_main_loop(Frame, 0, 0);
}

}  // extern "C"

int main() {
    mz_link_sdl_audio_helpers();
    mz::Resources::SetAssetRoot("/assets");
    mz::Paths::SetDataDir("/data");
    mz::InstallGame();
    mz::InstallNetServices();
    mz::FrameLoop::SetPollHook(mz::Http::Poll);
    mz::BrowserManager::SetPage(std::make_shared<WebPage>());
    mz::StoredFile::SetSavedHook([](const std::filesystem::path&) { storageDirty = true; });
    mz_mount_storage();
    return 0;
}
