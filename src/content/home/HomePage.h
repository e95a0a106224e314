#pragma once

class Node;

namespace content {

/// Fills `page` with the garden: the title, the path of the levels ahead, the club's cat and the play button.
void BuildHomePage(Node& page);

}  // namespace content
