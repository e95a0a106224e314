#pragma once

#include <string>

#include "engine/scene/Routine.h"

class Label;

namespace ProjectTemplate {

/// Types a text out, on game time. What is still to come is there but unseen, so that no line breaks anew.
Routine Typewrite(Ref<Label> label, std::string message, float letterDelay, float startDelay);

}  // namespace ProjectTemplate
