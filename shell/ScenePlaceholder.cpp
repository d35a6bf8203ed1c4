#include "shell/ScenePlaceholder.h"

#include <algorithm>

#include "audio/MusicManager.h"
#include "audio/TheSoundManager.h"
#include "progress/TheDataManager.h"
#include "shell/UiKit.h"

void ScenePlaceholder::Start() {
  if (TheUiManager::Instance) TheUiManager::Instance->SetCameraForPopupCanvas(Camera::main());
  if (bPlayMusic) MusicManager::Play();
}

int NextLevelIndex() {
  TheDataManager* data = TheDataManager::Instance;
  if (!data) return 0;
  const int won = static_cast<int>(data->THE_DATA_PLAYER().LIST_STAR.size());
  return std::max(0, std::min(won, data->TOTAL_LEVEL_IN_GAME - 1));
}

void PlayLevel(int levelIndex) {
  TheUiManager* ui = TheUiManager::Instance;
  if (!ui || ui->bLoadingScene) return;
  if (TheDataManager* data = TheDataManager::Instance) {
    data->THE_DATA_PLAYER().iCurrentLevel = levelIndex;
    data->SaveDataPlayer();
  }
  TheSoundManager::PlaySound(TheSoundManager::SOUND::ui_click_next);
  ui->LoadScene(TheUiManager::SCENE::Gameplay);
}

namespace {
int LastPlayedIndex() {
  return TheDataManager::Instance ? std::max(0, TheDataManager::Instance->THE_DATA_PLAYER().iCurrentLevel) : 0;
}

// Until the level map exists: the next unwon level, and the level last played.
void AddLevelButtons(Transform* root, Vector2 at) {
  const int next = NextLevelIndex(), last = LastPlayedIndex();
  Button* play = UiKit::AddButton(root, "buNextLevel", "下一关: 关卡 " + std::to_string(next + 1), at,
                                  UiKit::Tone::Green, {560, 140});
  play->AddListener([] { PlayLevel(NextLevelIndex()); });
  Button* replay = UiKit::AddButton(root, "buReplayLevel", "重玩: 关卡 " + std::to_string(last + 1),
                                    {at.x, at.y - 180}, UiKit::Tone::Blue, {560, 120});
  replay->AddListener([] { PlayLevel(LastPlayedIndex()); });
}
}  // namespace

SceneObject* BuildPlaceholderScene(World& world, const std::string& title,
                                   const std::vector<PlaceholderButton>& buttons, bool playMusic) {
  SceneObject* camObj = world.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  camObj->AddComponent<Camera>()->orthographicSize = 5.4f;
  camObj->AddComponent<ScenePlaceholder>()->bPlayMusic = playMusic;

  SceneObject* canvas = UiKit::AddCanvas(world, "Canvas", 0);
  Transform* root = &canvas->transform;
  Image* bg = UiKit::AddImage(root, "Background", "ui/title_bg", {0, 0}, UiKit::kScreenSize, Color::Bytes(34, 44, 38));
  bg->raycastTarget = false;
  UiKit::AddText(root, "Title", title, {0, 330}, {1400, 160}, 96)->outlineWidth = UiKit::kTitleOutline;

  // The scene being built is already the active one.
  const bool levelMap = world.ActiveSceneName() == EnumName(TheUiManager::SCENE::LevelSelection);
  if (levelMap) AddLevelButtons(root, {330, 120});

  // One column of buttons under the title (left of the level buttons on the map).
  const float x = levelMap ? -330.0f : 0.0f;
  float y = levelMap ? 120.0f : 90.0f;
  for (const PlaceholderButton& pb : buttons) {
    bool back = pb.target == TheUiManager::SCENE::Menu;
    Button* b = UiKit::AddButton(root, "bu" + std::string(EnumName(pb.target)), pb.label, {x, y},
                                 back ? UiKit::Tone::Gray : UiKit::Tone::Green, {480, 120});
    TheUiManager::SCENE target = pb.target;
    b->AddListener([target] {
      if (TheUiManager::Instance) TheUiManager::Instance->LoadScene(target);
    });
    y -= 160;
  }
  return canvas;
}
