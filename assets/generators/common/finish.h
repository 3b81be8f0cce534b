// The painted finish shared by the pictures of people: rendered and painted pictures go
// through the same brush, so the portraits, result and corner pictures look like one hand.
#pragma once

#include <cstdint>
#include <vector>

#include "common/image.h"
#include "common/render3d.h"

namespace finish {

// Flattens the picture into strokes of even colour that keep its edges (a Kuwahara filter
// over eight round sectors). A mask gives each pixel its stroke size, at most radius, 0 for
// left as it is; no mask, radius everywhere.
void Brush(Image& image, int radius, const std::vector<uint8_t>* mask = nullptr);

// Dark contours where the rendered surfaces part (a jump in depth or a sharp turn of the
// surface) and where one family of ink meets another (Material::ink, 0 for none), darkening
// the picture up to strength.
void Contours(Image& image, const render3d::Layers& layers, const render3d::Scene& scene, float strength);

// Which pixels of a rendered picture show a surface at all.
std::vector<uint8_t> Coverage(const Image& rendered);
// Stroke sizes for Brush over a rendered picture: radius where it shows a surface, 1 over
// the fine materials (faces), 0 elsewhere.
std::vector<uint8_t> StrokeSizes(const Image& rendered, const render3d::Layers& layers, const render3d::Scene& scene, int radius);

// Fine film grain, the same for the same seed.
void Grain(Image& image, float amount, uint32_t seed);

// Lifts the lights toward warm and sinks the darks toward cool, as a painter's palette does.
void Palette(Image& image, float warmth);

}  // namespace finish
