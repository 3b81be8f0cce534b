// Drawing in a real GL context (SDL's offscreen driver, software GL), read back through
// the TGA screenshot as the game's own F12 does.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "kit/display.h"
#include "kit/display_internal.h"
#include "kit/input.h"
#include "kit/graphic.h"
#include "kit/image_codec.h"
#include "kit_test_support.h"

namespace {

// Draws through the kit into an offscreen GL window, saves the screen to a picture file, decodes
// it and compares single pixels. The RenderTest cases share one display, whose state is put back
// and whose screen is cleared before each test. The later tests on presented frames and full
// screen open displays of their own, since they need other settings. Most tests follow one path:
// Picture writes and loads a texture, the draw calls run, and Shot brings the result back. Where
// no GL context can be made, the tests are skipped rather than failed.
constexpr int ScreenWidth = 100;
constexpr int ScreenHeight = 80;

class RenderTest : public testing::Test {
protected:
    // Runs once before the first test. The variables are set before OpenDisplay because SDL and
    // the GL library read them while starting up.
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        display_ = new KDisplay;
        if (!display_->OpenDisplay(ScreenWidth, ScreenHeight, 0, true, "kit render test")) {
            // A null display_ is the sign by which SetUp skips each test.
            delete display_;
            display_ = nullptr;
        }
    }
    // gtest runs a suite's tests together, so this display is gone before another suite opens its
    // own.
    static void TearDownTestSuite()
    {
        delete display_;
        display_ = nullptr;
    }
    // Undoes what an earlier test may have left. The background colour is set before
    // SetViewTransform because that call also clears the screen, with the colour then in force.
    void SetUp() override
    {
        if (!display_) {
            GTEST_SKIP() << "no GL context can be made here";
        }
        SetSmoothing(false);
        display_->SetBackgroundColor(0, 0, 0, 1);
        display_->SetViewTransform(0, 0, 0, 1, true);
    }

    DecodedImage Shot()
    {
        return Screenshot(*display_, scratch_);
    }

    // Takes the whole way a game picture takes, from file to texture, rather than handing pixels
    // over directly. Alpha survives, as the TGA is written with 32 bits where it is needed. Tests
    // hold the result in local variables, so the textures go before the shared display does.
    std::unique_ptr<KGraphic> Picture(const DecodedImage& image, const char* name = "picture.tga")
    {
        std::string path = scratch_.File(name);
        EXPECT_TRUE(EncodeImageFile(path, 2, image));
        auto picture = std::make_unique<KGraphic>();
        EXPECT_TRUE(picture->LoadImageFile(path.c_str(), true, true));
        return picture;
    }

    static KDisplay* display_;
    // gtest makes a new fixture object for each test, so each has its own folder and may reuse
    // file names.
    ScratchFolder scratch_;
};

KDisplay* RenderTest::display_ = nullptr;

::testing::AssertionResult IsColour(const DecodedImage& shot, int x, int y, int r, int g, int b, int tolerance = 0)
{
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) {
        return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is outside the "
                                             << shot.width << " x " << shot.height << " shot";
    }
    const uint8_t* p = PixelAt(shot, x, y);
    if (std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(p[0]) << "," << int(p[1])
                                         << "," << int(p[2]) << ", wanted " << r << "," << g << "," << b;
}

TEST_F(RenderTest, FillsLeaveRightAndBottomEdgesOutEvenWithCornersReversed)
{
    // The popup's frame: white under blue two pixels in makes a two-pixel border.
    FillRectangle(20, 20, 60, 40, 1, 1, 1, 1);
    FillRectangle(58, 38, 22, 22, 0, 0, 1, 1);  // corners reversed, as the fight bars pass them
    DecodedImage shot = Shot();
    ASSERT_EQ(shot.width, ScreenWidth);
    ASSERT_EQ(shot.height, ScreenHeight);
    // White covers 20..59 by 20..39 and blue 22..57 by 22..37. The cases sit on both sides of each
    // limit: 58 is white again to the right of blue, and 60 across or 40 down is background.
    struct Case { int x, y, r, g, b; } cases[] = {
        {19, 20, 0, 0, 0},   {20, 20, 255, 255, 255}, {21, 21, 255, 255, 255}, {22, 22, 0, 0, 255},
        {57, 37, 0, 0, 255}, {58, 37, 255, 255, 255}, {57, 38, 255, 255, 255}, {59, 39, 255, 255, 255},
        {60, 39, 0, 0, 0},   {59, 40, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsColour(shot, c.x, c.y, c.r, c.g, c.b));
    }
}

