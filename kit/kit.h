// Everything the programs use of the kit.
#pragma once

#include "kit/display.h"
#include "kit/graphic.h"
#include "kit/input.h"
#include "kit/sound.h"
#include "kit/system.h"
