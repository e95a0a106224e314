/*
 * Appends the other's entries behind these; an empty palette replaces nothing.
 */
#include "engine/motion/Skin.h"

void Skin::Add(const Skin& other) {
  entries.insert(entries.end(), other.entries.begin(), other.entries.end());
  if (!other.palette.empty()) palette = other.palette;
}
