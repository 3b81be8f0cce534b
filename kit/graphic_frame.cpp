// The frame's record: clears and batches of draws, kept until the present, sent to GL in
// order, and compared with the frame on screen so that an unchanged picture costs nothing.
#include "kit/graphic_frame.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "kit/display_internal.h"

namespace {

bool operator==(const ViewTransform& a, const ViewTransform& b)
{
    return a.x == b.x && a.y == b.y && a.angle == b.angle && a.zoom == b.zoom;
}

// Software GL pays dearly for every draw call and state change, so consecutive primitives
// that share view, texture, blend mode and kind make one command and one call.
struct Command {
    bool clear = false;
    float colour[4] = {};  // of a clear
    GLenum primitive = GL_QUADS;
    GLuint texture = 0;
    Blend blend = Blend::Off;
    ViewTransform view;
    size_t first = 0;  // vertices of a draw
    size_t count = 0;
};

bool operator==(const Command& a, const Command& b)
{
    return a.clear == b.clear && std::equal(a.colour, a.colour + 4, b.colour) && a.primitive == b.primitive &&
           a.texture == b.texture && a.blend == b.blend && a.view == b.view && a.first == b.first &&
           a.count == b.count;
}

struct FrameRecord {
    std::vector<Command> commands;
    std::vector<Vertex> vertices;
};

bool SameFrame(const FrameRecord& a, const FrameRecord& b)
{
    // Bit for bit: the same vertices in the same GL state draw the same pixels.
    return a.commands == b.commands && a.vertices.size() == b.vertices.size() &&
           (a.vertices.empty() ||
            std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0);
}

FrameRecord Drawing;          // the frame being drawn
FrameRecord OnScreen;         // the last frame swapped
bool OnScreenKnown = false;   // OnScreen is what the window shows
bool DrawingComparable = true;  // nothing behind the record's back since the frame began
size_t Submitted = 0;         // commands of Drawing already sent to GL
ViewTransform View;

// A bound on the memory of a frame of very many draws; past it the frame is sent as it goes.
constexpr size_t MostRecordedVertices = 131072;

// What the context is known to be set to, so that unchanged state is not set again.
struct GlState {
    bool known = false;
    bool texturing = false;
    GLuint texture = 0;
    bool blending = false;
    Blend blendFunction = Blend::Off;
    ViewTransform view;
};
GlState Current;

void ApplyView(const DisplayState& d, const ViewTransform& view)
{
    const Viewport& v = d.viewport;
    // GL counts the viewport from the bottom of the drawable.
    glViewport(v.x, d.drawableHeight - v.y - v.height, v.width, v.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, d.logicalWidth, d.logicalHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (view.x != 0 || view.y != 0 || view.angle != 0 || view.zoom != 1) {
        const float cx = static_cast<float>(d.logicalWidth) / 2;
        const float cy = static_cast<float>(d.logicalHeight) / 2;
        glTranslatef(view.x + cx, view.y + cy, 0);
        glRotatef(-view.angle, 0, 0, 1);
        glScalef(view.zoom, view.zoom, 1);
        glTranslatef(-cx, -cy, 0);
    }
}

void ApplyState(const Command& c)
{
    const bool fresh = !Current.known;
    if (fresh) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glDisable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisable(GL_BLEND);
        Current = GlState();
        Current.known = true;
    }
    if (fresh || !(Current.view == c.view)) {
        ApplyView(*OpenDisplayState, c.view);
        Current.view = c.view;
    }
    if (c.texture) {
        if (!Current.texturing) {
            glEnable(GL_TEXTURE_2D);
            Current.texturing = true;
        }
        if (Current.texture != c.texture) {
            glBindTexture(GL_TEXTURE_2D, c.texture);
            Current.texture = c.texture;
        }
    } else if (Current.texturing) {
        glDisable(GL_TEXTURE_2D);
        Current.texturing = false;
    }
    if (c.blend == Blend::Off) {
        if (Current.blending) {
            glDisable(GL_BLEND);
            Current.blending = false;
        }
        return;
    }
    if (!Current.blending) {
        glEnable(GL_BLEND);
        Current.blending = true;
    }
    if (Current.blendFunction != c.blend) {
        glBlendFunc(GL_SRC_ALPHA, c.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        Current.blendFunction = c.blend;
    }
}

void Send(const Command& c)
{
    if (c.clear) {
        glClearColor(c.colour[0], c.colour[1], c.colour[2], c.colour[3]);
        glClear(GL_COLOR_BUFFER_BIT);  // ignores the viewport: the bars are cleared too
        return;
    }
    ApplyState(c);
    // Client arrays are read during the call only.
    const Vertex* first = &Drawing.vertices[c.first];
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first->u);
    glColorPointer(4, GL_FLOAT, sizeof(Vertex), &first->red);
    glDrawArrays(c.primitive, 0, static_cast<GLsizei>(c.count));
}

void ClearRecord(FrameRecord& record)
{
    // Capacity stays: the next frame is about as big.
    record.commands.clear();
    record.vertices.clear();
}

}  // namespace

Vertex* ReserveVertices(GLenum primitive, GLuint texture, Blend blend, size_t count)
{
    if (Drawing.vertices.size() + count > MostRecordedVertices) {
        SubmitDrawing();
        ClearRecord(Drawing);
        Submitted = 0;
        DrawingComparable = false;
    }
    const bool joins = Drawing.commands.size() > Submitted && !Drawing.commands.back().clear &&
                       Drawing.commands.back().primitive == primitive && Drawing.commands.back().texture == texture &&
                       Drawing.commands.back().blend == blend && Drawing.commands.back().view == View;
    const size_t first = Drawing.vertices.size();
    if (!joins) {
        Command c;
        c.primitive = primitive;
        c.texture = texture;
        c.blend = blend;
        c.view = View;
        c.first = first;
        Drawing.commands.push_back(c);
    }
    Drawing.commands.back().count += count;
    Drawing.vertices.resize(first + count);
    return &Drawing.vertices[first];
}

void RecordView(const ViewTransform& view)
{
    View = view;
}

void RecordClear(const float colour[4])
{
    Command c;
    c.clear = true;
    std::copy(colour, colour + 4, c.colour);
    Drawing.commands.push_back(c);
}

void SubmitDrawing()
{
    if (!OpenDisplayState) {
        return;
    }
    for (; Submitted < Drawing.commands.size(); ++Submitted) {
        Send(Drawing.commands[Submitted]);
    }
}

bool FrameMustBeShown()
{
    const bool unchanged = OnScreenKnown && DrawingComparable && Submitted == 0 && !Drawing.commands.empty() &&
                           Drawing.commands.front().clear && SameFrame(Drawing, OnScreen);
    return !unchanged;
}

void EndFrame(bool swapped)
{
    if (swapped) {
        std::swap(Drawing, OnScreen);
        OnScreenKnown = DrawingComparable;
    }
    ClearRecord(Drawing);
    Submitted = 0;
    DrawingComparable = true;
}

void ForgetShownFrame()
{
    OnScreenKnown = false;
    DrawingComparable = false;
}

void DropRecordedFrames()
{
    ClearRecord(Drawing);
    ClearRecord(OnScreen);
    OnScreenKnown = false;
    DrawingComparable = true;
    Submitted = 0;
    View = ViewTransform();
    ForgetDrawState();
}

void ForgetDrawState()
{
    Current.known = false;
}
