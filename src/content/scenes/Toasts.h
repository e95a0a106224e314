#pragma once

class Node;

namespace content {

void AddToasts(Node& parent);

/// One toast: a pill that rises, stays and fades within its second.
void BuildToast(Node& root);

}  // namespace content
