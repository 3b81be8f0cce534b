// The page shown in the test window when OpenGL has no hardware driver.
#pragma once

#include <string>

#include "kit/display.h"

// The download page's address: the site set in launcher.ini ([Launcher] DriverSite, an
// http or https address of a host only) or the built-in site, then the page's own path.
std::string DriverDownloadAddress();

// Shows gfx\page1.jpg and waits for a press. True when the player chose the driver
// download (the address has been handed to the browser), false to go on.
bool ShowNoDriverPage(KDisplay& display);

// Where a press on the page leads: true for the download area.
bool IsInDownloadArea(int x, int y);
