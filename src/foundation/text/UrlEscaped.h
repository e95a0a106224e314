#pragma once

#include <string>
#include <string_view>

/// A text as one piece of an address, from which it cannot reach into the rest. Dots are escaped too: two of them would
/// climb out of a path.
std::string UrlEscaped(std::string_view text);
