// The main menu and quick start.
#pragma once

class KSoundClip;

// The title music, playing from the main menu until the boxers screen is entered; or none.
extern KSoundClip* ThemeMusic;

// The main menu's entry step, run by EnterScreen after its general steps.
void EnterMainMenuScreen();
void DrawMainMenuScreen();
void UpdateMainMenuScreen();

// A career in one click: random name and skills, two light boxers ranked 91..100.
void QuickStart();

// The last steps of every new career (quick start and the new-manager screen): the career
// screens' pictures, the search list by surname, the manager's first reputation, and the
// boxers screen.
void OpenCareer();
