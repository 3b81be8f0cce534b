#include "launcher/no_driver_page.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/system.h"
#include "shared/ini_reader.h"
#include "shared/pointer_helpers.h"

namespace {

const char DefaultDriverSite[] = "https://www.pugnara.example/";
const char DriverPagePath[] = "download.php?name=nodriver";
// The longest DriverSite kept. A longer one is refused whole: its cut would still look
// like a site, and not the one that was set.
constexpr int LongestDriverSite = 256;

// https and a host name alone (an optional closing slash): an http page that tells the
// player to install a driver can be replaced on the way, and a port, a path or anything
// else would reach the browser as the launcher's word.
bool IsPlainHttpsSite(const std::string& site)
{
    const size_t host = 8;
    if (site.compare(0, host, "https://") != 0)
        return false;
    size_t end = site.size();
    if (end > host && site[end - 1] == '/')
        --end;
    if (end == host)
        return false;
    // Labels of letters, digits and inner hyphens, one dot between two.
    size_t labelStart = host;
    for (size_t i = host; i <= end; ++i) {
        if (i < end && site[i] != '.') {
            const unsigned char c = static_cast<unsigned char>(site[i]);
            if (!std::isalnum(c) && c != '-')
                return false;
            continue;
        }
        if (i == labelStart || i - labelStart > 63 || site[labelStart] == '-' || site[i - 1] == '-')
            return false;
        labelStart = i + 1;
    }
    return true;
}

// The site set in launcher.ini, or the built-in one when none is set or the set one is
// refused (which stderr is told).
std::string DriverSite()
{
    IniReader settings;
    // One character more than is kept, to tell an over-long setting from one that fits.
    char value[LongestDriverSite + 2];
    if (!settings.IniLoad(ProgramRelativePath("launcher.ini").c_str()) ||
        !settings.IniGetString("Launcher", "DriverSite", value, LongestDriverSite + 1))
        return DefaultDriverSite;
    const std::string site = value;
    if (site.size() <= static_cast<size_t>(LongestDriverSite) && IsPlainHttpsSite(site))
        return site;
    std::fprintf(stderr,
                 "launcher: DriverSite in launcher.ini is not an https address of a host alone "
                 "(at most %d characters); using %s\n",
                 LongestDriverSite, DefaultDriverSite);
    return DefaultDriverSite;
}

}  // namespace

std::string DriverDownloadAddress()
{
    std::string site = DriverSite();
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
    // A close is never a choice: the pointer may rest on the download area only by chance.
    if (display.QuitPending())
        return false;
    if (!IsInDownloadArea(CursorX(), CursorY()))
        return false;
    OpenWebPage(DriverDownloadAddress().c_str());
    return true;
}
