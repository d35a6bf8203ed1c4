/*
 * Steps through the publisher's splash, policy, home and end-of-level screens. The delayed steps
 * come in pairs: Awake registers a function under a name and Start invokes that name, so the two
 * strings must match.
 */
#include "host/PublisherScreens.h"

#include <string>

// ---- Splansh2024

void Splansh2024::Awake() {
  RegisterInvoke("policyShow", [this] { policyShow(); });
}

void Splansh2024::Start() {
  Log::SetEnabled(false);
  if (isNoFirst) {
    gameObject()->SetActive(false);
    return;
  }
  isNoFirst = true;
  Log::Info("!isNoFirst");
  Invoke("policyShow", 3.0f);
}

void Splansh2024::policyShow() {
  Log::Info("policyShow");
  if (Transform* policy = transform()->Find("policy")) policy->gameObject()->SetActive(true);
}

// ---- TarnStart

void TarnStart::Awake() {
  RegisterInvoke("LoadPolicy", [this] { world().LoadScene("Policy"); });
}

void TarnStart::Start() {
  if (m_index == 0) Invoke("LoadPolicy", 2.0f);
}

void TarnStart::Agree() {
  Log::SetEnabled(false);
  world().LoadScene(2);
}

// ---- homeSrc

void homeSrc::开始游戏() { World::Current().LoadScene(std::to_string(Preferences::GetInt("Level") + 1)); }

// ---- UIEND

void UIEND::Start() {
  if (img && !sps.empty()) img->sprite = sps[static_cast<size_t>(Random::Range(0, static_cast<int>(sps.size())))];
  // The flag is static, so it alternates from one end screen to the next: the first shows child 1,
  // the second child 2, the third child 1 again.
  curShow = !curShow;
  const int shown = curShow ? 1 : 2;
  if (transform()->ChildCount() > shown) transform()->GetChild(shown)->gameObject()->SetActive(true);
}

void UIEND::RestartLevel() { world().LoadScene(world().ActiveSceneIndex()); }

void UIEND::NextLevel() {
  World& w = world();
  const int next = w.ActiveSceneIndex() + 1;
  if (next < w.SceneCount()) {
    w.LoadScene(next);
    return;
  }
  Preferences::SetInt("Level", 1);
  Preferences::Save();
  w.LoadScene(Random::Range(3, w.SceneCount() - 1));
}
