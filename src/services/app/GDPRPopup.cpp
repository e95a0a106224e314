/*
 * Handles the consent answer and the popup's links.
 */
#include "services/app/GDPRPopup.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/System.h"
#include "player/GameData.h"

namespace ZazeVaze {

using ZazeVazeSample::GameData;

void GDPRPopup::ButtonGDPR(bool isAccept) {
  // A refusal also counts as shown. Both values are set before Home loads, so the next scene can
  // already read them.
  GameData::Instance()->SetGDPRShowed(true);
  GameData::Instance()->SetGDPR(isAccept);
  SetActive(false);
  Scenes::Load("Home");
}

void GDPRPopup::OpenLink(const std::string& link) const { Engine::Host().system.OpenUrl(link); }

}  // namespace ZazeVaze