TEST_F(RenderTest, TranslucentFillsAddToTheScreen)
{
    // With alpha 1 a fill replaces what was there, which gives a known grey of about 128 to add
    // to.
    FillRectangle(0, 0, 100, 80, 0.5f, 0.5f, 0.5f, 1);
    FillRectangle(0, 0, 20, 20, 1, 1, 1, 0.25f);  // brightens
    FillRectangle(20, 0, 40, 20, 0, 0, 0, 0.5f);  // black adds nothing
    FillRectangle(40, 0, 60, 20, 0, 0, 1, 0.5f);  // tints
    FillRectangle(60, 0, 80, 20, 1, 1, 1, 0);     // alpha 0 draws nothing
    DecodedImage shot = Shot();
    // 127.5 plus a quarter of 255 is about 191. With ordinary blending, the black fill checked
    // next would have darkened the grey to 64 instead of leaving it at 128.
    EXPECT_TRUE(IsColour(shot, 10, 10, 191, 191, 191, 2));
    EXPECT_TRUE(IsColour(shot, 30, 10, 128, 128, 128, 1));
    EXPECT_TRUE(IsColour(shot, 50, 10, 128, 128, 255, 1));
    EXPECT_TRUE(IsColour(shot, 70, 10, 128, 128, 128, 1));
}

TEST_F(RenderTest, RegionsCopyOneToOneWithExclusiveEdges)
{
    DecodedImage source = SolidImage(16, 16, 0, 0, 0);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = PixelAt(source, x, y);
            // Red tells the column and green the row, so a copy that is off by one pixel or scaled
            // can't match. The largest value, 15 * 16 = 240, still fits a byte.
            p[0] = static_cast<uint8_t>(x * 16);
            p[1] = static_cast<uint8_t>(y * 16);
            p[2] = 200;
            p[3] = 0;  // a copy ignores the picture's alpha
        }
    }
    auto picture = Picture(source);
    EXPECT_EQ(picture->GetWidth(), 16.0f);
    EXPECT_EQ(picture->GetHeight(), 16.0f);
    // Columns 3..12 and rows 2..8 are taken, 10 x 7 pixels, and land with their top left corner at
    // (50, 40).
    picture->CopyRegion(3, 2, 13, 9, 50, 40);
    DecodedImage shot = Shot();
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 10; ++x) {
            ASSERT_TRUE(IsColour(shot, 50 + x, 40 + y, (3 + x) * 16, (2 + y) * 16, 200));
        }
    }
    // The pixels just right of, below and left of the copy must still be background.
    EXPECT_TRUE(IsColour(shot, 60, 40, 0, 0, 0));
    EXPECT_TRUE(IsColour(shot, 50, 47, 0, 0, 0));
    EXPECT_TRUE(IsColour(shot, 49, 40, 0, 0, 0));
}

