#include "launcher/launcher_state.h"

#include "shared/prefs.h"

int32_t windowed = 0;
int32_t colorDepth = 0;
uint8_t StartRequested = 0;

void ReadPrefs(const std::string& path)
{
    Prefs prefs{windowed, colorDepth};
    const int filled = ReadPrefsFile(path, prefs);
    // Held to the values the launcher itself writes, each meaning what the game makes of it.
    if (filled >= 1)
        windowed = prefs.windowed != 0 ? 1 : 0;
    if (filled >= 2)
        colorDepth = prefs.colorDepth == 0 ? 0 : (prefs.colorDepth & 0xFFFF) == 16 ? 16 : -1;
}

bool WritePrefs(const std::string& path)
{
    return WritePrefsFile(path, Prefs{windowed, colorDepth});
}
