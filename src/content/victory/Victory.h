/*
 * Declares the one function that registers the victory content in a given catalogue.
 */
#pragma once

#include "engine/scene/Catalog.h"

namespace content {

void RegisterVictory(Catalog& catalog);

}  // namespace content
