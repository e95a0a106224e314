#pragma once

#include <string>

#include "presentation/sample/PopupBase.h"

class Label;

struct PopupTypeData : PopupDataBase {
  explicit PopupTypeData(std::string text) : title(std::move(text)) {}
  std::string title;
};

struct PopupType1Data : PopupDataBase {
  explicit PopupType1Data(std::string text) : message(std::move(text)) {}
  std::string message;
};

struct PopupType2Data : PopupDataBase {
  explicit PopupType2Data(std::string text) : name(std::move(text)) {}
  std::string name;
};

/// A notice with a title. Show and Hide only log.
class PopupType : public PopupBase {
 public:
  // Set by the template.
  Ref<Label> title;

  void Show() override;
  void Hide() override;
  void SetData(const PopupDataBase& data) override;
};

/// A notice with a message.
class PopupType1 : public PopupBase {
 public:
  // Set by the template.
  Ref<Label> message;

  void Show() override { SetActive(true); }
  void Hide() override { SetActive(false); }
  void SetData(const PopupDataBase& data) override;
};

/// A notice with a name, which goes on the first label on or under its node.
class PopupType2 : public PopupBase {
 public:
  void Show() override { SetActive(true); }
  void Hide() override { SetActive(false); }
  void SetData(const PopupDataBase& data) override;
};
