// gfx\font.tga: every glyph drawn once, light with a dark edge, inside its rectangle of the
// game's table. One picture serves both programs: the launcher's texts use only glyphs
// whose rectangles the two tables share, and its own $ sits in a free place of line 6.
#include <algorithm>
#include <cmath>
#include <vector>

#include "interface/paint.h"
#include "interface/pictures.h"
#include "shared/glyph_tables.h"

namespace {

constexpr int Size = 128;
constexpr int Baseline = 9;  // below each glyph's top: row 0 stays blank for the descenders above

struct Box {
    int left, top, right, bottom;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Box BoxOf(const Glyph& g)
{
    return Box{g.left, g.top, g.right, g.bottom};
}

std::vector<Box> AllBoxes()
{
    std::vector<Box> boxes;
    for (const Glyph* g = GameGlyphTable; g->code != 0; ++g)
        boxes.push_back(BoxOf(*g));
    return boxes;
}

const Glyph* LauncherDollar()
{
    for (const Glyph* g = LauncherGlyphTable; g->code != 0; ++g)
        if (g->code == '$')
            return g;
    return nullptr;
}

// Coverage of one character drawn at (originX, baselineY) in a 48 x 32 scratch picture.
std::vector<double> RenderCharacter(char c, double size, double xScale, int& inkLeft, int& inkRight)
{
    constexpr int W = 48, H = 32;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, W, H);
    cairo_t* cr = cairo_create(s);
    cairo_set_font_face(cr, FontFace(Face::Sans));
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, size * xScale, size);
    cairo_set_font_matrix(cr, &m);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    const char text[2] = {c, 0};
    cairo_move_to(cr, 12, 20);
    cairo_show_text(cr, text);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<double> coverage(static_cast<size_t>(W * H));
    inkLeft = W;
    inkRight = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double v = data[y * stride + x] / 255.0;
            coverage[static_cast<size_t>(y * W + x)] = v;
            if (v > 0.12) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
    cairo_surface_destroy(s);
    return coverage;
}

struct Sheet {
    std::vector<double> ink = std::vector<double>(Size * Size, 0.0);
    std::vector<uint8_t> allowed = std::vector<uint8_t>(Size * Size, 0);
    double& At(int x, int y) { return ink[static_cast<size_t>(y * Size + x)]; }
};

// A pixel belongs to a glyph when no other rectangle claims it below that rectangle's top row
// (the letter lines keep that row blank for the descenders above); so f and g leave their shared column empty, and Q's tail may use line 3's top row.
void AllowOwnPixels(Sheet& sheet, const Box& own, const std::vector<Box>& boxes)
{
    for (int y = own.top; y <= own.bottom; ++y)
        for (int x = own.left; x <= own.right; ++x) {
            if (y == own.top && y % 12 == 0 && y > 0 && y <= 48)
                continue;
            bool free = true;
            for (const Box& other : boxes) {
                if (other.left == own.left && other.top == own.top && other.right == own.right && other.bottom == own.bottom)
                    continue;
                if (other.Contains(x, y) && y != other.top)
                    free = false;
            }
            if (free)
                sheet.allowed[static_cast<size_t>(y * Size + x)] = 1;
        }
}

void PlaceCharacter(Sheet& sheet, char c, const Box& box, double size)
{
    const int interior = box.right - box.left + 1 - 2;  // one edge column each side
    double xScale = 1.0;
    int inkLeft = 0, inkRight = 0;
    std::vector<double> coverage = RenderCharacter(c, size, xScale, inkLeft, inkRight);
    if (inkRight < inkLeft)
        return;
    for (int tries = 0; tries < 4 && inkRight - inkLeft + 1 > interior; ++tries) {
        xScale *= static_cast<double>(interior) / (inkRight - inkLeft + 1) * 0.98;
        coverage = RenderCharacter(c, size, xScale, inkLeft, inkRight);
    }
    const int inkWidth = inkRight - inkLeft + 1;
    const int dx = box.left + 1 + (interior - inkWidth + 1) / 2 - inkLeft;
    const int dy = box.top + Baseline - 20;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            const int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= Size || ty >= Size)
                continue;
            const double v = coverage[static_cast<size_t>(y * 48 + x)];
            if (v > 0 && box.Contains(tx, ty))
                sheet.At(tx, ty) = std::max(sheet.At(tx, ty), v);
        }
}

// Glyphs drawn by hand, pixel by pixel from the rectangle's top left: at this size the face
// makes f a t, and 1, l and I the same bar. '#' is full ink, a digit partial ink in tenths.
struct DrawnGlyph {
    char code;
    const char* rows[11];
};

