// The main menu and quick start.
#pragma once

// The main menu's entry step, run by EnterScreen after its general steps.
void EnterMainMenuScreen();
void DrawMainMenuScreen();
void UpdateMainMenuScreen();

// A career in one click: random name and skills, two light boxers ranked 91..100.
void QuickStart();

// The last steps of every new career (quick start and the new-manager screen), once its
// rules have started it: the career screens' pictures and the boxers screen.
void OpenCareer();