TEST_F(RenderTest, BlendsUsePictureAlphaTimesOverallAlpha)
{
    // Half-transparent white shows on black how much of the alpha was applied: 255 if ignored, 128
    // if used once, 64 if halved again.
    auto half = Picture(SolidImage(10, 10, 255, 255, 255, 128), "half.tga");
    auto opaque = Picture(SolidImage(10, 10, 255, 0, 0, 255), "opaque.tga");
    half->BlendRegion(0, 0, 10, 10, 0, 0);
    // The same picture copied rather than blended comes out full white.
    half->CopyRegion(0, 0, 10, 10, 20, 0);
    opaque->BlendRegionTransformed(0, 0, 10, 10, 40, 0, 0, 1, 0.5f);
    // Picture alpha 128 / 255 times overall alpha 0.5 leaves about a quarter of white, 64.
    half->BlendRegionTransformed(0, 0, 10, 10, 60, 0, 0, 1, 0.5f);
    opaque->BlendRegionTransformed(0, 0, 10, 10, 80, 0, 0, 1, 0);  // alpha 0: nothing
    opaque->BlendRegionTransformed(0, 0, 10, 10, 80, 20, 0, 0, 1);  // zoom 0: nothing
    DecodedImage shot = Shot();
    EXPECT_TRUE(IsColour(shot, 5, 5, 128, 128, 128, 2));
    EXPECT_TRUE(IsColour(shot, 25, 5, 255, 255, 255));
    EXPECT_TRUE(IsColour(shot, 45, 5, 128, 0, 0, 2));
    EXPECT_TRUE(IsColour(shot, 65, 5, 64, 64, 64, 2));
    EXPECT_TRUE(IsColour(shot, 85, 5, 0, 0, 0));
    EXPECT_TRUE(IsColour(shot, 85, 25, 0, 0, 0));
}

// Where the red tip of a picture pointing down lands once turned, as the centre of the
// red pixels relative to the drawn rectangle's centre.
TEST_F(RenderTest, PositiveAnglesTurnCounterClockwiseAsSeen)
{
    // Blue with a red 6 x 6 block at the lower edge. The block's centre is (10, 17) and the
    // picture's (10, 10), so the tip lies 7 pixels below the centre.
    DecodedImage arrow = SolidImage(20, 20, 0, 0, 255);
    for (int y = 14; y < 20; ++y) {
        for (int x = 7; x < 13; ++x) {
            uint8_t* p = PixelAt(arrow, x, y);
            p[0] = 255;
            p[2] = 0;
        }
    }
    auto picture = Picture(arrow);
    // dx and dy give the direction in which the tip must point, with y growing downwards. Down
    // turned by 90 degrees ends up on the right; 450 and -90 check that angles outside 0..360 wrap
    // round.
    struct Case { float angle; int dx, dy; } cases[] = {
        {0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {450, 1, 0}, {-90, -1, 0},
    };
    for (const Case& c : cases) {
        // Clears the picture drawn at the previous angle, whose red pixels would otherwise be
        // counted too.
        display_->SetViewTransform(0, 0, 0, 1, true);
        // A 20 x 20 picture placed at (40, 30) has its centre at (50, 40), the point the tip is
        // measured from below.
        picture->BlendRegionTransformed(0, 0, 20, 20, 40, 30, c.angle, 1, 1);
        DecodedImage shot = Shot();
        double sumX = 0, sumY = 0, count = 0;
        for (int y = 0; y < ScreenHeight; ++y) {
            for (int x = 0; x < ScreenWidth; ++x) {
                const uint8_t* p = PixelAt(shot, x, y);
                if (p[0] > 200 && p[2] < 50) {
                    // A pixel's centre lies half a pixel in from its corner; without this the mean
                    // would be half a pixel too low.
                    sumX += x + 0.5;
                    sumY += y + 0.5;
                    ++count;
                }
            }
        }
        // The block has 36 pixels; asking for more than 20 allows for some lost at turned edges
        // but not for a missing tip.
        ASSERT_GT(count, 20) << "angle " << c.angle;
        const double cx = sumX / count - 50;
        const double cy = sumY / count - 40;
        EXPECT_NEAR(cx, c.dx * 7.0, 1.0) << "angle " << c.angle;
        EXPECT_NEAR(cy, c.dy * 7.0, 1.0) << "angle " << c.angle;
    }
}

TEST_F(RenderTest, ZoomScalesAboutTheCentre)
{
    auto picture = Picture(SolidImage(20, 20, 255, 0, 0));
    // The centre stays where the unscaled picture would have it, (20, 40), and half of 20 leaves 5
    // pixels on each side.
    picture->BlendRegionTransformed(0, 0, 20, 20, 10, 30, 0, 0.5f, 1);  // covers 15..25, 35..45
    picture->BlendRegionTransformed(0, 0, 20, 20, 60, 30, 0, 1.5f, 1);  // covers 55..85, 25..55
    DecodedImage shot = Shot();
    // For each size, the corner pixels just inside must be red and those one step outside black.
    struct Case { int x, y; bool red; } cases[] = {
        {15, 35, true},  {24, 44, true},  {14, 35, false}, {25, 44, false}, {20, 34, false},
        {55, 25, true},  {84, 54, true},  {54, 40, false}, {85, 40, false}, {70, 24, false},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsColour(shot, c.x, c.y, c.red ? 255 : 0, 0, 0)) << c.x << "," << c.y;
    }
}

