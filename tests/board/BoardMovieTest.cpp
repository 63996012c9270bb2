// A short numbered movie of a game through the trailer capture: a group tapped, its
// burst, and the refill falling into place, one PNG per frame at the capture's frame
// rate. The frames are looked at for what a player would see happen (MZ_SHOT_DIR=folder
// keeps them).

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "board/GameBoard.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "services/CaptureMovie.h"
#include "tests/support/TempDir.h"
#include "tests/support/board/BoardSandbox.h"

namespace mz {
namespace {

constexpr int kMovieW = 360, kMovieH = 640;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Color32 At(int x, int yFromTop) const {
        const size_t i = (static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return Color32(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
    // Pixels of a square around a point that differ clearly from the other picture's.
    int Changed(const Picture& other, int cx, int cy, int half) const {
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                const Color32 a = At(x, y), b = other.At(x, y);
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
            }
        return n;
    }
};

Picture Read(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    p.rgba.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    for (int y = 0; y < p.height; ++y)
        std::memcpy(p.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(p.width) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(p.width) * 4);
    SDL_FreeSurface(rgba);
    return p;
}

TEST(BoardMovie, ATappedGroupBurstsAndTheRefillFallsFrameByFrame) {
    test::TempDir temp;
    const char* keep = std::getenv("MZ_SHOT_DIR");
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : temp.Path();

    test::BoardSandbox sandbox;
    RenderSystem visibility;  // the frame's own pass: who is seen, nothing drawn
    visibility.Attach(sandbox.world());
    const std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(kMovieW, kMovieH);
    RenderSystem pictures(backend.get());  // the capture draws through the active system
    RenderSystem::SetActive(&pictures);
    sandbox.StartGame(20001, true, 8);
    GameBoard& board = sandbox.board();

    // Switched on after its Start so that it keeps the small size instead of the
    // footage's, and at the shell's frame time for its frame rate.
    auto* movie = sandbox.world().CreateObject("Capture")->AddComponent<CaptureMovie>();
    movie->frameRate = 30;
    movie->path = folder.string();
    movie->fileName = "board_movie";
    sandbox.Step();
    movie->resWidth = kMovieW;
    movie->resHeight = kMovieH;
    movie->isEnabled = true;
    auto frame = [&] { sandbox.world().Step(sandbox.world().FrameTimeFor(0.0f)); };

    std::vector<std::shared_ptr<MainTile>> group;
    for (const auto& record : board.Grid().Records()) {
        if (!BoardGrid::canTileBeMatched(record.get())) continue;
        auto found = board.Grid().getMatchedGroup(record);
        if (static_cast<int>(found.size()) >= kBoardTuning.MIN_MATCH_TILES) {
            group = std::move(found);
            break;
        }
    }
    ASSERT_FALSE(group.empty());
    const Vector2 at = sandbox.CellOnScreen(static_cast<float>(group[0]->X()), static_cast<float>(group[0]->Y()));
    frame();                                          // frame 1: the board as dealt
    sandbox.world().input().QueuePointerDown(0, at);  // the tap: down in frame 2, up in frame 3
    frame();
    sandbox.world().input().QueuePointerUp(0, at);
    constexpr int kFrames = 36;  // 1.2 s: the burst, the fall and the settling
    for (int i = 2; i < kFrames; ++i) frame();
    RenderSystem::SetActive(nullptr);

    // Numbered without gaps, each a whole picture of the movie's size.
    std::vector<Picture> shots;
    for (int i = 1; i <= kFrames; ++i) {
        movie->index = i;
        const std::filesystem::path file = movie->FrameFileName();
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        shots.push_back(Read(file));
        ASSERT_EQ(shots.back().width, kMovieW) << file;
        ASSERT_EQ(shots.back().height, kMovieH) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "board_movie" / "board_movie_00037.png"));

    // Where the tapped piece was, in the movie's pixels (the screen is twice its size).
    const int cx = static_cast<int>(at.x * kMovieW / 720.0f), cy = kMovieH - static_cast<int>(at.y * kMovieH / 1280.0f);
    const int cell = 10;  // a square well inside a piece
    const int squareArea = (2 * cell + 1) * (2 * cell + 1);
    int burstFrames = 0;
    for (int i = 2; i < 12; ++i) burstFrames += shots[i].Changed(shots[0], cx, cy, cell) > squareArea / 3;
    EXPECT_GE(burstFrames, 3) << "the tapped piece's place changes for several frames after the tap";

    // Much changes from frame to frame while the burst plays and the refill falls, and
    // little (the pieces' twinkles, the clock) once the board has settled.
    std::vector<int> change;
    for (int i = 1; i < kFrames; ++i) change.push_back(shots[i].Changed(shots[i - 1], kMovieW / 2, 300, 170));
    auto mean = [&](size_t from, size_t to) {
        int sum = 0;
        for (size_t i = from; i < to; ++i) sum += change[i];
        return sum / static_cast<int>(to - from);
    };
    const int burst = mean(0, 8), settled = mean(change.size() - 8, change.size());
    EXPECT_GT(burst, 1000) << ::testing::PrintToString(change);
    EXPECT_LT(settled * 5 / 2, burst) << ::testing::PrintToString(change);
    EXPECT_EQ(board.CurrentState(), GameBoard::GameState::Play);
    EXPECT_TRUE(board.GetMainTile(group[0]->X(), group[0]->Y()) != group[0]) << "the tapped piece is gone";
}

}  // namespace
}  // namespace mz
