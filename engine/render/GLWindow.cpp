/*
 * Sets up SDL video, a hidden window and an ES 3.0 context in that order, and hands the last two
 * to one owner. A failure at a later step undoes the earlier ones before null is returned, and the
 * destructor releases everything in reverse.
 */
#include "engine/render/GLWindow.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace eng {

std::unique_ptr<GLWindow> GLWindow::open(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::info(cat("no video for a GL window: ", SDL_GetError()));
        return nullptr;
    }
    // SDL reads these attributes while it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* w = SDL_CreateWindow("Touchline test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w) {
        Log::info(cat("no GL window: ", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) {
        Log::info(cat("no GL context: ", SDL_GetError()));
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Swaps don't wait for the display's refresh, which would otherwise cap a benchmark.
    SDL_GL_SetSwapInterval(0);
    std::unique_ptr<GLWindow> g(new GLWindow());
    g->window_ = w;
    g->context_ = c;
    return g;
}

GLWindow::~GLWindow() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace eng
