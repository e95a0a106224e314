#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/editor/Markers.h"
#include "services/store/IAPItemName.h"

class Button;
class Label;

/// A product's buy button, which shows the store's price once the store is ready.
class BuyIAP : public Component {
 public:
  // Set by the template.
  /// One of ItemTypes.
  std::string itemType;
  /// All optional. A screen tracker on the button's node names the purchase's placement.
  Ref<Button> button;
  Ref<Label> priceText, priceTextmesh, txtReward;

  static TovixUlts::Ults::SelectableString ItemTypes() { return {.optionTypes = {Enumerators<IAPItemName>()}}; }

  virtual bool NeedGotIAPInited() const { return true; }
  virtual void ClickBuy();

 protected:
  void OnShown() override;
  void OnFirstFrame() override;
  virtual void LoadIAPReward() {}
  virtual Routine LoadPriceRoutine();
  virtual std::string GetPrice() const;
  virtual void OnLoadedPrice(const std::string& price) { SetTextPrice(price); }
  virtual void SetTextPrice(const std::string& price);

 private:
  bool _awaitsPrice = false;
  RoutineHandle _priceRoutine;
};
