#pragma once

#include <string>
#include <typeinfo>

namespace ZazeVaze {

/// The name of a class without its namespace.
std::string ShortTypeName(const std::type_info& type);

}  // namespace ZazeVaze
