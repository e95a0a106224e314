/*
 * Hands a tab's dividers over to the tab's parent, and places them on request.
 */
#include "screens/pager/HomeButton.h"

#include "engine/scene/Node.h"

namespace SnapScroll {

void HomeButton::OnCreate() {
  // There they draw behind every tab.
  for (const Ref<Node>& line : _listLine) {
    line->SetParent(*GetNode().Parent());
    line->SetAsFirstSibling();
  }
}

void HomeButton::UpdateLine() {
  // The dividers are no longer children of the tab and do not follow it, so this must run after
  // the tab moves. Each needs its own point: a shorter _listPos makes at() throw.
  for (std::size_t i = 0; i < _listLine.size(); ++i) _listLine[i]->SetPosition(_listPos.at(i)->Position());
}

}  // namespace SnapScroll
