#pragma once
// Debug lines: coloured segments any code may queue during a frame; the render
// step draws them in one batch with FlushDebugLines. The buffer holds 8192
// vertices (4096 segments) per flush; further segments are dropped silently
// until the next flush. Queuing before InitDebugLines does nothing. Units are
// world units when flushed through a camera, else window pixels measured from
// the window's centre, y up. Angles are radians; colours are r, g, b, a.
namespace ZEK {

class Camera;
struct Vertex;

constexpr int kDebugLineVertexCapacity = 8192;

// Creates the line buffer and fetches ".\data\Shaders\Line.shader"; safe to call again.
void InitDebugLines();
// Deletes the line buffer and forgets the program (the graphics system's teardown).
void FreeDebugLines();

void DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a);
void DrawRect(float cx, float cy, float width, float height, float r, float g, float b, float a);
void DrawOrientedRect(float cx, float cy, float width, float height, float angle, float r, float g, float b, float a);
void DrawArc(float cx, float cy, float radius, float start, float end, float r, float g, float b, float a);

// Draws the queued segments through camera (or in window pixels when null) and empties the queue.
void FlushDebugLines(Camera* camera);

// Vertices queued since the last flush (always even), and the queued vertices themselves.
int DebugLineCount();
const Vertex* DebugLineVertices();

}  // namespace ZEK
