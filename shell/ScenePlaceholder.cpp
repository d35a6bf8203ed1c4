/*
 * Builds a simple scene whose buttons load other scenes through the UI manager. The component on
 * the camera object does the rest at Start: it hands the main camera to the popup canvas and
 * starts the music if asked to.
 */
#include "shell/ScenePlaceholder.h"

#include "audio/MusicManager.h"
#include "core/UiKit.h"

void ScenePlaceholder::Start() {
  if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(Camera::main());
  if (bPlayMusic) MusicManager::Play();
}

SceneObject* BuildPlaceholderScene(World& world, const std::string& title,
                                   const std::vector<PlaceholderButton>& buttons, bool playMusic) {
  SceneObject* camObj = UiKit::AddMainCamera(world);
  camObj->AddComponent<ScenePlaceholder>()->bPlayMusic = playMusic;

  SceneObject* canvas = UiKit::AddSceneCanvas(world, "ui/title_bg", Color::Bytes(34, 44, 38));
  Transform* root = &canvas->transform;
  UiKit::AddText(root, "Title", title, {0, 330}, {1400, 160}, 96)->outlineWidth = UiKit::kTitleOutline;

  // One column of buttons under the title.
  float y = 90.0f;
  for (const PlaceholderButton& pb : buttons) {
    bool back = pb.target == TheUiManager::SCENE::Menu;
    Button* b = UiKit::AddButton(root, "bu" + std::string(EnumName(pb.target)), pb.label, {0, y},
                                 back ? UiKit::Tone::Gray : UiKit::Tone::Green, {480, 120});
    // The listener gets its own copy, because pb refers to the caller's vector, which may be gone
    // when the button is pressed.
    TheUiManager::SCENE target = pb.target;
    b->AddListener([target] {
      if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(target);
    });
    // Buttons are 120 high, so a step of 160 leaves 40 between them: 90, -70, -230.
    y -= 160;
  }
  return canvas;
}
