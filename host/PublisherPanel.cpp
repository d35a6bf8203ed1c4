// Builds the publisher's panel: the hub, the sign-in calendar, the wheel and the stamina shop.
#include "host/PublisherPanel.h"

#include <cmath>
#include <string>

#include "audio/TheSoundManager.h"
#include "host/AdMore.h"
#include "core/UiKit.h"
#include "engine/Language.h"

using SOUND = TheSoundManager::SOUND;
using UiKit::Tone;

namespace {

constexpr int kCanvasOrder = 150;  // over the scenes, under the popups and the fades
constexpr float kPi = 3.14159265358979323846f;
constexpr Vector2 kHubSize{1560, 900};  // the hub, and the sign-in and draw panels over it

Transform* T(SceneObject* o) { return &o->transform; }
Transform* T(Component* c) { return &c->gameObject()->transform; }

void Hide(SceneObject* o) { o->SetActive(false); }

// Adds a listener next to those the button already has, so the sound and the action stay
// independent; RemoveAllListeners drops both.
void Sound(Button* b, SOUND s) {
  b->AddListener([s] { TheSoundManager::PlaySound(s); });
}

// A button that opens or closes a part of the panel.
void Toggles(Button* b, SceneObject* target, bool open) {
  // The target is captured as a plain pointer, so it must live as long as the button. Here both
  // belong to the same panel.
  b->AddListener([target, open] { target->SetActive(open); });
  Sound(b, open ? SOUND::ui_click_next : SOUND::ui_click_back);
}

// A full-screen box over the panel: dimmer, wooden frame and title. The frame is the
// box's first child's place for anything the caller adds.
UiKit::PopupFrame Box(Transform* parent, std::string name, std::string title, Vector2 size, bool withClose = true) {
  UiKit::PopupFrame f = UiKit::AddPopupFrame(parent, std::move(name), std::move(title), size, withClose);
  // Closing switches off f.root, and with it whatever was added to the box. A caller that passes
  // withClose = false has to wire its own way out, as Toast does with its OK button.
  if (f.close) Toggles(f.close, f.root, false);
  return f;
}

// A short message with an OK button that closes it.
SceneObject* Toast(Transform* parent, std::string name, std::string message) {
  UiKit::PopupFrame f = Box(parent, std::move(name), "", {760, 400}, false);
  UiKit::AddText(T(f.panel), "Message", std::move(message), {0, 50}, {640, 120}, UiKit::kTitleFont);
  Button* ok = UiKit::AddButton(T(f.panel), "buOk", "确定", {0, -90}, Tone::Green, {300, 110});
  Toggles(ok, f.root, false);
  // Built once and left hidden: showing the message later means activating the returned root, not
  // building another box.
  Hide(f.root);
  return f.root;
}

// A coin or stamina counter with its "+" button.
Text* Counter(Transform* parent, std::string name, std::string_view icon, std::string plusName, Vector2 pos) {
  SceneObject* node = UiKit::AddNode(parent, std::move(name), pos, {420, 104});
  UiKit::AddPanel(T(node), "Back", {0, 0}, {420, 104}, true)->raycastTarget = false;
  UiKit::AddImage(T(node), "Icon", icon, {-160, 0}, {96, 96})->raycastTarget = false;
  Text* value = UiKit::AddText(T(node), "Value", "0", {-10, 0}, {200, 90}, 52);
  UiKit::Lettered(value);  // on the dark back, not on the panel
  Image* plus = UiKit::AddImage(T(node), std::move(plusName), "icon/plus", {160, 0}, {88, 88});
  Button* b = plus->gameObject()->AddComponent<Button>();
  b->targetGraphic = plus;
  // The "+" gets only its sound here. What it does is attached elsewhere, so the name passed as
  // plusName has to stay as it is.
  Sound(b, SOUND::ui_purchase);
  return value;
}

// A big picture button of the hub.
Button* Tile(Transform* parent, std::string name, std::string label, std::string_view icon, Vector2 pos,
             Vector2 iconSize) {
  Image* face = UiKit::AddPanel(parent, std::move(name), pos, {380, 420}, true);
  Button* b = face->gameObject()->AddComponent<Button>();
  b->targetGraphic = face;
  // The picture lets taps through to the face, which is the button's own graphic.
  UiKit::AddImage(T(face), "Icon", icon, {0, 40}, iconSize)->raycastTarget = false;
  UiKit::AddText(T(face), "Label", std::move(label), {0, -150}, {340, 80}, 50);
  return b;
}

// The claim box of a reward: double or single.
SceneObject* ClaimBox(Transform* parent, std::string title, std::string line) {
  UiKit::PopupFrame f = Box(parent, "领取", std::move(title), {900, 560}, false);
  UiKit::AddText(T(f.panel), "Text金币", std::move(line), {0, 50}, {760, 120}, 60);
  Button* twice = UiKit::AddButton(T(f.panel), "双倍领取", "双倍领取", {-190, -150}, Tone::Green, {340, 120});
  Button* once = UiKit::AddButton(T(f.panel), "单倍领取", "单倍领取", {190, -150}, Tone::Blue, {340, 120});
  // Both buttons get only a sound here; this function neither pays nor closes the box.
  Sound(twice, SOUND::ui_purchase);
  Sound(once, SOUND::ui_purchase);
  Hide(f.root);
  return f.root;
}

void BuildSignIn(Transform* panel, const AdMore& defaults) {
  UiKit::PopupFrame f = Box(panel, "签到", "七日签到", kHubSize);
  SceneObject* days = UiKit::AddNode(T(f.panel), "主签到", {0, -20}, {1420, 300});
  for (int i = 0; i < 7; ++i) {
    // Day 4 (i = 3) sits in the middle: day 1 lands at x = -600 and day 7 at 600. A step of 200
    // with slots 184 wide leaves a gap of 16.
    Image* slot = UiKit::AddPanel(T(days), "Day" + std::to_string(i + 1), {(i - 3) * 200.0f, 0}, {184, 280}, true);
    // The glow is 28 larger than the slot both ways, so it reaches 14 past each edge.
    Image* glow = UiKit::AddImage(T(slot), "guang", "publisher/glow", {0, 0}, {212, 308}, Color::Bytes(255, 216, 74));
    glow->raycastTarget = false;
    Hide(glow->gameObject());
    UiKit::AddText(T(slot), "Day", Tr("第{}天", {std::to_string(i + 1)}), {0, 96}, {170, 60}, 40);
    UiKit::AddImage(T(slot), "Coin", "icon/coin", {0, 0}, {104, 104})->raycastTarget = false;
    // The amounts are copied into the labels once, while the panel is built; a later change to the
    // table does not reach them. The table needs an entry for each of the seven days.
    UiKit::AddText(T(slot), "Coins", Tr("{}金币", {std::to_string(defaults.签到金币[static_cast<size_t>(i)])}),
                   {0, -96}, {170, 60}, 38);
    // The slot's own shape, darkened.
    Image* claimed = UiKit::AddImage(T(slot), "ylq", "ui/panel_dark", {0, 0}, {184, 280});
    claimed->color = Color(0, 0, 0, 0.5f);
    claimed->raycastTarget = false;
    UiKit::AddImage(T(claimed), "Stamp", "publisher/stamp", {0, 0}, {150, 150}, Color::Bytes(216, 50, 44))
        ->raycastTarget = false;
    // The stamp is a child of the dark cover, so this one switch shows or hides both.
    Hide(claimed->gameObject());
  }
  UiKit::AddText(T(f.panel), "Hint", "每天签到一次，连续七天金币越来越多", {0, -250}, {1300, 70}, 40);
  // Both boxes hang on f.root and not on the frame, so they can cover the calendar and still
  // disappear with it.
  ClaimBox(T(f.root), "领取奖励", Translatable("领取今日签到金币"));
  Toast(T(f.root), "签到成功", "签到成功");
}

void BuildDraw(Transform* panel, const AdMore& defaults) {
  UiKit::PopupFrame f = Box(panel, "抽奖", "幸运转盘", kHubSize, false);
  SceneObject* main = UiKit::AddNode(T(f.panel), "主抽奖", {0, 0}, kHubSize);
  Image* wheel =
      UiKit::AddImage(T(main), "wheelVideo", "publisher/wheel", {-300, -50}, {620, 620}, Color::Bytes(200, 80, 60));
  wheel->raycastTarget = false;
  for (int k = 0; k < 8; ++k) {
    // Sector k sits at 90 - 45 k degrees of the wheel (see the wheel's picture).
    const float a = (90.0f - 45.0f * k) * kPi / 180.0f;
    // k = 0 gives 90 degrees, the top at (0, 150); k = 2 gives 0 degrees, the right at (150, 0).
    // The prizes therefore run clockwise. The labels are children of the wheel and turn with it,
    // so a prize stays on its sector.
    Text* label = UiKit::AddText(T(wheel), "Sector" + std::to_string(k),
                                 std::to_string(defaults.抽奖金币[static_cast<size_t>(k)]),
                                 {std::cos(a) * 150.0f, std::sin(a) * 150.0f}, {120, 64}, 48);
    label->outlineWidth = 4;
  }
  // The pointer hangs on the main node, not on the wheel, and so stays still during a spin. The
  // wheel's top edge is at -50 + 310 = 260 and the pointer reaches down to 290 - 75 = 215, which
  // overlaps the rim by 45.
  UiKit::AddImage(T(main), "Pointer", "publisher/pointer", {-300, 290}, {110, 150}, Color::Bytes(243, 192, 58))
      ->raycastTarget = false;
  UiKit::AddText(T(main), "Hint", "转动转盘，必得金币！", {360, 170}, {620, 80}, 46);
  // The node's name differs from its label: a lookup has to use 领取, although the button reads
  // 开始抽奖.
  Button* spin = UiKit::AddButton(T(main), "领取", "开始抽奖", {360, 20}, Tone::Green, {420, 140});
  Sound(spin, SOUND::ui_click_next);
  // The close button lives with the wheel: it also lets a new spin start.
  Image* x = UiKit::AddImage(T(main), "关闭", "ui/close", {kHubSize.x / 2 - 30, kHubSize.y / 2 - 30}, UiKit::kCloseSize,
                             UiKit::ToneTint(Tone::Red));
  Button* close = x->gameObject()->AddComponent<Button>();
  close->targetGraphic = x;
  Toggles(close, f.root, false);
  ClaimBox(T(f.root), "恭喜获得", "");
  Toast(T(f.root), "领取成功", "领取成功");
  Hide(f.root);
}

void BuildStamina(Transform* panel) {
  // Its first child's first child's first child is the home button.
  SceneObject* root = UiKit::AddNode(panel, "体力", {0, 0});
  Image* box = UiKit::AddDimmer(T(root));
  box->gameObject()->name = "Box";
  Image* frame = UiKit::AddPanel(T(box), "Frame", {0, 0}, {1200, 720});
  // This has to be the first thing added to the frame. The chain is 体力, Box, Frame, buHome; a
  // title or icon added earlier would take the home button's place in it.
  Image* home = UiKit::AddImage(T(frame), "buHome", "icon/home", {-520, 280}, {110, 110});
  Button* bh = home->gameObject()->AddComponent<Button>();
  bh->targetGraphic = home;
  Sound(bh, SOUND::ui_click_back);
  UiKit::Lettered(UiKit::AddText(T(frame), "Title", "体力补给", {0, 250}, {700, 100}, UiKit::kTitleFont),
                  UiKit::kTitleOutline);
  UiKit::AddImage(T(frame), "Icon", "icon/energy", {0, 80}, {170, 170})->raycastTarget = false;
  // The recovery time, the limit of 10, the +5 and the price of 10 coins are plain text in this
  // box. Changing those rules elsewhere leaves the wording here as it was.
  UiKit::AddText(T(frame), "Hint", "体力每两分钟恢复一点，最多恢复到10点", {0, -40}, {1000, 64}, 38);
  Button* video = UiKit::AddButton(T(frame), "视频体力", "看视频 +5体力", {-250, -200}, Tone::Green, {440, 130});
  Sound(video, SOUND::ui_purchase);
  Button* buy = UiKit::AddButton(T(frame), "金币体力", "10金币换1体力", {250, -200}, Tone::Blue, {440, 130});
  Sound(buy, SOUND::ui_click_next);
  Image* x =
      UiKit::AddImage(T(frame), "buClose", "ui/close", {570, 330}, UiKit::kCloseSize, UiKit::ToneTint(Tone::Red));
  Button* close = x->gameObject()->AddComponent<Button>();
  close->targetGraphic = x;
  Toggles(close, root, false);
  // Added after the dimmer, which must remain the root's first child for the home button to be
  // found.
  Toast(T(root), "获得体力", "获得1点体力");
  Hide(root);
}

void BuildNoCoins(Transform* panel) {
  UiKit::PopupFrame f = Box(panel, "金币不足", "金币不足", {860, 520});
  UiKit::AddText(T(f.panel), "Message", "金币不够了，看个视频领取金币吧", {0, 30}, {740, 90}, 42);
  Button* more = UiKit::AddButton(T(f.panel), "金币激励", "看视频 +10金币", {0, -130}, Tone::Green, {460, 130});
  Sound(more, SOUND::ui_purchase);
  // A tap also closes this box, whatever becomes of the video.
  Toggles(more, f.root, false);
  Hide(f.root);
}

SceneObject* BuildAdMore(World& world) {
  // CreateAdMore searches for this same name. Under another one it would miss the existing panel
  // and build a second.
  SceneObject* root = UiKit::AddCanvas(world, AdMore::kObjectName, kCanvasOrder);
  // The component comes before the boxes because BuildSignIn and BuildDraw read their coin tables
  // from it.
  AdMore* panel = root->AddComponent<AdMore>();

  // The hub: the whole panel, shown and hidden by isShow.
  SceneObject* hub = UiKit::AddNode(T(root), "Panel", {0, 0});
  UiKit::PopupFrame f = Box(T(hub), "Hub", "福利中心", kHubSize);
  // Box wired the cross to switch off only the "Hub" node. That would leave the rest of the panel
  // active, so the cross is sent through isShow instead. Clearing the listeners also removed the
  // sound, which is added again below.
  f.close->RemoveAllListeners();
  f.close->AddListener([panel] { panel->isShow(false); });
  Sound(f.close, SOUND::ui_click_back);
  SceneObject* home = UiKit::AddNode(T(f.panel), "主页", {0, 250}, {1400, 120});
  panel->金币Txt = Counter(T(home), "金币", "icon/coin", "金币激励", {-280, 0});
  panel->体力Txt = Counter(T(home), "体力", "icon/energy", "体力激励", {280, 0});

  // The boxes must exist before the tiles, since each tile's listener captures the object it
  // opens.
  BuildSignIn(T(hub), *panel);
  BuildDraw(T(hub), *panel);
  BuildStamina(T(hub));
  BuildNoCoins(T(hub));
  Transform* hubPanel = T(f.panel);
  // Find is given the names the builders used, and its result is used without a check. Renaming
  // 签到, 抽奖 or 体力 in a builder means changing it here too.
  Toggles(Tile(hubPanel, "buSignIn", "每日签到", "publisher/calendar", {-440, -110}, {220, 220}),
          hub->transform.Find("签到")->gameObject(), true);
  Toggles(Tile(hubPanel, "buDraw", "幸运转盘", "publisher/wheel", {0, -110}, {250, 250}),
          hub->transform.Find("抽奖")->gameObject(), true);
  Toggles(Tile(hubPanel, "buTiLi", "体力补给", "icon/energy", {440, -110}, {220, 220}),
          hub->transform.Find("体力")->gameObject(), true);
  // Only the hub is switched off. The root stays active, so the back key and launcher components
  // on it can go on updating while the panel is closed.
  Hide(hub);

  root->AddComponent<AdMoreBackKey>()->panel = T(hub);

  // The menu's way in.
  AdMoreLauncher* launcher = root->AddComponent<AdMoreLauncher>();
  launcher->panel = T(hub);
  // A child of the root and not of the hub, because the gift has to be visible while the hub is
  // hidden.
  Image* gift = UiKit::AddImage(T(root), "buAdMore", "icon/gift", {830, 400}, {150, 150}, UiKit::ToneTint(Tone::Red));
  launcher->buOpen = gift->gameObject()->AddComponent<Button>();
  launcher->buOpen->targetGraphic = gift;
  UiKit::AddText(T(gift), "Label", "福利", {0, -92}, {200, 60}, 42);
  return root;
}

}  // namespace

// Safe to call repeatedly: an object with the right name and an AdMore on it is returned as it is.
// Gives null when the template cannot be instantiated.
AdMore* CreateAdMore(World& world) {
  if (SceneObject* existing = world.Find(AdMore::kObjectName))
    if (AdMore* panel = existing->GetComponent<AdMore>()) return panel;
  // The static registers the template on the first call only; later calls, even for another world,
  // reuse it.
  static const Prefab* prefab = Prefabs::Register("Host/AdMore", BuildAdMore);
  SceneObject* root = world.Instantiate(prefab, {0, 0, 0});
  if (!root) return nullptr;
  // Kept from the start: a scene may load before the panel's first frame.
  world.DontDestroyOnLoad(root);
  return root->GetComponent<AdMore>();
}
