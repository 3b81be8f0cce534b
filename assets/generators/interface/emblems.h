// Drawn emblems shared by several pictures: top-menu icons and the finance pictures.
#pragma once

#include "interface/paint.h"

enum class Emblem { Gloves, Boxer, Money, Trophy, Search, Menu, Ring, Lightning, Calendar };
// Centred on (cx, cy), about size pixels across.
void DrawEmblem(cairo_t* cr, Emblem emblem, double cx, double cy, double size, bool lit);
