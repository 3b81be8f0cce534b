/*
 * Runs the launcher's options screen from one table of button records that both drawing and input
 * read. The loop in main draws first and takes input afterwards, so the highlight on screen is the
 * one the previous pass found. UpdateLauncherInput first finds the record under the pointer and
 * then lets a press act on it, which changes `windowed`, `colorDepth` or StartRequested, or asks
 * the display to quit. Pictures and sounds are held in globals, and main releases them before it
 * destroys the display.
 */
#include "launcher/options_window.h"

#include <cstdio>

#include "kit/input.h"
#include "kit/system.h"
#include "launcher/launcher_state.h"
#include "shared/pointer_helpers.h"

// Slot 0 is never a button, because index 0 stands for nothing hovered.
LauncherButton LauncherButtons[LauncherButtonSlots];
int16_t LauncherButtonCount = 0;
int16_t HoveredLauncherButton = 0;
int16_t PreviousLauncherButton = 0;
BitmapFont LauncherFont;
KDisplay* LauncherDisplay = nullptr;
std::unique_ptr<KSoundClip> LauncherTickSample;
std::unique_ptr<KSoundClip> LauncherOverSample;
std::unique_ptr<KSoundClip> LauncherMusic;

namespace {

std::unique_ptr<KGraphic> Background;
std::unique_ptr<KGraphic> Tick;
LauncherSoundWatcher SoundWatcher = nullptr;

// Returns null on failure, after the player has been told, so callers only have to test the
// pointer and stop.
std::unique_ptr<KGraphic> LoadPicture(const char* relativePath)
{
    auto picture = std::make_unique<KGraphic>();
    if (!picture->LoadImageFile(ProgramRelativePath(relativePath).c_str(), true, true)) {
        ReportMissingPicture(relativePath);
        picture.reset();
    }
    return picture;
}

// The watcher is told first and also gets a null clip, so a test notices a sound even when no
// sounds were loaded. The music does not pass through here: main starts it directly.
void Play(const std::unique_ptr<KSoundClip>& clip)
{
    if (SoundWatcher)
        SoundWatcher(clip.get());
    if (clip)
        clip->PlaySample();
}

void DrawTick(const LauncherButton& box)
{
    if (Tick)
        Tick->CopyRegion(0, 0, 20, 20, box.x, box.y);
}

void DrawExplanation(const char* first, const char* second, const char* third)
{
    DrawTextCentered(LauncherFont, first, 0, 150, 180, 0);
    DrawTextCentered(LauncherFont, second, 0, 150, 195, 0);
    DrawTextCentered(LauncherFont, third, 0, 150, 210, 0);
}

bool Clicked(int button, bool click)
{
    // Relies on the hovered index having been refreshed earlier in the same pass. A press beside
    // the buttons leaves it at 0, which matches no button id.
    return click && HoveredLauncherButton == button;
}

}  // namespace

void ReportMissingPicture(const char* relativePath)
{
    // The fixed words take 27 characters, so 272 characters of the name fit before snprintf cuts
    // the text.
    char text[300];
    std::snprintf(text, sizeof text, "Could not load the picture %s", relativePath);
    ShowMessageBox("Pugnara", text);
}

// The index is not checked and must lie in 0..49. The hover picture is left alone, so a button can
// be moved without loading it again.
void SetLauncherButton(int index, int x, int y, int width, int height, int enabled, int showHover)
{
    LauncherButton& button = LauncherButtons[index];
    button.x = static_cast<int16_t>(x);
    button.y = static_cast<int16_t>(y);
    button.width = static_cast<int16_t>(width);
    button.height = static_cast<int16_t>(height);
    button.enabled = static_cast<int16_t>(enabled);
    button.showHover = static_cast<int16_t>(showHover);
}

void SetUpLauncherButtons()
{
    for (LauncherButton& button : LauncherButtons)
        button.enabled = -1;
    SetLauncherButton(PlayButton, 150, 194, 77, 34, 1, 1);
    SetLauncherButton(QuitButton, 233, 194, 77, 34, 1, 1);
    SetLauncherButton(FullScreenBox, 157, 149, 20, 20, 1, 1);
    SetLauncherButton(ColorDepthBox, 17, 149, 20, 20, 1, 1);
    // One past ColorDepthBox (4), since the hit test runs from 1 to below this count. A new button
    // needs a higher count as well as its record.
    LauncherButtonCount = 5;
}

bool LoadLauncherGraphics()
{
    // Done before the first load, so a failure on the background or the tick leaves no button that
    // reacts to the pointer.
    for (LauncherButton& button : LauncherButtons)
        button.enabled = -1;
    Background = LoadPicture("gfx\\blauncher.jpg");
    if (!Background)
        return false;
    Tick = LoadPicture("gfx\\bbutyes.tga");
    if (!Tick)
        return false;
    SetUpLauncherButtons();
    // Each button owns its picture, also where two share a file.
    const char* const hoverFiles[5] = {nullptr, "gfx\\bbut.png", "gfx\\bbut.png", "gfx\\bbutno.tga",
                                       "gfx\\bbutno.tga"};
    // The button id picks the file, which is why entry 0 of the list is an unused null.
    for (int i = PlayButton; i <= ColorDepthBox; ++i) {
        LauncherButtons[i].hoverPicture = LoadPicture(hoverFiles[i]);
        if (!LauncherButtons[i].hoverPicture)
            return false;
    }
    return true;
}

