// The launcher's one screen: the background, Play and Quit, and the two tick boxes.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/display.h"
#include "kit/graphic.h"
#include "kit/sound.h"
#include "shared/bitmap_font.h"

struct LauncherButton {
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;  // the area runs x..x + width by y..y + height, edges included
    int16_t enabled = -1;
    int16_t showHover = 0;
    std::unique_ptr<KGraphic> hoverPicture;
};

enum LauncherButtonId : int16_t {
    PlayButton = 1,
    QuitButton = 2,
    FullScreenBox = 3,
    ColorDepthBox = 4,
};

constexpr int LauncherButtonSlots = 50;
extern LauncherButton LauncherButtons[LauncherButtonSlots];
extern int16_t LauncherButtonCount;
extern int16_t HoveredLauncherButton;
// Keeps its value while nothing is hovered, so coming back onto the same button is silent.
extern int16_t PreviousLauncherButton;

extern BitmapFont LauncherFont;
// The options window's display; Quit asks it to end the frame loop.
extern KDisplay* LauncherDisplay;

extern std::unique_ptr<KSoundClip> LauncherTickSample;
extern std::unique_ptr<KSoundClip> LauncherOverSample;
extern std::unique_ptr<KSoundClip> LauncherMusic;

// Needs the open display. False as soon as one picture cannot be loaded, after saying which.
bool LoadLauncherGraphics();
// The kit's message box (and a line on stderr) naming the picture.
void ReportMissingPicture(const char* relativePath);
void FreeLauncherGraphics();
void SetLauncherButton(int index, int x, int y, int width, int height, int enabled, int showHover);
// Disables every record, then places Play, Quit and the two boxes.
void SetUpLauncherButtons();
void LoadLauncherSounds();
void FreeLauncherSounds();

// Called every frame by the launcher's loop, drawing first, then input.
void DrawHoveredLauncherButton();
void DrawLauncher();
void UpdateLauncherInput();

// Tests hear every sound the window plays.
using LauncherSoundWatcher = void (*)(const KSoundClip* clip);
void SetLauncherSoundWatcher(LauncherSoundWatcher watcher);
