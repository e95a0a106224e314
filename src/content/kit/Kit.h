#pragma once

// The styled parts that every scene and screen is made of. Sizes are canvas units: a canvas is at least 1080 x 2340,
// and wider (up to 1755) or taller (up to 2520) on a screen of another shape.

#include "content/kit/Buttons.h"
#include "content/kit/Dialog.h"
#include "content/kit/Effects.h"
#include "content/kit/Layouts.h"
#include "content/kit/Parts.h"
#include "content/kit/Place.h"
#include "content/kit/Theme.h"
