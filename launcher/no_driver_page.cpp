#include "launcher/no_driver_page.h"

#include <cctype>
#include <memory>

#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/system.h"
#include "shared/ini_reader.h"
#include "shared/pointer_helpers.h"

namespace {

const char DefaultDriverSite[] = "https://www.pugnara.example/";
const char DriverPagePath[] = "download.php?name=nodriver";

// Only a plain web site: the address goes to the desktop's opener, which would just as
// well run a program or open a local file.
bool IsPlainWebSite(const std::string& site)
{
    size_t host = 0;
    if (site.compare(0, 7, "http://") == 0)
        host = 7;
    else if (site.compare(0, 8, "https://") == 0)
        host = 8;
    else
        return false;
    size_t end = site.size();
    if (end > host && site[end - 1] == '/')
        --end;
    if (end == host || site[host] == '.' || site[host] == '-')
        return false;
    for (size_t i = host; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(site[i]);
        if (!std::isalnum(c) && c != '.' && c != '-' && c != ':')
            return false;
    }
    return true;
}

}  // namespace

std::string DriverDownloadAddress()
{
    std::string site = DefaultDriverSite;
    IniReader settings;
    char value[257];
    if (settings.IniLoad(ProgramRelativePath("launcher.ini").c_str()) &&
        settings.IniGetString("Launcher", "DriverSite", value, 256) && IsPlainWebSite(value))
        site = value;
    if (site.back() != '/')
        site += '/';
    return site + DriverPagePath;
}

bool IsInDownloadArea(int x, int y)
{
    // The continue area (334..459 by 362..479) and every other place both go on.
    return PointInRect(static_cast<float>(x), static_cast<float>(y), 504, 362, 638, 479);
}

bool ShowNoDriverPage(KDisplay& display)
{
    {
        // Not reported when missing: the page then shows whatever the kit draws.
        auto page = std::make_unique<KGraphic>();
        page->LoadImageFile(ProgramRelativePath("gfx\\page1.jpg").c_str(), true, true);
        // Twice, so that both buffers of the window hold the page.
        for (int i = 0; i < 2; ++i) {
            display.ResetViewTransform();
            page->CopyRegion(0, 0, 640, 480, 0, 0);
            display.PresentFrame(true);
        }
        // The wait ends on the press, not on its release.
        while (!LeftButtonPressed() && !display.QuitPending())
            PumpOneMessage();
    }
    // Read once, also when the window is closing: the position decides all the same.
    if (!IsInDownloadArea(CursorX(), CursorY()))
        return false;
    OpenWebPage(DriverDownloadAddress().c_str());
    return true;
}