const DrawnGlyph DrawnGlyphs[] = {
    // The hook over the top reaches right; the stem stands a row above the t's.
    {'f', {"......", "..###5", ".##...", "#####.", ".##...", ".##...", ".##...", ".##...", ".##..."}},
    // Short stem, the foot turned right.
    {'t', {"......", "......", ".##...", "#####.", ".##...", ".##...", ".##...", ".##...", "..###."}},
    // A flag and a foot.
    {'1', {".....", "..##.", ".###.", "5.##.", "..##.", "..##.", "..##.", "..##.", ".####"}},
    // A tail, so it is neither the 1 nor the I.
    {'l', {"....", ".##.", ".##.", ".##.", ".##.", ".##.", ".##.", ".##5", "..##"}},
    // Serifs, so a capital I never reads as an l.
    {'I', {"....", "####", ".##.", ".##.", ".##.", ".##.", ".##.", ".##.", "####"}},
};

const DrawnGlyph* DrawnGlyphOf(char c)
{
    for (const DrawnGlyph& g : DrawnGlyphs)
        if (g.code == c)
            return &g;
    return nullptr;
}

void PlaceDrawn(Sheet& sheet, const DrawnGlyph& drawn, const Box& box)
{
    for (int row = 0; row < 11 && drawn.rows[row]; ++row)
        for (int col = 0; drawn.rows[row][col] != 0; ++col) {
            const char p = drawn.rows[row][col];
            const double v = p == '#' ? 1.0 : (p >= '1' && p <= '9' ? (p - '0') / 10.0 : 0.0);
            const int x = box.left + col, y = box.top + row;
            if (v > 0 && box.Contains(x, y))
                sheet.At(x, y) = v;
        }
}

void Tick(Sheet& sheet, int x, int top)
{
    for (int y = top + 2; y <= top + 5; ++y)
        sheet.At(x, y) = y == top + 5 ? 0.6 : 1.0;
}

}  // namespace

bool MakeFont(const std::string& dist)
{
    const std::vector<Box> boxes = AllBoxes();
    Sheet sheet;
    for (const Glyph* g = GameGlyphTable; g->code != 0; ++g) {
        const char c = static_cast<char>(g->code);
        if (c == ' ' || c == '\'' || c == '"')
            continue;
        AllowOwnPixels(sheet, BoxOf(*g), boxes);
        if (const DrawnGlyph* drawn = DrawnGlyphOf(c))
            PlaceDrawn(sheet, *drawn, BoxOf(*g));
        else
            PlaceCharacter(sheet, c, BoxOf(*g), 11.0);
    }
    // The double quote is two apostrophes: its left four columns are the apostrophe alone.
    for (const Glyph* g = GameGlyphTable; g->code != 0; ++g)
        if (g->code == '"') {
            for (int y = g->top + 1; y <= g->bottom; ++y)
                for (int x = g->left; x <= g->right; ++x)
                    if (x != g->left + 3)
                        sheet.allowed[static_cast<size_t>(y * Size + x)] = 1;
            Tick(sheet, g->left + 1, g->top);
            Tick(sheet, g->left + 5, g->top);
        }
    if (const Glyph* dollar = LauncherDollar()) {
        const Box box = BoxOf(*dollar);
        for (int y = box.top + 1; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                sheet.allowed[static_cast<size_t>(y * Size + x)] = 1;
        PlaceCharacter(sheet, '$', box, 11.0);
    }

    Canvas canvas(Size, Size);
    const Rgb top = Hex(0xffffff), bottom = Hex(0xf3dfa8), edge = Hex(0x140c06);
    for (int y = 0; y < Size; ++y) {
        uint32_t* row = canvas.Row(y);
        for (int x = 0; x < Size; ++x) {
            if (!sheet.allowed[static_cast<size_t>(y * Size + x)])
                continue;
            const double fill = std::min(1.0, sheet.At(x, y) * 1.25);
            double around = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i) {
                    const int nx = x + i, ny = y + j;
                    if (nx >= 0 && ny >= 0 && nx < Size && ny < Size)
                        around = std::max(around, sheet.At(nx, ny));
                }
            const double alpha = std::max(fill, std::min(1.0, around * 1.6) * 0.92);
            if (alpha <= 0.01)
                continue;
            // The glyph's own row in its line sets the shade, so every line looks alike.
            const double t = std::clamp(((y % 12) - 2) / 8.0, 0.0, 1.0);
            const Rgb light = Mix(top, bottom, t);
            const Rgb colour = Mix(edge, light, fill / alpha);
            const auto a = static_cast<uint32_t>(std::lround(alpha * 255));
            auto channel = [&](double v) { return static_cast<uint32_t>(std::lround(v * a)); };
            row[x] = (a << 24) | (channel(colour.r) << 16) | (channel(colour.g) << 8) | channel(colour.b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface);
    return Save(canvas, dist, "gfx/font.tga");
}
