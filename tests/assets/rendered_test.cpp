// The rendered pictures (fighters, portraits, scenes) as the build lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "kit/image_codec.h"

namespace {

struct Rect {
    int x1, y1, x2, y2;  // right and bottom exclusive
};

// A decoding failure is recorded without ending the test, so a caller that goes on to index pixels
// should first check the size it got.
DecodedImage Load(const std::string& name)
{
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(DecodeImageFile(std::string(PUGNARA_DIST_DIR) + "/gfx/" + name, image, &error)) << name << ": " << error;
    return image;
}

// Points at the four bytes of one pixel, red first and alpha at index 3. There is no bounds check,
// and the pointer is good only while the image's pixel buffer lives.
const uint8_t* At(const DecodedImage& image, int x, int y)
{
    return &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
}

// The cell the fight screen's sheet drawing takes for a frame.
Rect SheetCell(const DecodedImage& sheet, int cellW, int cellH, int frame)
{
    // Frames run left to right, then down, and a strip narrower than a cell at the right is
    // ignored. With eight columns of 125 pixels, frame 10 is column 2, row 1: 250,125 to 375,250.
    const int columns = sheet.width / cellW;
    return {cellW * (frame % columns), cellH * (frame / columns), cellW * (frame % columns + 1), cellH * (frame / columns + 1)};
}

// A region may end exactly at the picture's width or height, since those edges are exclusive.
// Empty and inverted rectangles are refused, so a mistyped coordinate in a table shows up too.
bool Inside(const DecodedImage& image, Rect r)
{
    return r.x1 >= 0 && r.y1 >= 0 && r.x2 <= image.width && r.y2 <= image.height && r.x1 < r.x2 && r.y1 < r.y2;
}

// The expected sizes and source rectangles are first gathered in one table and then checked in one
// loop. A picture without regions has only its size checked.
TEST(RenderedPictures, SizesAndEveryRegionTheScreensRead)
{
    struct Case {
        std::string name;
        int width, height;
        std::vector<Rect> regions;
    };
    std::vector<Case> cases;
    Case fight{"FIGHT.jpg", 1024, 1024, {{0, 0, 800, 600}}};
    // Three pieces of 78 by 40 pixels, starting at x 8, 108 and 208.
    for (int b = 0; b < 3; ++b) fight.regions.push_back({8 + 100 * b, 645, 86 + 100 * b, 685});
    // Three pieces of 125 by 100 pixels side by side, from x 375 to 750; the count starts at 1, so
    // the first is not at 250.
    for (int f = 1; f <= 3; ++f) fight.regions.push_back({250 + 125 * f, 625, 375 + 125 * f, 725});
    cases.push_back(fight);
    Case corner{"STARLET.jpg", 1024, 1024, {{0, 0, 800, 600}, {2, 998, 151, 1017}, {157, 1003, 307, 1013}}};
    // A grid of nine cells, 152 by 97 pixels, with small gaps between them. The last one spans
    // 622,798 to 774,895.
    for (int v = 0; v < 3; ++v)
        for (int row = 0; row < 3; ++row) corner.regions.push_back({312 + 155 * v, 600 + 99 * row, 464 + 155 * v, 697 + 99 * row});
    // Two columns of four cells. The lowest row ends at y 997, just above the strip that starts at
    // 998, so taller cells would run into it.
    for (int i = 0; i < 4; ++i) {
        corner.regions.push_back({0, 600 + 100 * i, 151, 697 + 100 * i});
        corner.regions.push_back({156, 600 + 100 * i, 308, 697 + 100 * i});
    }
    // Eleven cells stacked without gaps: the first starts at y 68 and the last ends at 717.
    for (int k = 1; k <= 11; ++k) corner.regions.push_back({811, 9 + 59 * k, 891, 68 + 59 * k});
    cases.push_back(corner);
    for (const char* name : {"DRAW.jpg", "VICTORY.jpg", "LOST.jpg"}) cases.push_back({name, 800, 600, {{0, 0, 800, 600}}});
    for (int n = 1; n <= 4; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "random%02d.jpg", n);
        cases.push_back({name, 64, 64, {}});
    }
    for (int n = 1; n <= 38; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "boxer%02d.jpg", n);
        cases.push_back({name, 256, 256, {}});
    }
    // These checks do not stop the test, so one bad picture does not hide the results of those
    // after it.
    for (const Case& c : cases) {
        const DecodedImage image = Load(c.name);
        EXPECT_EQ(image.width, c.width) << c.name;
        EXPECT_EQ(image.height, c.height) << c.name;
        for (const Rect& r : c.regions) EXPECT_TRUE(Inside(image, r)) << c.name << " region at " << r.x1 << "," << r.y1;
    }
}

