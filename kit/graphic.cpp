// Pictures as OpenGL 1.1 textures, region draws, fills and lines.
#include "kit/graphic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <GL/gl.h>

#include "kit/display_internal.h"
#include "kit/graphic_frame.h"
#include "kit/image_codec.h"

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

struct KGraphic::Texture {
    GLuint name = 0;
    unsigned generation = 0;
    int width = 0;
    int height = 0;
    int textureWidth = 0;
    int textureHeight = 0;
};

namespace {

// Fixed per picture when it is loaded, as the programs expect.
bool Smoothing = true;
bool PowerOfTwoOnly = false;

int NextPowerOfTwo(int value)
{
    int p = 1;
    while (p < value) {
        p *= 2;
    }
    return p;
}

bool Drawable(const KGraphic::Texture* t)
{
    return t && t->name && OpenDisplayState && t->generation == DisplayGeneration;
}

struct Colour {
    float red, green, blue, alpha;
};

void SetVertex(Vertex& v, float x, float y, float u, float tv, const Colour& c)
{
    v = Vertex{x, y, u, tv, c.red, c.green, c.blue, c.alpha};
}

// Corners in the order top left, top right, bottom right, bottom left of the region.
void AddRegion(const KGraphic::Texture& t, Blend blend, float x1, float y1, float x2, float y2,
               const float corners[8], bool flipX, bool flipY, float alpha)
{
    float u1 = x1 / static_cast<float>(t.textureWidth);
    float u2 = x2 / static_cast<float>(t.textureWidth);
    float v1 = y1 / static_cast<float>(t.textureHeight);
    float v2 = y2 / static_cast<float>(t.textureHeight);
    if (flipX) {
        std::swap(u1, u2);
    }
    if (flipY) {
        std::swap(v1, v2);
    }
    const Colour c{1, 1, 1, alpha};
    Vertex* v = ReserveVertices(GL_QUADS, t.name, blend, 4);
    SetVertex(v[0], corners[0], corners[1], u1, v1, c);
    SetVertex(v[1], corners[2], corners[3], u2, v1, c);
    SetVertex(v[2], corners[4], corners[5], u2, v2, c);
    SetVertex(v[3], corners[6], corners[7], u1, v2, c);
}

void AddUpright(const KGraphic::Texture& t, Blend blend, float x1, float y1, float x2, float y2,
                float destX, float destY, bool flipX, bool flipY)
{
    const float right = destX + (x2 - x1);
    const float bottom = destY + (y2 - y1);
    const float corners[8] = {destX, destY, right, destY, right, bottom, destX, bottom};
    AddRegion(t, blend, x1, y1, x2, y2, corners, flipX, flipY, 1);
}

// The frame's draws may name the texture, and GL may hand the name out again at once.
void DeleteTexture(KGraphic::Texture* t)
{
    if (Drawable(t)) {
        SubmitDrawing();
        glDeleteTextures(1, &t->name);
        ForgetDrawState();
        ForgetShownFrame();
    }
}

}  // namespace

KGraphic::KGraphic() : texture_(new Texture) {}

KGraphic::~KGraphic()
{
    // A texture of a display that has since closed went with its context.
    DeleteTexture(texture_);
    delete texture_;
}

bool KGraphic::LoadImageFile(const char* path, bool /*sizedFormat*/, bool keepAlpha)
{
    DeleteTexture(texture_);
    *texture_ = Texture();
    if (!OpenDisplayState || !path) {
        return false;
    }
    DecodedImage image;
    if (!DecodeImageFile(path, image)) {
        return false;
    }
    if (image.width > OpenDisplayState->maxTextureSize || image.height > OpenDisplayState->maxTextureSize) {
        return false;
    }
    if (!keepAlpha) {
        for (size_t i = 3; i < image.rgba.size(); i += 4) {
            image.rgba[i] = 255;
        }
    }
    Texture t;
    t.width = image.width;
    t.height = image.height;
    // OpenGL 1.1 drivers take power-of-two sizes only; the game's pictures are not.
    const bool anySize = OpenDisplayState->nonPowerOfTwo && !PowerOfTwoOnly;
    t.textureWidth = anySize ? image.width : NextPowerOfTwo(image.width);
    t.textureHeight = anySize ? image.height : NextPowerOfTwo(image.height);
    if (t.textureWidth > OpenDisplayState->maxTextureSize || t.textureHeight > OpenDisplayState->maxTextureSize) {
        return false;
    }
    std::vector<uint8_t> padded;
    const uint8_t* pixels = image.rgba.data();
    if (t.textureWidth != t.width || t.textureHeight != t.height) {
        // Transparent padding, so a region running past the picture shows nothing there.
        padded.assign(static_cast<size_t>(t.textureWidth) * static_cast<size_t>(t.textureHeight) * 4, 0);
        for (int y = 0; y < t.height; ++y) {
            std::memcpy(&padded[static_cast<size_t>(y) * static_cast<size_t>(t.textureWidth) * 4],
                        &image.rgba[static_cast<size_t>(y) * static_cast<size_t>(t.width) * 4],
                        static_cast<size_t>(t.width) * 4);
        }
        pixels = padded.data();
    }
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    // Never a mipmap filter: an incomplete texture draws white.
    const GLint filter = Smoothing ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Regions at a picture's edge must not wrap round to the far side when filtered.
    const GLint wrap = OpenDisplayState->clampToEdge ? GL_CLAMP_TO_EDGE : GL_CLAMP;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.textureWidth, t.textureHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    glBindTexture(GL_TEXTURE_2D, 0);
    ForgetDrawState();
    ForgetShownFrame();
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &t.name);
        return false;
    }
    t.generation = DisplayGeneration;
    *texture_ = t;
    return true;
}

