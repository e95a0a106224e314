#pragma once

#include <vector>

#include "Reading.h"

namespace bench {

/// Prints each measure against its target, and tells whether all hold. Of a place's readings the median counts, and of
/// a measure's places the worst; with `everyPlace`, the others are listed too.
bool PrintTable(const std::vector<Reading>& readings, bool everyPlace);

}  // namespace bench
