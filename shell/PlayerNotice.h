#pragma once
// The notice band: a message about the player's files (a save that failed, a damaged
// file kept aside), posted as TheEventManager::OnPlayerNotice by the data manager,
// shown at the top of every screen for a few seconds. It never blocks a tap or
// pauses the battle.
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"

class PlayerNotice : public SingletonComponent<PlayerNotice> {
 public:
  static constexpr float kSeconds = 8.0f;  // real time, so a paused battle does not keep it up
  static constexpr size_t kLines = 3;      // the latest notices shown together

  Image* imaBand = nullptr;
  Text* txtNotice = nullptr;
  std::vector<std::string> SHOWING;       // newest last
  std::vector<std::string> SHOWN_SO_FAR;  // every notice of the run (reports)

  void HandleNotice(const std::string& text);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  RoutineHandle hide_;
  Routine IeHide();
  void Refresh();
};

// The band's persistent object, above every popup (once per world).
SceneObject* CreatePlayerNotice(World& world);