float KGraphic::GetWidth() const
{
    return static_cast<float>(texture_->width);
}

float KGraphic::GetHeight() const
{
    return static_cast<float>(texture_->height);
}

void KGraphic::CopyRegion(float x1, float y1, float x2, float y2, float destX, float destY,
                          bool flipX, bool flipY)
{
    if (!Drawable(texture_) || x2 - x1 <= 0 || y2 - y1 <= 0) {
        return;
    }
    AddUpright(*texture_, Blend::Off, x1, y1, x2, y2, destX, destY, flipX, flipY);
}

void KGraphic::BlendRegion(float x1, float y1, float x2, float y2, float destX, float destY,
                           bool flipX, bool flipY)
{
    if (!Drawable(texture_) || x2 - x1 <= 0 || y2 - y1 <= 0) {
        return;
    }
    AddUpright(*texture_, Blend::PictureAlpha, x1, y1, x2, y2, destX, destY, flipX, flipY);
}

void KGraphic::BlendRegionTransformed(float x1, float y1, float x2, float y2, float destX, float destY,
                                      float angle, float zoom, float alpha, bool flipX, bool flipY)
{
    const float w = x2 - x1;
    const float h = y2 - y1;
    if (!Drawable(texture_) || w <= 0 || h <= 0 || zoom == 0 || !(alpha > 0)) {
        return;
    }
    // Turned on the CPU, so turned pictures batch with the rest. y runs down the screen,
    // so the fighters' counter-clockwise facing (0 faces down, 90 right) is a negative
    // angle to the formula. At angle 0 the products are exact: upright draws land where
    // CopyRegion would put them.
    const double radians = -static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    const float xx = cosine * zoom;
    const float xy = -sine * zoom;
    const float yx = sine * zoom;
    const float yy = cosine * zoom;
    const float centreX = destX + w / 2;
    const float centreY = destY + h / 2;
    const float localX[4] = {-w / 2, w / 2, w / 2, -w / 2};
    const float localY[4] = {-h / 2, -h / 2, h / 2, h / 2};
    float corners[8];
    for (int i = 0; i < 4; ++i) {
        corners[2 * i] = xx * localX[i] + xy * localY[i] + centreX;
        corners[2 * i + 1] = yx * localX[i] + yy * localY[i] + centreY;
    }
    AddRegion(*texture_, Blend::PictureAlpha, x1, y1, x2, y2, corners, flipX, flipY, std::min(alpha, 1.0f));
}

void FillRectangle(float x1, float y1, float x2, float y2, float red, float green, float blue, float alpha)
{
    if (!OpenDisplayState || !(alpha > 0)) {
        return;
    }
    // Fight bars come with their corners in either order.
    if (x2 < x1) {
        std::swap(x1, x2);
    }
    if (y2 < y1) {
        std::swap(y1, y2);
    }
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    // Below alpha 1 the fill lights the screen up: translucent white brightens.
    const bool opaque = alpha >= 1;
    const Colour c{red, green, blue, opaque ? 1 : alpha};
    // Quads on pixel corners: the right and bottom edges stay outside.
    Vertex* v = ReserveVertices(GL_QUADS, 0, opaque ? Blend::Off : Blend::Additive, 4);
    SetVertex(v[0], x1, y1, 0, 0, c);
    SetVertex(v[1], x2, y1, 0, 0, c);
    SetVertex(v[2], x2, y2, 0, 0, c);
    SetVertex(v[3], x1, y2, 0, 0, c);
}

void StrokeLine(float x1, float y1, float x2, float y2, float red, float green, float blue, float alpha)
{
    if (!OpenDisplayState || !(alpha > 0)) {
        return;
    }
    const Colour c{red, green, blue, std::min(alpha, 1.0f)};
    // Through the pixel centres, so a line on whole coordinates lights one pixel row.
    Vertex* v = ReserveVertices(GL_LINES, 0, Blend::PictureAlpha, 2);
    SetVertex(v[0], x1 + 0.5f, y1 + 0.5f, 0, 0, c);
    SetVertex(v[1], x2 + 0.5f, y2 + 0.5f, 0, 0, c);
}

void SetSmoothing(bool on)
{
    Smoothing = on;
}

void SetPowerOfTwoTexturesForTests(bool on)
{
    PowerOfTwoOnly = on;
}