TEST_F(RenderTest, ZeroAreaRegionsDrawNothing)
{
    auto picture = Picture(SolidImage(20, 20, 255, 255, 255));
    picture->CopyRegion(5, 0, 5, 20, 10, 10);
    picture->BlendRegion(0, 7, 20, 7, 10, 10);
    picture->CopyRegion(10, 10, 5, 20, 10, 10);  // negative width
    // An empty region must stay empty when turned as well, not become a thin slanted line.
    picture->BlendRegionTransformed(3, 0, 3, 20, 10, 10, 30, 1, 1);
    FillRectangle(40, 10, 40, 30, 1, 1, 1, 1);
    // The fill above is empty in width and opaque; this one is empty in height and translucent, so
    // both kinds of fill are covered.
    FillRectangle(40, 10, 60, 10, 1, 1, 1, 0.5f);
    // A picture that never loaded has no texture to draw, and drawing it must leave the screen as
    // it is.
    KGraphic unloaded;
    unloaded.CopyRegion(0, 0, 20, 20, 60, 10);
    DecodedImage shot = Shot();
    // Looks at the whole screen, since a stray pixel could land anywhere.
    for (size_t i = 0; i < shot.rgba.size(); i += 4) {
        ASSERT_EQ(shot.rgba[i] + shot.rgba[i + 1] + shot.rgba[i + 2], 0) << "pixel " << i / 4;
    }
}

// Draws are sent to GL in batches: what is pending must still land in order, before a
// clear wipes it, and with the texture it was drawn from even when that picture goes and
// its texture name comes back for another.
TEST_F(RenderTest, PendingDrawsKeepTheirOrderTheirPictureAndTheClear)
{
    // Fills, blends, copies and a line overlap on purpose, so that the colour on top at each point
    // shows which draw came last.
    auto red = Picture(SolidImage(10, 10, 255, 0, 0), "red.tga");
    FillRectangle(0, 0, 30, 10, 0, 0, 1, 1);
    red->BlendRegion(0, 0, 10, 10, 10, 0);
    FillRectangle(20, 0, 30, 10, 0, 1, 0, 1);
    red->CopyRegion(0, 0, 10, 10, 25, 0);
    StrokeLine(0, 5, 40, 5, 1, 1, 1, 1);

    auto gone = Picture(SolidImage(10, 10, 255, 255, 0), "yellow.tga");
    gone->CopyRegion(0, 0, 10, 10, 0, 20);
    // The yellow copy may still be waiting when its picture goes. It must reach the screen in
    // yellow, not in the colour of the next picture loaded.
    gone.reset();
    auto after = Picture(SolidImage(10, 10, 0, 255, 255), "cyan.tga");
    after->CopyRegion(0, 0, 10, 10, 20, 20);

    DecodedImage shot = Shot();
    // At x = 27 the blue fill, the green fill and the red copy overlap, and the last, red, must
    // win. Row 5 is white throughout because the line was drawn after them all.
    struct Case { int x, y, r, g, b; } cases[] = {
        {5, 2, 0, 0, 255},   {15, 2, 255, 0, 0},   {22, 2, 0, 255, 0}, {27, 2, 255, 0, 0},
        {15, 5, 255, 255, 255}, {35, 5, 255, 255, 255}, {5, 25, 255, 255, 0}, {25, 25, 0, 255, 255},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsColour(shot, c.x, c.y, c.r, c.g, c.b));
    }

    // This fill may still be pending when SetViewTransform clears. It must be wiped with the rest
    // and not be drawn afterwards, so the centre has to be black.
    FillRectangle(0, 0, 100, 80, 1, 1, 1, 1);
    display_->SetViewTransform(0, 0, 0, 1, true);
    EXPECT_TRUE(IsColour(Shot(), 50, 40, 0, 0, 0));
}

