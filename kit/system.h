// System services of the kit: program folder, clock, message boxes, starting programs and
// opening web pages.
#pragma once

#include <cstdint>
#include <string>

// Called first by both programs: finds the program folder and starts the clock.
bool InitSystemTools();

// Full path of a program-relative name such as "gfx\font.tga" or "gfx//random01.jpg":
// backslashes become slashes, runs of slashes collapse, and a name missing in the exact
// case is looked up case-insensitively before it is returned as given.
std::string ProgramRelativePath(const char* relative);

// The folder that holds the running executable, ending without a slash.
const std::string& ProgramFolder();

// Tests point the program folder somewhere else; an empty text restores the real one.
void SetProgramFolderForTests(const std::string& folder);

// Monotonic milliseconds, truncated to 32 bits; only differences are meaningful.
uint32_t ElapsedMilliseconds();

// Tests replace the clock with their own; nullptr restores the real one.
void SetClockForTests(uint32_t (*clock)());

// The year of the computer's clock. Safe during static initialisation.
int CurrentYear();

// Waits without handling window messages.
void WaitMilliseconds(uint32_t milliseconds);

uint16_t LittleEndianToHost16(uint16_t value);

// A modal error box (when a display system is there) and always a line on stderr.
void ShowMessageBox(const char* caption, const char* text);

// Starts the program at an absolute path with no arguments: posix_spawn of the path, the
// path alone as its argv, never a search of PATH, never a shell; never waits. False, with
// errno telling why, when it could not be started.
bool StartProgram(const char* absolutePath);

// Hands an https address, as one argument, to the desktop's web opener (xdg-open, never
// through a shell); never waits. Anything that is not an https address is refused: the
// opener would just as well run a program or open a local file.
bool OpenWebPage(const char* address);