// Sprites are drawn turned about their cell centre: the body must sit opaque on the centre,
// nothing solid may touch the cell's edge (it would be cut off), and the ground around is clear.
TEST(RenderedPictures, SpriteCellsHaveRealAlpha)
{
    struct Sheet {
        const char* name;
        int cellW, cellH, frames, columns;
    };
    for (const Sheet& s : {Sheet{"BOXERS.png", 125, 125, 52, 8}, Sheet{"DOWN.png", 160, 260, 16, 6}}) {
        const DecodedImage sheet = Load(s.name);
        // SheetCell works out the column count from the width, so a sheet of another width would
        // shift each frame after the first row. This stops the test before such cells are judged.
        ASSERT_EQ(sheet.width / s.cellW, s.columns) << s.name;
        for (int frame = 0; frame < s.frames; ++frame) {
            const Rect r = SheetCell(sheet, s.cellW, s.cellH, frame);
            ASSERT_TRUE(Inside(sheet, r)) << s.name << " frame " << frame;
            // In a cell 125 wide the centre is 62 pixels from the left, the exact middle; with an
            // even size it is the pixel just right of or below the middle.
            EXPECT_EQ(At(sheet, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2)[3], 255) << s.name << " frame " << frame;
            EXPECT_EQ(At(sheet, r.x1, r.y1)[3], 0) << s.name << " frame " << frame;
            EXPECT_EQ(At(sheet, r.x2 - 1, r.y2 - 1)[3], 0) << s.name << " frame " << frame;
            // Alpha up to 200 is allowed on the border, so a soft shadow or smoothed edge may
            // reach it. Corner pixels are counted twice, which does not matter because the
            // expected count is zero.
            int solidOnEdge = 0;
            for (int x = r.x1; x < r.x2; ++x) solidOnEdge += (At(sheet, x, r.y1)[3] > 200) + (At(sheet, x, r.y2 - 1)[3] > 200);
            for (int y = r.y1; y < r.y2; ++y) solidOnEdge += (At(sheet, r.x1, y)[3] > 200) + (At(sheet, r.x2 - 1, y)[3] > 200);
            EXPECT_EQ(solidOnEdge, 0) << s.name << " frame " << frame;
        }
    }
}

// A sprite's shadow hugs the body: a wide soft one runs two men in a clinch into one blob.
// Off the body (two pixels from every opaque pixel) a cell holds only dark shadow, and
// nothing at all five pixels out.
TEST(RenderedPictures, SpriteShadowsAreTightAndDark)
{
    struct Sheet {
        const char* name;
        int cellW, cellH, frames;
    };
    for (const Sheet& s : {Sheet{"BOXERS.png", 125, 125, 52}, Sheet{"DOWN.png", 160, 260, 16}}) {
        const DecodedImage sheet = Load(s.name);
        for (int frame = 0; frame < s.frames; ++frame) {
            const Rect r = SheetCell(sheet, s.cellW, s.cellH, frame);
            ASSERT_TRUE(Inside(sheet, r));
            const int w = r.x2 - r.x1, h = r.y2 - r.y1;
            // Distance (in the square sense) to the nearest opaque pixel, up to 6.
            std::vector<int> distance(static_cast<size_t>(w * h), 6);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (At(sheet, r.x1 + x, r.y1 + y)[3] < 250) continue;
                    for (int j = -5; j <= 5; ++j)
                        for (int i = -5; i <= 5; ++i) {
                            const int nx = x + i, ny = y + j;
                            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                            int& d = distance[static_cast<size_t>(ny * w + nx)];
                            d = std::min(d, std::max(std::abs(i), std::abs(j)));
                        }
                }
            int far = 0, pale = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint8_t* p = At(sheet, r.x1 + x, r.y1 + y);
                    const int d = distance[static_cast<size_t>(y * w + x)];
                    far += d >= 5 && p[3] > 12;
                    pale += d >= 2 && p[3] > 40 && std::max({p[0], p[1], p[2]}) > 40;
                }
            EXPECT_EQ(far, 0) << s.name << " frame " << frame << ": shadow spreads past the body";
            EXPECT_EQ(pale, 0) << s.name << " frame " << frame << ": shadow is not dark";
        }
    }
}

