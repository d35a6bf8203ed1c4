// The gem shop: six packs in two rows of cards, the player's gems in the top-left
// corner, the free-gem button beside the close button (it hides itself), the close
// button as the way back.
#include <string>

#include "host/VideosLeft.h"
#include "progress/Board.h"
#include "progress/ContentLoader.h"
#include "shell/FreeGem.h"
#include "shell/Popups.h"
#include "shell/Shop.h"
#include "shell/TheUiManager.h"
#include "core/UiKit.h"

using IAP = TheEnumManager::KIND_OF_IAP;

namespace {

constexpr Vector2 kPanel{1560, 1020};
constexpr Vector2 kCard{450, 340};

ShopData* PackOf(IAP kind) {
  for (const auto& s : GameContent::Current().shop)
    if (s->eKindOfIap == kind) return s.get();
  return nullptr;
}

// A button face with a video mark on its left and its label beside it.
Button* AddVideoButton(Transform* parent, std::string name, std::string label, Vector2 at, Vector2 size) {
  Button* b = UiKit::AddButton(parent, std::move(name), std::move(label), at, UiKit::Tone::Green, size);
  UiKit::ButtonLabel(b)->transform()->localPosition.x = 30;
  Image* video = UiKit::AddImage(b->transform(), "Video", "icon/video", {-size.x / 2 + 48, 4}, {64, 64});
  video->raycastTarget = false;
  return b;
}

// Name on top, the pack's picture and its gems side by side, the video button below.
Shop::IAP_GEM AddPackCard(Transform* panel, ShopData* pack, int number, Vector2 at) {
  Shop::IAP_GEM row;
  row.DATA = pack;
  Image* card = UiKit::AddPanel(panel, "Pack" + std::to_string(number), at, kCard, true);
  Transform* c = card->transform();
  row.txtName = UiKit::AddText(c, "txtName", "", {0, 125}, {300, 60}, 40);
  Image* picture = UiKit::AddImage(c, "Picture", "shop/gems_" + std::to_string(number), {-100, 18}, {210, 158});
  picture->raycastTarget = false;
  Image* gem = UiKit::AddImage(c, "Gem", "icon/gem", {36, 18}, {50, 50}, Color::Bytes(63, 208, 240));
  gem->raycastTarget = false;
  row.txtValue = UiKit::AddText(c, "txtValue", "", {136, 18}, {160, 60}, 38, TextAlign::MiddleLeft);
  row.txtValue->color = Color::Bytes(150, 236, 255);
  row.buBuy = AddVideoButton(c, "buBuy", "", {0, -112}, {260, 88});
  row.txtPrice = UiKit::ButtonLabel(row.buBuy);
  if (pack->iPrecentSale > 0) {
    Image* badge = UiKit::AddImage(c, "Sale", "shop/sale", {172, 122}, {116, 116}, UiKit::ToneTint(UiKit::Tone::Red));
    badge->raycastTarget = false;
    row.txtSale = UiKit::AddText(badge->transform(), "txtSale", "", {0, 2}, {106, 50}, 30);
  }
  return row;
}

// The gems the player owns, counted again after every pack.
void AddGemCounter(Transform* panel) {
  Image* frame = UiKit::AddPanel(panel, "BoardGem", {-560, kPanel.y / 2 - 108}, {300, 92}, true);
  frame->raycastTarget = false;
  Transform* f = frame->transform();
  Image* gem = UiKit::AddImage(f, "Gem", "icon/gem", {-100, 0}, {72, 72}, Color::Bytes(63, 208, 240));
  gem->raycastTarget = false;
  Board* board = frame->gameObject()->AddComponent<Board>();
  board->txtValue = UiKit::AddText(f, "txtValue", "0", {30, 0}, {190, 70}, 46);
}

}  // namespace

SceneObject* BuildShopPopup(Transform* canvas) {
  UiKit::PopupFrame f = UiKit::AddPopupFrame(canvas, std::string(EnumName(PopupId::shop)), "商店", kPanel);
  Shop* shop = f.root->AddComponent<Shop>();
  shop->buBack = f.close;
  Transform* p = f.panel->transform();

  const IAP packs[] = {IAP::pack_1, IAP::pack_2, IAP::pack_3, IAP::pack_4, IAP::pack_5, IAP::pack_6};
  for (int i = 0; i < 6; ++i) {
    ShopData* pack = PackOf(packs[i]);
    if (!pack) continue;
    const Vector2 at{-470.0f + 470.0f * static_cast<float>(i % 3), i < 3 ? 137.0f : -213.0f};
    shop->LIST_IAP_GEM.push_back(AddPackCard(p, pack, i + 1, at));
  }

  AddGemCounter(p);
  AddVideosLeft(p, {0, -416}, {640, 52});  // under the cards
  Button* free = AddVideoButton(p, "FreeGem", "", {440, kPanel.y / 2 - 108}, {280, 92});
  FreeGem* fg = free->gameObject()->AddComponent<FreeGem>();
  fg->buThis = free;
  fg->txtValue = UiKit::ButtonLabel(free);
  return f.root;
}
