#pragma once
// The full-screen black fade that covers a scene change; it is the `loading` popup.
#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class Loading : public SingletonComponent<Loading> {
 public:
  enum class FADE : int32_t { fade_in = 0, face_out = 1 };

  FADE eFace = FADE::fade_in;
  Image* imaLoading = nullptr;
  bool bAllowAnimation = false;
  float fSetTime = 1;  // alpha per second
  float fCountTime = 1;
  Color clCurrentColor = Color::Black();

  void Setup(FADE fade);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Apply();
};

template <>
struct EnumNames<Loading::FADE> {
  static constexpr std::string_view names[] = {"fade_in", "face_out"};
};