// The six condition bars rise from y 370, one pixel per point, on tracks 200 high, and in a
// fight they mostly stand below 75. The track under each bar stays dark enough for the white
// bar at 0.7 to stand out, and its ruler marks every 5 points up to 50, every 10 up to 100.
TEST(RenderedPictures, BarTracksAreDarkAndMarkedWhereTheBarsStand)
{
    const DecodedImage fight = Load("FIGHT.jpg");
    auto lightness = [&](int x, int y) {
        const uint8_t* p = At(fight, x, y);
        return (p[0] + p[1] + p[2]) / 3;
    };
    for (int barX : {519, 569, 619, 669, 719, 769}) {
        int brightest = 0;
        for (int y = 170; y <= 370; ++y)
            for (int x = barX; x <= barX + 13; ++x)
                brightest = std::max(brightest, lightness(x, y));
        EXPECT_LT(brightest, 100) << "track at " << barX;
        // A mark is a lit row of the ruler beside the track; JPEG may smear it by a row.
        auto marked = [&](int value) {
            for (int y = 370 - value - 1; y <= 370 - value + 1; ++y)
                if (lightness(barX + 19, y) > 100) return true;
            return false;
        };
        for (int value = 0; value <= 100; value += value < 50 ? 5 : 10)
            EXPECT_TRUE(marked(value)) << "track at " << barX << ", value " << value;
    }
}

// Counts the nearly opaque pixels of one glove colour and puts the lowest matching row, counted
// from the cell's top, in *lowest, or -1 if none matches. Red must be more than twice both other
// channels. Blue must be more than twice red but only 40 above green, so 40,100,180 counts as
// blue.
int GlovePixels(const DecodedImage& sheet, Rect r, bool red, int* lowest)
{
    int count = 0;
    *lowest = -1;
    for (int y = r.y1; y < r.y2; ++y) {
        for (int x = r.x1; x < r.x2; ++x) {
            const uint8_t* p = At(sheet, x, y);
            if (p[3] < 200) continue;
            const bool match = red ? (p[0] > 120 && p[0] > 2 * p[2] && p[0] > 2 * p[1])
                                   : (p[2] > 120 && p[2] > 2 * p[0] && p[2] > p[1] + 40);
            if (match) {
                // Rows are scanned from top to bottom, so the last value stored is the lowest row.
                ++count;
                *lowest = y - r.y1;
            }
        }
    }
    return count;
}

// The opponent wears red gloves and the player's boxer blue, cell by cell, and a punch's
// impact cell is the one where the glove reaches furthest toward the opponent (cell bottom).
TEST(RenderedPictures, FightersWearTheirColoursAndPunchesLandAtFullReach)
{
    // Cells 8, 32 and 39 are in neither list, so nothing is asserted about their gloves.
    const DecodedImage sheet = Load("BOXERS.png");
    std::vector<int> redCells, blueCells;
    for (int c = 0; c <= 7; ++c) redCells.push_back(c);
    for (int c = 9; c <= 17; ++c) blueCells.push_back(c);
    for (int c = 18; c <= 24; ++c) redCells.push_back(c);
    for (int c = 25; c <= 31; ++c) blueCells.push_back(c);
    for (int c = 33; c <= 38; ++c) redCells.push_back(c);
    for (int c = 40; c <= 45; ++c) blueCells.push_back(c);
    for (int c = 46; c <= 48; ++c) redCells.push_back(c);
    for (int c = 49; c <= 51; ++c) blueCells.push_back(c);
    int lowest;
    for (int c : redCells) {
        const Rect r = SheetCell(sheet, 125, 125, c);
        // More than 20 pixels of the own colour are needed, but a single pixel of the other colour
        // fails the cell. The colours of skin and shorts therefore have to stay outside both tests
        // in GlovePixels.
        EXPECT_GT(GlovePixels(sheet, r, true, &lowest), 20) << "cell " << c;
        EXPECT_EQ(GlovePixels(sheet, r, false, &lowest), 0) << "cell " << c;
    }
    for (int c : blueCells) {
        const Rect r = SheetCell(sheet, 125, 125, c);
        EXPECT_GT(GlovePixels(sheet, r, false, &lowest), 20) << "cell " << c;
        EXPECT_EQ(GlovePixels(sheet, r, true, &lowest), 0) << "cell " << c;
    }
    struct Punch {
        int first, last, impact;
        bool red;
    };
    for (const Punch& p : {Punch{18, 24, 23, true}, Punch{25, 31, 30, false}, Punch{33, 38, 37, true}, Punch{40, 45, 44, false}}) {
        // Only the reach is wanted here, so the pixel count is dropped.
        GlovePixels(sheet, SheetCell(sheet, 125, 125, p.impact), p.red, &lowest);
        const int reach = lowest;
        // Rows in a cell go from 0 to 124, so the glove must come into the bottom fifth or so.
        // This also rules out the -1 of a cell with no glove, which would make the comparison
        // below meaningless.
        EXPECT_GT(reach, 100) << "impact cell " << p.impact;
        for (int c = p.first; c <= p.last; ++c) {
            GlovePixels(sheet, SheetCell(sheet, 125, 125, c), p.red, &lowest);
            // Another cell of the punch may reach just as far, but not further.
            EXPECT_LE(lowest, reach) << "cell " << c << " reaches past impact cell " << p.impact;
        }
    }
}