TEST_F(RenderTest, LinesRunThroughPixelCentres)
{
    // A line at y = 50 must fill row 50 alone. Running along the edge between two rows could put
    // it in row 49 instead.
    StrokeLine(10, 50, 30, 50, 1, 1, 1, 1);
    StrokeLine(70, 10, 70, 30, 1, 1, 1, 0.5f);
    DecodedImage shot = Shot();
    EXPECT_TRUE(IsColour(shot, 10, 50, 255, 255, 255));
    EXPECT_TRUE(IsColour(shot, 29, 50, 255, 255, 255));
    EXPECT_TRUE(IsColour(shot, 20, 49, 0, 0, 0));
    EXPECT_TRUE(IsColour(shot, 20, 51, 0, 0, 0));
    // Half of white over black is about 128, so the overall alpha applies to lines too.
    EXPECT_TRUE(IsColour(shot, 70, 20, 128, 128, 128, 2));
    EXPECT_TRUE(IsColour(shot, 71, 20, 0, 0, 0));
}

// A display of its own, once where the back buffer keeps the presented frame and once
// where the kit copies it at every present.
class PresentedFrameTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        SetFrameCopiesForTests(GetParam());
        if (!display.OpenDisplay(ScreenWidth, ScreenHeight, 0, true, "PUGNARA")) {
            GTEST_SKIP() << "no GL context can be made here";
        }
    }
    void TearDown() override
    {
        display.CloseDisplay();
        SetFrameCopiesForTests(false);
    }

    KDisplay display;
    ScratchFolder scratch;
};

INSTANTIATE_TEST_SUITE_P(CopiesOrNot, PresentedFrameTest, testing::Bool());

// The JPEG of F12 is taken before the clear and shows the frame last presented, whether
// the back buffer kept it or the kit copied it at the present; once the frame is cleared
// the back buffer is what counts.
TEST_P(PresentedFrameTest, ScreenshotsBeforeTheClearShowThePresentedFrame)
{
    display.SetViewTransform(0, 0, 0, 1, true);
    FillRectangle(0, 0, 100, 80, 1, 0, 0, 1);
    display.PresentFrame(false);
    display.ResetViewTransform();
    DecodedImage previous = Screenshot(display, scratch, 1, 50, 40);
    EXPECT_EQ(previous.width, 50);
    EXPECT_EQ(previous.height, 40);
    EXPECT_TRUE(IsColour(previous, 25, 20, 255, 0, 0, 8));

    display.SetBackgroundColor(0, 1, 0, 1);
    display.SetViewTransform(0, 0, 0, 1, true);
    EXPECT_TRUE(IsColour(Screenshot(display, scratch), 50, 40, 0, 255, 0));
}

// The present waits for the frame's time: after a pause (which starts a new schedule)
// five frames take five periods, drawn or not.
TEST_F(RenderTest, PresentsWaitAFramePeriodEach)
{
    for (bool drawn : {true, false}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        display_->PresentFrame(false);
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) {
            display_->SetViewTransform(0, 0, 0, 1, true);
            if (drawn) {
                FillRectangle(0, 0, static_cast<float>(10 + i), 10, 1, 1, 1, 1);
            }
            display_->PresentFrame(false);
        }
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::microseconds(5 * 14000 - 500))
            << "drawn " << drawn;
    }
}

