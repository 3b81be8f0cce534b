// The page shown in the test window when OpenGL has no hardware driver.
#pragma once

#include <string>

#include "kit/display.h"

// The download page's address: the site set in launcher.ini ([Launcher] DriverSite, an
// https address of a host alone, at most 256 characters) or the built-in site, then the
// page's own path. A refused setting is named on stderr.
std::string DriverDownloadAddress();

// Shows gfx\page1.jpg and waits for a press. True when the player pressed on the driver
// download (the address has been handed to the browser), false to go on: a press elsewhere,
// or the window closing (close box, window manager, SIGTERM) wherever the pointer is.
bool ShowNoDriverPage(KDisplay& display);

// Where a press on the page leads: true for the download area.
bool IsInDownloadArea(int x, int y);
