// The launcher: tests the display, lets the player choose full screen and colour depth,
// stores the choice in `prefs` and starts the game.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "kit/display.h"
#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/system.h"
#include "launcher/launcher_state.h"
#include "launcher/no_driver_page.h"
#include "launcher/options_window.h"
#include "shared/bitmap_font.h"
#include "shared/glyph_tables.h"
#include "shared/pointer_helpers.h"

namespace {

std::unique_ptr<KGraphic> Pointer;
std::unique_ptr<KGraphic> HoverPointer;
std::unique_ptr<KGraphic> PointerShadow;

// A start-up failure: the launcher ends with the game not started and `prefs` untouched.
// The message has been shown already.
int Fail(std::unique_ptr<KDisplay>& display)
{
    FreeFont(LauncherFont);
    Pointer.reset();
    HoverPointer.reset();
    PointerShadow.reset();
    FreeLauncherGraphics();
    FreeLauncherSounds();
    LauncherDisplay = nullptr;
    display.reset();
    return 1;
}

// The game beside the launcher, and nothing else of that name: a failed start is shown
// rather than handed to a desktop opener that might run whatever the file is.
bool StartGame()
{
    const std::string game = ProgramRelativePath("game");
    if (StartProgram(game.c_str()))
        return true;
    char text[4200];
    std::snprintf(text, sizeof text, "Could not start the game %s: %s", game.c_str(), std::strerror(errno));
    ShowMessageBox("Pugnara", text);
    return false;
}

}  // namespace

int main()
{
    if (!InitSystemTools()) {
        std::fprintf(stderr, "launcher: could not find the program folder\n");
        return 1;
    }
    ConcealCursor();
    auto display = std::make_unique<KDisplay>();
    ReadPrefs(ProgramRelativePath("prefs"));

    char title[512];
    std::snprintf(title, sizeof title, "PGR%d", CurrentYear());

    // A short-lived window, only to learn whether OpenGL has a hardware driver. Both of the
    // launcher's windows are small centred windows whatever `prefs` says: full screen is a
    // choice for the game alone.
    if (!display->OpenDisplay(640, 480, static_cast<uint16_t>(-1), true, title))
        return Fail(display);
    // Choosing the driver download ends the launcher: no options, no `prefs`, no game.
    if (!display->IsHardwareAccelerated() && ShowNoDriverPage(*display)) {
        display.reset();
        return 0;
    }

    display = std::make_unique<KDisplay>();
    if (!display->OpenDisplay(320, 240, static_cast<uint16_t>(-1), true, title))
        return Fail(display);
    LauncherDisplay = display.get();
    if (!LoadLauncherGraphics())
        return Fail(display);
    // Nearest filtering keeps the font and the pointers sharp.
    SetSmoothing(false);
    LoadFont(LauncherFont, "gfx\\font.tga", LauncherGlyphTable);
    ConcealCursor();
    LoadLauncherSounds();
    display->SetBackgroundColor(1, 1, 1, 1);

    const char* const pointerFiles[3] = {"gfx\\pointer.tga", "gfx\\Pointer2.tga", "gfx\\Pointer_s.tga"};
    std::unique_ptr<KGraphic>* const pointers[3] = {&Pointer, &HoverPointer, &PointerShadow};
    for (int i = 0; i < 3; ++i) {
        *pointers[i] = std::make_unique<KGraphic>();
        if (!(*pointers[i])->LoadImageFile(ProgramRelativePath(pointerFiles[i]).c_str(), true, true)) {
            ReportMissingPicture(pointerFiles[i]);
            return Fail(display);
        }
    }
    LauncherMusic->PlaySample();

    while (!IsKeyDown(KeyEscape) && StartRequested != 1) {
        display->SetViewTransform(0, 0, 0, 1, true);
        DrawLauncher();
        UpdateLauncherInput();
        DrawPointer(HoveredLauncherButton > 0 ? HoverPointer.get() : Pointer.get(), PointerShadow.get(), CursorX(),
                    CursorY());
        display->PresentFrame(true);
        if (display->QuitPending())
            break;
    }

    // Play, Quit, Escape and the close box all store the choice; only Play starts the game.
    FreeFont(LauncherFont);
    FreeLauncherGraphics();
    FreeLauncherSounds();
    Pointer.reset();
    HoverPointer.reset();
    PointerShadow.reset();
    display->RequestQuit();
    LauncherDisplay = nullptr;
    display.reset();
    // The display mode is restored before the game opens its own.
    WaitMilliseconds(150);
    if (!WritePrefs(ProgramRelativePath("prefs")))
        std::fprintf(stderr, "launcher: could not write prefs: %s\n", std::strerror(errno));
    WaitMilliseconds(150);
    if (StartRequested == 1 && !StartGame())
        return 1;
    return 0;
}