uint64_t Swaps()
{
    return OpenDisplayState ? OpenDisplayState->swappedFrames : 0;
}

// What one frame draws; each case below changes one thing from the plain scene.
struct Scene {
    bool clears = true;
    float background = 0;
    float viewX = 0;
    float fillX = 10;
    float fillGreen = 1;
    float fillAlpha = 1;
    bool bluePicture = false;
    bool blendedPicture = false;
    float lineAlpha = 1;
};

// A frame that draws exactly what the window shows is neither sent nor swapped; a change
// to anything a frame draws with shows it.
TEST_F(RenderTest, OnlyFramesThatChangeThePictureAreSwapped)
{
    auto red = Picture(SolidImage(10, 10, 255, 0, 0), "red.tga");
    auto blue = Picture(SolidImage(10, 10, 0, 0, 255), "blue.tga");
    auto draw = [&](const Scene& s) {
        display_->SetBackgroundColor(s.background, 0, 0, 1);
        display_->SetViewTransform(s.viewX, 0, 0, 1, s.clears);
        FillRectangle(s.fillX, 10, s.fillX + 20, 30, 0, s.fillGreen, 0, s.fillAlpha);
        KGraphic& picture = s.bluePicture ? *blue : *red;
        if (s.blendedPicture) {
            picture.BlendRegion(0, 0, 10, 10, 50, 50);
        } else {
            picture.CopyRegion(0, 0, 10, 10, 50, 50);
        }
        StrokeLine(0, 70, 99, 70, 1, 1, 1, s.lineAlpha);
        display_->PresentFrame(false);
    };
    struct Case { const char* change; Scene scene; bool shown; } cases[] = {
        {"nothing", Scene(), false},
        {"the background", [] { Scene s; s.background = 1; return s; }(), true},
        {"the view", [] { Scene s; s.viewX = 1; return s; }(), true},
        {"a fill's place", [] { Scene s; s.fillX = 10.5f; return s; }(), true},
        {"a fill's colour", [] { Scene s; s.fillGreen = 0.5f; return s; }(), true},
        {"a fill's blend", [] { Scene s; s.fillAlpha = 0.5f; return s; }(), true},
        {"the picture", [] { Scene s; s.bluePicture = true; return s; }(), true},
        {"the region's blend", [] { Scene s; s.blendedPicture = true; return s; }(), true},
        {"a line's alpha", [] { Scene s; s.lineAlpha = 0.5f; return s; }(), true},
        {"no clear", [] { Scene s; s.clears = false; return s; }(), true},
    };
    for (const Case& c : cases) {
        draw(Scene());
        draw(Scene());
        const uint64_t before = Swaps();
        draw(c.scene);
        EXPECT_EQ(Swaps() - before, c.shown ? 1u : 0u) << c.change;
        // Without a clear a frame draws over whatever the buffer held: never taken as unchanged.
        draw(c.scene);
        EXPECT_EQ(Swaps() - before, (c.shown ? 1u : 0u) + (c.scene.clears ? 0u : 1u)) << c.change << ", again";
    }
}

// Both screenshots of F12 show the frame on screen while frames are not swapped: the JPEG
// before the clear, the TGA of the frame drawn so far, which then is swapped as a whole.
TEST_P(PresentedFrameTest, ScreenshotsShowTheFrameOnScreenWhileNothingIsSwapped)
{
    auto redFrame = [&] {
        display.SetViewTransform(0, 0, 0, 1, true);
        FillRectangle(0, 0, 100, 80, 1, 0, 0, 1);
    };
    for (int i = 0; i < 3; ++i) {
        display.ResetViewTransform();
        redFrame();
        display.PresentFrame(false);
    }
    const uint64_t swaps = Swaps();
    display.ResetViewTransform();
    EXPECT_TRUE(IsColour(Screenshot(display, scratch, 1), 50, 40, 255, 0, 0, 8));
    redFrame();
    FillRectangle(10, 10, 20, 20, 0, 0, 1, 1);
    DecodedImage shot = Screenshot(display, scratch);
    EXPECT_TRUE(IsColour(shot, 50, 40, 255, 0, 0));
    EXPECT_TRUE(IsColour(shot, 15, 15, 0, 0, 255));
    EXPECT_TRUE(IsColour(shot, 35, 35, 255, 0, 0));
    FillRectangle(30, 30, 40, 40, 0, 1, 0, 1);  // the pointer, after the TGA
    display.PresentFrame(false);
    EXPECT_EQ(Swaps(), swaps + 1);

    // The swapped frame is the one on screen now, pointer and all.
    display.ResetViewTransform();
    shot = Screenshot(display, scratch);
    EXPECT_TRUE(IsColour(shot, 15, 15, 0, 0, 255));
    EXPECT_TRUE(IsColour(shot, 35, 35, 0, 255, 0));
}

