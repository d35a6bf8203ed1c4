#pragma once
// The gem shop popup: rows of gem packs, each granted for a watched rewarded video.
// Nothing is sold for money: a pack asks the host for a video and pays once the
// host reports it watched.
#include <vector>

#include "core/Engine.h"
#include "progress/ShopData.h"

class Shop : public Component {
 public:
  // One gem pack row.
  struct IAP_GEM {
    ShopData* DATA = nullptr;
    Text* txtName = nullptr;
    Text* txtValue = nullptr;
    Text* txtPrice = nullptr;
    Text* txtSale = nullptr;  // optional
    Button* buBuy = nullptr;

    void Init();
    // Asks for a video; its grant pays the pack.
    void Buy();
    // The video was watched.
    static void Grant(const ShopData* pack);
  };

  Button* buBack = nullptr;
  std::vector<IAP_GEM> LIST_IAP_GEM;

  void SetButton(Button* button);

  void Start() override;
};