// Also fits a load that stopped halfway, as resetting an empty pointer does nothing. Positions and
// enabled flags stay as they were.
void FreeLauncherGraphics()
{
    Background.reset();
    Tick.reset();
    for (LauncherButton& button : LauncherButtons)
        button.hoverPicture.reset();
}

void LoadLauncherSounds()
{
    // A sound that cannot be loaded plays as silence.
    LauncherTickSample = std::make_unique<KSoundClip>();
    LauncherTickSample->LoadSample(ProgramRelativePath("snd\\tik.ogg").c_str(), 200, false);
    LauncherOverSample = std::make_unique<KSoundClip>();
    LauncherOverSample->LoadSample(ProgramRelativePath("snd\\over.ogg").c_str(), 200, false);
    // The clip object must exist even if its file fails to load, because main plays the music
    // without testing the pointer.
    LauncherMusic = std::make_unique<KSoundClip>();
    LauncherMusic->LoadSample(ProgramRelativePath("snd\\Main.ogg").c_str(), 100, true);
}

void FreeLauncherSounds()
{
    LauncherTickSample.reset();
    LauncherOverSample.reset();
    LauncherMusic.reset();
}

void DrawHoveredLauncherButton()
{
    if (HoveredLauncherButton <= 0)
        return;
    const LauncherButton& button = LauncherButtons[HoveredLauncherButton];
    // The button's size is also the size of the region taken from the picture's top left corner,
    // 77 by 34 for Play.
    if (button.showHover == 1 && button.hoverPicture)
        button.hoverPicture->CopyRegion(0, 0, button.width, button.height, button.x, button.y);
}

void DrawLauncher()
{
    // The region runs past the 320 x 240 picture; only its visible part lands in the window.
    if (Background)
        Background->CopyRegion(0, 0, 640, 480, 0, 0);
    // Drawn over the background but under labels and ticks, so a highlighted button keeps its text
    // and a highlighted box its tick.
    DrawHoveredLauncherButton();
    DrawTextLeft(LauncherFont, "Play FullScreen", 180, 155, 0);
    DrawTextCentered(LauncherFont, "16-bit color", 20, 150, 155, 0);
    DrawTextLeft(LauncherFont, "Play", 174, 204, 0);
    DrawTextLeft(LauncherFont, "Quit", 256, 204, 0);
    if (windowed == 0) {
        // Full screen always runs in 16-bit colour, so that box shows ticked and disabled.
        DrawTick(LauncherButtons[FullScreenBox]);
        // Ticked whatever `colorDepth` holds, for example 0 when no choice was ever stored.
        DrawTick(LauncherButtons[ColorDepthBox]);
        DrawExplanation("In fullscreen", "mode this option", "is disabled.");
    } else if (colorDepth == 16) {
        DrawTick(LauncherButtons[ColorDepthBox]);
        DrawExplanation("The game will", "use less video", "memory.");
    } else {
        // Reached in a window with -1 as well as with 0, the depth never chosen.
        DrawExplanation("The game won't", "change the", "screen depth.");
    }
}

void UpdateLauncherInput()
{
    // Button and position are read once, so the whole pass decides from the same values.
    const bool click = LeftButtonPressed();
    const int x = CursorX();
    const int y = CursorY();

    // Must run before the index is cleared. Going from Play to empty space and back gives 1, 0, 1
    // while the previous index stays 1, so no sound plays; moving on to Quit gives 2 against 1 and
    // does play one.
    if (HoveredLauncherButton > 0)
        PreviousLauncherButton = HoveredLauncherButton;
    HoveredLauncherButton = 0;
    for (int i = 1; i < LauncherButtonCount; ++i) {
        const LauncherButton& button = LauncherButtons[i];
        if (button.enabled > 0 &&
            PointInRect(static_cast<float>(x), static_cast<float>(y), button.x, button.y,
                        static_cast<float>(button.x + button.width), static_cast<float>(button.y + button.height))) {
            HoveredLauncherButton = static_cast<int16_t>(i);
            if (i != PreviousLauncherButton)
                Play(LauncherOverSample);
            // The first match wins, so at most one button is hovered and the lowest index would
            // take an overlap. The present areas do not touch: Play ends at x 227 and Quit starts
            // at 233.
            break;
        }
    }

    if (Clicked(PlayButton, click)) {
        StartRequested = 1;
        // Started before WaitMouseUp, so the sound does not have to wait for that call to return.
        Play(LauncherTickSample);
        WaitMouseUp();
    } else if (Clicked(QuitButton, click)) {
        // StartRequested stays 0, so main leaves its loop and stores the options without starting
        // the game.
        if (LauncherDisplay)
            LauncherDisplay->RequestQuit();
    } else if (Clicked(FullScreenBox, click)) {
        // Choosing full screen always brings 16-bit colour; going back to a window keeps it.
        if (windowed == 1) {
            // From a window at -1, one press gives full screen at 16 and a second gives a window
            // at 16, not the earlier -1.
            windowed = 0;
            colorDepth = 16;
        } else {
            windowed = 1;
        }
        Play(LauncherTickSample);
        WaitMouseUp();
    } else if (Clicked(ColorDepthBox, click) && windowed != 0) {
        // Reached only in a window; in full screen a press on this box changes nothing, though it
        // still highlights. Both 0 and -1 turn into 16, and 16 turns into -1, so 0 never comes
        // back.
        colorDepth = colorDepth == 16 ? -1 : 16;
        Play(LauncherTickSample);
        WaitMouseUp();
    }
}

void SetLauncherSoundWatcher(LauncherSoundWatcher watcher)
{
    SoundWatcher = watcher;
}
