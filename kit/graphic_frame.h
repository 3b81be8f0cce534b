// Kit-internal: the vertices of a frame's draws, as the picture code adds them.
#pragma once

#include <cstddef>
#include <cstdint>

#include <GL/gl.h>

// Three GL settings make the four blend modes: the overall alpha of a turned region rides
// in the vertex colour on the picture-alpha setting.
enum class Blend : uint8_t { Off, PictureAlpha, Additive };

struct Vertex {
    float x, y;
    float u, v;
    float red, green, blue, alpha;
};

// Room for count more vertices of this primitive, texture (0 for fills and lines) and blend,
// drawn in the current view after everything recorded before them.
Vertex* ReserveVertices(GLenum primitive, GLuint texture, Blend blend, size_t count);