// The referee's count "1".."10", "K.O." and "T.K.O." are ink on a clear ground.
TEST(RenderedPictures, CountNumbersAndSignsAreInk)
{
    const DecodedImage down = Load("DOWN.png");
    std::vector<Rect> signs;
    // The numbers fill columns downwards, three to a column, in boxes of 119 by 48. The tenth
    // stands alone at 381,818 in the fourth column, which leaves room below it for the two signs
    // added next.
    for (int n = 0; n < 10; ++n) signs.push_back({6 + 125 * (n / 3), 818 + 48 * (n % 3), 125 + 125 * (n / 3), 866 + 48 * (n % 3)});
    signs.push_back({381, 866, 500, 914});
    signs.push_back({385, 920, 492, 957});
    for (const Rect& r : signs) {
        ASSERT_TRUE(Inside(down, r));
        // Pixels with alpha from 1 to 220 count as neither, so smoothed edges do not matter. A
        // number's box has 5712 pixels, of which more than 1904 must be fully clear; a filled
        // background would fail.
        int ink = 0, clear = 0;
        for (int y = r.y1; y < r.y2; ++y)
            for (int x = r.x1; x < r.x2; ++x) {
                const uint8_t a = At(down, x, y)[3];
                ink += a > 220;
                clear += a == 0;
            }
        EXPECT_GT(ink, 60) << "sign at " << r.x1 << "," << r.y1;
        EXPECT_GT(clear, (r.x2 - r.x1) * (r.y2 - r.y1) / 3) << "sign at " << r.x1 << "," << r.y1;
    }
}

// Signed boxers get pairwise different portraits, so no two may look nearly the same.
TEST(RenderedPictures, PortraitsAreAllDifferent)
{
    std::vector<DecodedImage> faces;
    for (int n = 1; n <= 38; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "boxer%02d.jpg", n);
        faces.push_back(Load(name));
        // Must stop the test, because the comparison below indexes both faces by the size of the
        // first.
        ASSERT_EQ(faces.back().rgba.size(), 256u * 256u * 4u) << name;
    }
    for (size_t a = 0; a < faces.size(); ++a) {
        for (size_t b = a + 1; b < faces.size(); ++b) {
            // Averages the colour difference over the whole picture for each of the 703 pairs. A
            // change confined to a small area is thinned out: 60 levels over a tenth of the face
            // averages just 6 and is not enough.
            double sum = 0;
            for (size_t i = 0; i < faces[a].rgba.size(); i += 4)
                for (size_t c = 0; c < 3; ++c) sum += std::abs(faces[a].rgba[i + c] - faces[b].rgba[i + c]);
            EXPECT_GT(sum / (256.0 * 256.0 * 3.0), 6.0) << "portraits " << a + 1 << " and " << b + 1;
        }
    }
}

// Mean absolute channel difference of two equal regions, of the whole region or, with ring,
// of its outer ring of that width only.
double MeanDifference(const DecodedImage& a, Rect ra, const DecodedImage& b, int bx, int by, int ring = 0)
{
    double sum = 0;
    int count = 0;
    for (int y = ra.y1; y < ra.y2; ++y)
        for (int x = ra.x1; x < ra.x2; ++x) {
            const bool inRing = x < ra.x1 + ring || x >= ra.x2 - ring || y < ra.y1 + ring || y >= ra.y2 - ring;
            if (ring > 0 && !inRing) continue;
            const uint8_t* p = At(a, x, y);
            const uint8_t* q = At(b, bx + x - ra.x1, by + y - ra.y1);
            for (int c = 0; c < 3; ++c) sum += std::abs(p[c] - q[c]);
            count += 3;
        }
    return sum / count;
}

// From round 2 the game pastes the round's cell at (380, 340), where the card girl holds her
// card: the cell must be her card, hands and all, with only the number changed, so that no
// sticker edge shows round it; and before round 1 her own card already reads ROUND 1.
TEST(RenderedPictures, RoundCellsAreTheCardInHerHands)
{
    const DecodedImage corner = Load("STARLET.jpg");
    const Rect card{380, 340, 460, 399};
    EXPECT_LT(MeanDifference(corner, {811, 9, 891, 68}, corner, card.x1, card.y1), 4.0) << "cell of round 1";
    for (int round = 1; round <= 11; ++round) {
        const Rect cell{811, 9 + 59 * round, 891, 68 + 59 * round};
        EXPECT_LT(MeanDifference(corner, cell, corner, card.x1, card.y1, 3), 4.0) << "edge of the cell shown after round " << round;
        EXPECT_GT(MeanDifference(corner, cell, corner, card.x1, card.y1), 2.0) << "the cell shown after round " << round << " reads as ROUND 1";
    }
}

