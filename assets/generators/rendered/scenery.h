// Rendered pieces shared by the scene pictures: icons, crowds, lit props.
#pragma once

#include "common/image.h"
#include "common/stands.h"

// A boxing glove, three-quarter view, transparent around it.
Image RenderGloveIcon(bool red, int size);
// A boxing boot in profile, transparent around it.
Image RenderBootIcon(int size);
// Spectators in the stands under the arena lamps; seed picks the crowd, light 0..1.
Image RenderCrowd(int seed, int width, int height, float light);

