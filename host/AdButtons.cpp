/*
 * Ties buttons to rewarded videos. A click stores a grant in the shared ADSS object and asks for a
 * video; when the host answers, the grant writes the unlock preference and then updates the
 * component if it still exists. ADSS holds one grant at a time, so a later request replaces an
 * earlier one.
 */
#include "host/AdButtons.h"

#include <algorithm>

#include "host/ADSS.h"

namespace {
bool Unlocked(const std::string& key) { return Preferences::GetInt(key) != 0; }

void Unlock(const std::string& key) {
  Preferences::SetInt(key, 1);
  Preferences::Save();
}

Image* FaceOf(Button* b) {
  if (!b) return nullptr;
  return b->targetGraphic ? b->targetGraphic : b->gameObject()->GetComponent<Image>();
}

void Tint(Button* b, bool unlocked) {
  if (Image* face = FaceOf(b)) face->color = unlocked ? Color::White() : Color::Gray();
}

// A grant can arrive after its button's scene is gone: look the component up again.
template <class T>
T* StillAlive(uint64_t id) {
  // Matching by id avoids touching a pointer that may be dead; the cast gives null if the id
  // belongs to another type.
  T* found = nullptr;
  World::Current().ForEachObject([&](SceneObject* o) {
    if (found || o->IsDestroyed()) return;
    for (const auto& c : o->components())
      if (c->Id() == id && !c->IsDestroyed()) found = dynamic_cast<T*>(c.get());
  });
  return found;
}
}  // namespace

// ---- ShowAD

void ShowAD::OnEnable() {
  if (isEnableShow) ShowCustomAd();
}
void ShowAD::ShowYS() { ADSS::Ins()->ShowCustomAd(); }
void ShowAD::ShowCustomAd() { ADSS::Ins()->ShowCustomAd(); }
void ShowAD::Show_JL() {
  ADSS* adss = ADSS::Ins();
  // An empty grant replaces any earlier one, so this video cannot pay out the last button's reward
  // again.
  adss->rewardCallback = [] {};
  adss->ShowRewardVideoAd();
}
void ShowAD::首页() { world().LoadScene("Home"); }
void ShowAD::CleanPackageData() { ADSS::Ins()->CleanPackageData(); }
void ShowAD::StartGame() { ADSS::Ins()->StartGame(); }

// ---- showYSAd

void showYSAd::Start() {
  objs.clear();
  gameObject()->GetComponentsInChildren(objs, true);
  for (Button* b : objs) b->AddListener([this] { OnClick(); });
}

// ---- VideoBtn

std::string VideoBtn::Key() const {
  const Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->name : gameObject()->name;
}

bool VideoBtn::CheckUnlocked() {
  // Exactly 1 is required here, the value Unlock writes.
  if (Preferences::GetInt(Key()) != 1) return false;
  gameObject()->SetActive(false);
  return true;
}

void VideoBtn::Start() {
  if (CheckUnlocked()) return;
  Button* b = GetComponent<Button>();
  if (!b) return;
  b->AddListener([this] {
    ADSS* adss = ADSS::Ins();
    // The key is copied now because the button and its parent may be gone when the answer comes.
    adss->rewardCallback = [key = Key(), id = Id()] {
      Unlock(key);
      if (VideoBtn* self = StillAlive<VideoBtn>(id)) self->CheckUnlocked();
    };
    adss->ShowRewardVideoAd();
  });
}

// ---- ShowJlVideo

const std::vector<std::pair<std::string, std::string>>& ShowJlVideo::SceneTable() {
  // The publisher's mini-game levels are scenes named by their number.
  static const std::vector<std::pair<std::string, std::string>> table = {
      {"Level1", "1"}, {"Level2", "2"}, {"Level3", "3"}, {"Level4", "4"}, {"Level5", "5"}, {"Level6", "6"},
  };
  return table;
}

void ShowJlVideo::Awake() {
  // Tint copes with a null button but the name lookup does not, hence the test on b.
  for (Button* b : objs) Tint(b, b && Unlocked(b->gameObject()->name));
}

void ShowJlVideo::Start() {
  objs.clear();
  gameObject()->GetComponentsInChildren(objs, true);
  // Paint indexes marks_ by button, so it must have the length of objs before the first call.
  marks_.assign(objs.size(), nullptr);
  // These free unlocks are saved like earned ones, so lowering unClockNum later does not lock them
  // again.
  for (size_t i = 0; i < objs.size() && static_cast<int>(i) < unClockNum; ++i) Unlock(objs[i]->gameObject()->name);
  for (size_t i = 0; i < objs.size(); ++i) {
    Paint(i);
    objs[i]->AddListener([this] { OnClick(); });
  }
}

// The mark is created the first time a button is painted locked, then only shown or hidden, so
// repainting never stacks a second one.
void ShowJlVideo::Paint(size_t i) {
  Button* b = objs[i];
  const bool unlocked = Unlocked(b->gameObject()->name);
  Tint(b, unlocked);
  if (unlocked) {
    if (marks_[i]) marks_[i]->SetActive(false);
  } else if (!marks_[i] && VideoImg) {
    SceneObject* mark = world().Instantiate(VideoImg, {}, 0, &b->gameObject()->transform);
    if (mark) {
      mark->transform.localPosition = {};
      mark->SetActive(true);
    }
    marks_[i] = mark;
  } else if (marks_[i]) {
    marks_[i]->SetActive(true);
  }
}

void ShowJlVideo::UpdateButton() {
  marks_.resize(objs.size(), nullptr);
  for (size_t i = 0; i < objs.size(); ++i) Paint(i);
}

void ShowJlVideo::OnClick() {
  // The listener is not told which button was pressed, so the UI's selection decides; a selection
  // outside objs does nothing.
  SceneObject* selected = world().ui().currentSelected();
  auto it = std::find_if(objs.begin(), objs.end(), [&](Button* b) { return b->gameObject() == selected; });
  if (it == objs.end()) return;
  const std::string name = (*it)->gameObject()->name;
  if (Unlocked(name)) {
    OnLoad(name);
    return;
  }
  ADSS* adss = ADSS::Ins();
  adss->rewardCallback = [name, id = Id()] {
    Unlock(name);
    // The unlock is kept even if this group is gone; only the scene change is skipped.
    if (ShowJlVideo* self = StillAlive<ShowJlVideo>(id)) self->OnLoad(name);
  };
  adss->ShowRewardVideoAd();
}

void ShowJlVideo::OnLoad(const std::string& name) {
  Log::Info(name);
  // "Level3" loads scene "3"; a name that is not in the table loads nothing.
  for (const auto& [button, scene] : SceneTable())
    if (button == name) world().LoadScene(scene);
}
