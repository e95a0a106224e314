#include "presentation/sample/PopupTypes.h"

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

void PopupType::Show() { Log::Info("Show:{}", ClassName()); }

void PopupType::Hide() { Log::Info("Hide:{}", ClassName()); }

void PopupType::SetData(const PopupDataBase& data) {
  const std::string& text = dynamic_cast<const PopupTypeData&>(data).title;
  Log::Info("title:{}", text);
  title->SetText(text);
}

void PopupType1::SetData(const PopupDataBase& data) {
  const std::string& text = dynamic_cast<const PopupType1Data&>(data).message;
  Log::Info("message:{}", text);
  message->SetText(text);
}

void PopupType2::SetData(const PopupDataBase& data) {
  const std::string& text = dynamic_cast<const PopupType2Data&>(data).name;
  GetNode().GetInChildren<Label>()->SetText(text);
  Log::Info("name:{}", text);
}