// Pictures replaced while a frame is drawn (as a screen's input step changes screens), where
// GL may give the old texture name to the new picture, and a window event: the frames after
// them are swapped even when their records match the last one.
TEST_F(RenderTest, ChangesBehindTheRecordShowTheNextFrame)
{
    auto showing = Picture(SolidImage(10, 10, 255, 0, 0), "red.tga");
    auto frame = [&] {
        display_->SetViewTransform(0, 0, 0, 1, true);
        showing->CopyRegion(0, 0, 10, 10, 0, 0);
    };
    auto onScreen = [&] {
        display_->ResetViewTransform();
        return Screenshot(*display_, scratch_);
    };
    for (int i = 0; i < 2; ++i) {
        frame();
        display_->PresentFrame(false);
    }
    frame();
    showing.reset();
    showing = Picture(SolidImage(10, 10, 0, 255, 0), "green.tga");
    display_->PresentFrame(false);
    uint64_t swaps = Swaps();
    frame();
    display_->PresentFrame(false);
    EXPECT_EQ(Swaps(), swaps + 1);
    EXPECT_TRUE(IsColour(onScreen(), 5, 5, 0, 255, 0));
    frame();
    display_->PresentFrame(false);
    EXPECT_EQ(Swaps(), swaps + 1) << "settled again";

    SDL_Event exposed = {};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(OpenDisplayState->window);
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    PumpOneMessage();
    swaps = Swaps();
    frame();
    display_->PresentFrame(false);
    EXPECT_GE(Swaps(), swaps + 1) << "after an expose";
}

// Smoothing is fixed when a picture loads: the fight screen's per-frame switch does not
// change pictures loaded before it.
TEST_F(RenderTest, SmoothingAppliesToPicturesLoadedFromThenOn)
{
    DecodedImage stripes = SolidImage(4, 1, 0, 0, 0);
    // Two black columns, then two red ones, leave a single hard edge for smoothing to blur.
    PixelAt(stripes, 2, 0)[0] = PixelAt(stripes, 3, 0)[0] = 255;
    SetSmoothing(false);
    auto sharp = Picture(stripes, "sharp.tga");
    SetSmoothing(true);
    auto smooth = Picture(stripes, "smooth.tga");
    // Off again before either picture is drawn, so the smooth one can only be blurred by what was
    // in force when it loaded.
    SetSmoothing(false);
    // Zoomed about its centre (22, 20.5) the picture covers columns 14..29, and row 21 lies inside
    // it. The smooth copy is 20 rows lower, so row 41 is read for that one.
    sharp->BlendRegionTransformed(0, 0, 4, 1, 20, 20, 0, 4, 1);   // 16 x 4 on screen
    smooth->BlendRegionTransformed(0, 0, 4, 1, 20, 40, 0, 4, 1);
    DecodedImage shot = Shot();
    int sharpLevels = 0;
    int smoothLevels = 0;
    for (int x = 14; x < 30; ++x) {
        int a = PixelAt(shot, x, 21)[0];
        int b = PixelAt(shot, x, 41)[0];
        // Counts columns that are neither black nor full red. A sharp picture has none, and a
        // smoothed edge has several.
        sharpLevels += a != 0 && a != 255;
        smoothLevels += b != 0 && b != 255;
    }
    EXPECT_EQ(sharpLevels, 0);
    EXPECT_GT(smoothLevels, 1);
}

