/*
 * Sets up the publisher's panel and holds the helpers its sign-in, draw and stamina code share.
 * Start looks up the named parts first, because the Init methods search beneath them, and Update
 * then runs the current per-frame task. Show and Wire do nothing when a part is not found.
 */
#include "host/AdMore.h"

#include <vector>

#include "core/MyHelper.h"

namespace K = AdMoreKeys;

void AdMore::Awake() {
  RegisterInvoke("addTiLi", [this] { addTiLi(); });
  RegisterInvoke("InveteFun", [this] { InveteFun(); });
  // How the host opens or closes the panel.
  RegisterMessage("isShow", [this](const std::string& on) { isShow(on == "true" || on == "1"); });
}

void AdMore::Start() {
  std::vector<AdMore*> panels;
  world().FindObjectsOfType(panels);
  if (panels.size() > 1) {
    Destroy(panels.front()->gameObject());
    // If the destroyed panel is this one, setup stops here; otherwise this panel carries on in its
    // place.
    if (panels.front() == this) return;
  }
  DontDestroyOnLoad(gameObject());

  签到 = Part(transform(), "签到");
  抽奖 = Part(transform(), "抽奖");
  体力 = Part(transform(), "体力");
  主签到 = Part(签到, "主签到");
  主抽奖 = Part(抽奖, "主抽奖");
  // The flag is static, so sign-in opens by itself only at the first such setup in a run of the
  // program.
  if (签到) 签到->gameObject()->SetActive(onceGame);
  onceGame = false;

  InitSign();
  InitDraw();
  InitTiLi();
  addTiLi();
  InvokeRepeating("addTiLi", 120.0f, 120.0f);

  coinTxtUpdate(0);
  Wire(Part(Part(transform(), "主页"), "金币/金币激励"), [this] { AddCoin(10); });
  Wire(Part(Part(transform(), "金币不足"), "金币激励"), [this] { AddCoin(10); });
}

void AdMore::Update() {
  // A copy: the task may end itself while it runs.
  if (std::function<void()> task = a) task();
}

void AdMore::isShow(bool show) {
  if (transform()->ChildCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(show);
}

void AdMore::coinTxtUpdate(int coin) {
  // Zero means "show the stored amount"; any other number is displayed without being stored.
  if (金币Txt) 金币Txt->text = std::to_string(coin != 0 ? coin : Preferences::GetInt(K::Coin));
}

void AdMore::AddCoin(int coins) {
  Preferences::SetInt(K::Coin, Preferences::GetInt(K::Coin) + coins);
  Preferences::Save();
  coinTxtUpdate(0);
}

Transform* AdMore::Part(Transform* under, const char* name) const { return MyHelper::FindChild(under, name); }

void AdMore::Show(Transform* under, const char* name, bool on) const {
  if (Transform* t = Part(under, name)) t->gameObject()->SetActive(on);
}

void AdMore::Wire(Transform* button, std::function<void()> fn) const {
  if (!button) return;
  Button* b = button->gameObject()->GetComponent<Button>();
  if (!b) b = button->gameObject()->AddComponent<Button>();
  b->AddListener(std::move(fn));
}
