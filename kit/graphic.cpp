// Pictures as OpenGL 1.1 textures, region draws, fills and lines.
#include "kit/graphic.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <SDL.h>
#include <GL/gl.h>

#include "kit/display_internal.h"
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

enum class Blend { Off, PictureAlpha };

void DrawQuad(const KGraphic::Texture& t, float x1, float y1, float x2, float y2,
              float left, float top, float right, float bottom, bool flipX, bool flipY)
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
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, t.name);
    glBegin(GL_QUADS);
    glTexCoord2f(u1, v1);
    glVertex2f(left, top);
    glTexCoord2f(u2, v1);
    glVertex2f(right, top);
    glTexCoord2f(u2, v2);
    glVertex2f(right, bottom);
    glTexCoord2f(u1, v2);
    glVertex2f(left, bottom);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void SetBlend(Blend blend)
{
    if (blend == Blend::Off) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

KGraphic::KGraphic() : texture_(new Texture) {}

KGraphic::~KGraphic()
{
    // A texture of a display that has since closed went with its context.
    if (Drawable(texture_)) {
        glDeleteTextures(1, &texture_->name);
    }
    delete texture_;
}

bool KGraphic::LoadImageFile(const char* path, bool /*sizedFormat*/, bool keepAlpha)
{
    if (Drawable(texture_)) {
        glDeleteTextures(1, &texture_->name);
    }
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
    const float w = x2 - x1;
    const float h = y2 - y1;
    if (!Drawable(texture_) || w <= 0 || h <= 0) {
        return;
    }
    SetBlend(Blend::Off);
    glColor4f(1, 1, 1, 1);
    DrawQuad(*texture_, x1, y1, x2, y2, destX, destY, destX + w, destY + h, flipX, flipY);
}

void KGraphic::BlendRegion(float x1, float y1, float x2, float y2, float destX, float destY,
                           bool flipX, bool flipY)
{
    const float w = x2 - x1;
    const float h = y2 - y1;
    if (!Drawable(texture_) || w <= 0 || h <= 0) {
        return;
    }
    SetBlend(Blend::PictureAlpha);
    glColor4f(1, 1, 1, 1);
    DrawQuad(*texture_, x1, y1, x2, y2, destX, destY, destX + w, destY + h, flipX, flipY);
}

void KGraphic::BlendRegionTransformed(float x1, float y1, float x2, float y2, float destX, float destY,
                                      float angle, float zoom, float alpha, bool flipX, bool flipY)
{
    const float w = x2 - x1;
    const float h = y2 - y1;
    if (!Drawable(texture_) || w <= 0 || h <= 0 || zoom == 0 || !(alpha > 0)) {
        return;
    }
    SetBlend(Blend::PictureAlpha);
    glColor4f(1, 1, 1, std::min(alpha, 1.0f));
    glPushMatrix();
    glTranslatef(destX + w / 2, destY + h / 2, 0);
    // y runs down the screen, so a positive GL angle would turn clockwise as seen; the
    // fighters' facing needs counter-clockwise (0 faces down, 90 faces right).
    glRotatef(-angle, 0, 0, 1);
    glScalef(zoom, zoom, 1);
    DrawQuad(*texture_, x1, y1, x2, y2, -w / 2, -h / 2, w / 2, h / 2, flipX, flipY);
    glPopMatrix();
    glColor4f(1, 1, 1, 1);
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
    glDisable(GL_TEXTURE_2D);
    if (alpha >= 1) {
        glDisable(GL_BLEND);
        glColor4f(red, green, blue, 1);
    } else {
        // Below alpha 1 the fill lights the screen up: translucent white brightens.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glColor4f(red, green, blue, alpha);
    }
    // Quads on pixel corners: the right and bottom edges stay outside.
    glBegin(GL_QUADS);
    glVertex2f(x1, y1);
    glVertex2f(x2, y1);
    glVertex2f(x2, y2);
    glVertex2f(x1, y2);
    glEnd();
    glColor4f(1, 1, 1, 1);
}

void StrokeLine(float x1, float y1, float x2, float y2, float red, float green, float blue, float alpha)
{
    if (!OpenDisplayState || !(alpha > 0)) {
        return;
    }
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(red, green, blue, std::min(alpha, 1.0f));
    glLineWidth(1);
    // Through the pixel centres, so a line on whole coordinates lights one pixel row.
    glBegin(GL_LINES);
    glVertex2f(x1 + 0.5f, y1 + 0.5f);
    glVertex2f(x2 + 0.5f, y2 + 0.5f);
    glEnd();
    glColor4f(1, 1, 1, 1);
}

void SetSmoothing(bool on)
{
    Smoothing = on;
}

void SetPowerOfTwoTexturesForTests(bool on)
{
    PowerOfTwoOnly = on;
}
