/*
 * Interposes SDL's buffer swap to bump a running total, which callers read before and after.
 */
#include "bench/presents.h"

#include <dlfcn.h>

namespace {

uint64_t Swaps = 0;

}  // namespace

struct SDL_Window;
extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    using Swap = void (*)(SDL_Window*);
    // RTLD_NEXT skips this definition; finding it again would recurse forever.
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    ++Swaps;
    real(window);
}

uint64_t PresentedFrames()
{
    return Swaps;
}
