#include "presentation/sample/MyComponent.h"

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "presentation/sample/PopupManager2.h"
#include "presentation/sample/PopupTypes.h"

void MyComponent::OnClick() {
  const int roll = Random::Range(0, 10);
  Log::Info("{}", roll);
  if (roll < 3) {
    popupManager2->ShowPopup<PopupType>(PopupTypeData("Club news"));
  } else if (roll < 5) {
    popupManager2->ShowPopup<PopupType1>(PopupType1Data("Nap time starts at noon"));
  } else {
    popupManager2->ShowPopup<PopupType2>(PopupType2Data("Miso"));
  }
}

void MyComponent::Print() const {
  Log::Info(myData.myString);
  Log::Info("{}", myData.myInt);
  Log::Info("other data of :{}", otherData.myString);
  Log::Info("other data of :{}", otherData.myInt);
}