// Drivers without non-power-of-two textures get padded ones: the same pixels on screen,
// and nothing from the padding.
TEST_F(RenderTest, PaddedTexturesDrawTheSamePixels)
{
    DecodedImage source = SolidImage(10, 6, 0, 0, 0);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) {
            // The added 5 keeps each picture pixel above black, so none can be mistaken for
            // padding or background.
            PixelAt(source, x, y)[0] = static_cast<uint8_t>(20 * x + 5);
            PixelAt(source, x, y)[1] = static_cast<uint8_t>(40 * y + 5);
        }
    }
    SetPowerOfTwoTexturesForTests(true);
    auto padded = Picture(source, "padded.tga");
    // The switch is needed only while the padded picture loads; the exact one must get a texture
    // of its own size.
    SetPowerOfTwoTexturesForTests(false);
    auto exact = Picture(source, "exact.tga");
    EXPECT_EQ(padded->GetWidth(), 10.0f);
    EXPECT_EQ(padded->GetHeight(), 6.0f);
    // 16 x 8 are the next powers of two above 10 x 6, so this region reaches over all the padding
    // such a texture would have.
    padded->BlendRegion(0, 0, 16, 8, 0, 0);  // past the picture: only the picture shows
    exact->CopyRegion(0, 0, 10, 6, 30, 0);
    DecodedImage shot = Shot();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const uint8_t* p = PixelAt(shot, x, y);
            if (x < 10 && y < 6) {
                // The padded blend and the plain copy 30 pixels to the right must both give the
                // source values exactly.
                ASSERT_TRUE(IsColour(shot, x, y, 20 * x + 5, 40 * y + 5, 0));
                ASSERT_TRUE(IsColour(shot, 30 + x, y, 20 * x + 5, 40 * y + 5, 0));
            } else {
                ASSERT_EQ(p[0] + p[1] + p[2], 0) << x << "," << y;
            }
        }
    }
}

TEST_F(RenderTest, SoftwareGlIsNotHardwareAccelerated)
{
    EXPECT_FALSE(display_->IsHardwareAccelerated());
}

// Full screen on the offscreen driver's 1024 x 768 desktop: a 400 x 400 picture lands in
// a centred 768 x 768 square; screenshots come back at the picture's size and the pointer,
// at the desktop's corner, lies in the left bar.
TEST(FullScreenTest, PictureFillsACentredSquareOfTheDesktop)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    KDisplay display;
    if (!display.OpenDisplay(400, 400, 0, false, "PUGNARA")) {
        GTEST_SKIP() << "no GL context can be made here";
    }
    if (OpenDisplayState->drawableWidth != 1024 || OpenDisplayState->drawableHeight != 768) {
        GTEST_SKIP() << "the offscreen desktop is not 1024 x 768 here";
    }
    display.SetBackgroundColor(0, 0, 1, 1);
    display.SetViewTransform(0, 0, 0, 1, true);
    FillRectangle(0, 0, 200, 400, 1, 0, 0, 1);
    FillRectangle(200, 0, 400, 400, 0, 1, 0, 1);
    ScratchFolder scratch;
    DecodedImage shot = Screenshot(display, scratch);
    ASSERT_EQ(shot.width, 400);
    ASSERT_EQ(shot.height, 400);
    EXPECT_TRUE(IsColour(shot, 0, 0, 255, 0, 0));       // no bar inside the picture
    EXPECT_TRUE(IsColour(shot, 198, 399, 255, 0, 0));
    EXPECT_TRUE(IsColour(shot, 201, 0, 0, 255, 0));
    EXPECT_TRUE(IsColour(shot, 399, 399, 0, 255, 0));

    display.PresentFrame(false);
    EXPECT_LT(CursorX(), 0);
    EXPECT_EQ(CursorY(), 0);
}

}  // namespace