// A hurt spot must look hurt: the close-ups the game puts over the fresh one differ from it.
TEST(RenderedPictures, HurtCloseUpsDifferFromTheFreshOnes)
{
    const DecodedImage corner = Load("STARLET.jpg");
    for (int i = 0; i < 4; ++i) {
        const Rect fresh{42, 21 + 130 * i, 193, 118 + 130 * i};
        EXPECT_GT(MeanDifference(corner, fresh, corner, 0, 600 + 100 * i), 2.0) << "hurt close-up " << i;
        EXPECT_GT(MeanDifference(corner, fresh, corner, 156, 600 + 100 * i), 3.0) << "badly hurt close-up " << i;
    }
}

// The result screens write three lines of white text and the click prompt from y 500 down:
// the pictures keep that band dark and calm in all three.
TEST(RenderedPictures, ResultPicturesKeepTheTextBandDark)
{
    for (const char* name : {"VICTORY.jpg", "DRAW.jpg", "LOST.jpg"}) {
        const DecodedImage image = Load(name);
        double sum = 0;
        int brightest = 0;
        for (int y = 503; y < 595; ++y)
            for (int x = 60; x < 740; ++x) {
                const uint8_t* p = At(image, x, y);
                const int level = (p[0] + p[1] + p[2]) / 3;
                sum += level;
                brightest = std::max(brightest, level);
            }
        EXPECT_LT(sum / (92.0 * 680.0), 30.0) << name;
        EXPECT_LT(brightest, 90) << name;
    }
}

// The fight screen's crowd photos show different people: no two photos alike, and each full
// of colours rather than one brown.
TEST(RenderedPictures, CrowdPhotosAreVaried)
{
    const DecodedImage fight = Load("FIGHT.jpg");
    std::vector<Rect> photos;
    for (int f = 1; f <= 3; ++f) photos.push_back({250 + 125 * f, 625, 375 + 125 * f, 725});
    for (size_t a = 0; a < photos.size(); ++a) {
        for (size_t b = a + 1; b < photos.size(); ++b)
            EXPECT_GT(MeanDifference(fight, photos[a], fight, photos[b].x1, photos[b].y1), 12.0) << "photos " << a << " and " << b;
        // Hues: how many of twelve hue sectors hold a fair share of the coloured pixels.
        std::vector<int> hues(12, 0);
        int coloured = 0;
        for (int y = photos[a].y1; y < photos[a].y2; ++y)
            for (int x = photos[a].x1; x < photos[a].x2; ++x) {
                const uint8_t* p = At(fight, x, y);
                const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
                if (hi < 40 || hi - lo < 25) continue;
                const double h = std::atan2(std::sqrt(3.0) * (p[1] - p[2]), 2.0 * p[0] - p[1] - p[2]);
                ++hues[static_cast<size_t>(static_cast<int>((h + M_PI) / (2 * M_PI) * 12) % 12)];
                ++coloured;
            }
        int sectors = 0;
        for (int count : hues) sectors += count > coloured / 40;
        EXPECT_GE(sectors, 4) << "photo " << a;
    }
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The scene pictures are rendered on many threads: two runs must still write the same bytes.
TEST(RenderedPictures, GeneratorWritesTheSameBytesEveryRun)
{
    namespace fs = std::filesystem;
    const std::string generator = std::string(PUGNARA_DIST_DIR) + "/../assets/generators/gen_rendered";
    ASSERT_TRUE(fs::exists(generator)) << generator;
    std::vector<fs::path> runs;
    for (const char* folder : {"pugnara-rendered-a", "pugnara-rendered-b"}) {
        // Other checkouts on the machine run this test too: folders of this process's own.
        const fs::path out = fs::temp_directory_path() / (std::string(folder) + "-" + std::to_string(getpid()));
        fs::remove_all(out);
        const std::string command = "\"" + generator + "\" \"" + out.string() + "\" > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        runs.push_back(out);
    }
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(runs[0] / "gfx")) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(runs[1] / "gfx" / name)) << name << " differs between two runs";
        ++compared;
    }
    EXPECT_GT(compared, 10);
    for (const fs::path& run : runs) fs::remove_all(run);
}

}  // namespace
