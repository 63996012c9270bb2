// The start-up benchmark's yardstick: a program that starts SDL's video driver and stops
// (headless runs), or with --window also opens a 450 x 800 window and its renderer, draws
// one frame and presents it (window runs): what the game does for its first frame, less
// the game.
#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    int status = 0;
    if (window) {
        SDL_Window* w = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 450, 800, 0);
        SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
        if (r) {
            SDL_SetRenderDrawColor(r, 24, 24, 32, 255);
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
            SDL_DestroyRenderer(r);
        } else {
            status = 1;
        }
        if (w) SDL_DestroyWindow(w);
    }
    SDL_Quit();
    return status;
}
