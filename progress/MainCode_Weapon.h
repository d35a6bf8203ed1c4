#pragma once
// The armory scene's controller: three tabs (guns, defenses, explosives), the gun
// list with its detail panel, the defense list, the support counter and the slots
// of what is taken into battle. The scene builder (shell/WeaponScene.cpp) creates
// the objects and fills the fields; the controller wires them when it starts.
//
// Every purchase changes the stored records of the player record directly; gems
// spent on an unlock are saved at once, the rest when the scene is left.
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"
#include "progress/DefenseData.h"
#include "progress/GunData.h"
#include "progress/SupportData.h"

class TrackWeapon;
class TrackDefense;
class TrackSupport;

class MainCode_Weapon : public SingletonComponent<MainCode_Weapon> {
 public:
  enum class PANEL : int32_t { weapon = 0, defense = 1, exploisives = 2 };

  // One tab: its button and its panel.
  class PanelManager {
   public:
    Button* buPanel = nullptr;
    SceneObject* objPanel = nullptr;
    Vector3 vOriginalPosOfButton;  // world position when the scene started

    // Opens this tab's panel and lowers its button; the other tabs are greyed.
    void ButtonThis();
  };

  class MainPanelWeapon {
   public:
    ScrollView* m_ScrollRect = nullptr;
    const Prefab* objPrefab = nullptr;  // one list entry, with a TrackWeapon on its root
    Transform* GROUP_CONTAIN = nullptr;
    std::vector<TrackWeapon*> LIST_TRACK;
    TrackWeapon* CURRENT_TRACK = nullptr;
    Button* buUpgrade = nullptr;
    Button* buBuyAmmo = nullptr;
    Button* buUnlockNow = nullptr;
    Text* txtUnlocked = nullptr;
    Text* txtWeaponName = nullptr;
    Text* txtAmmo = nullptr;
    Text* txtPriceToUpgrade = nullptr;
    Text* txtPriceToBuyAmmo = nullptr;
    Text* txtPriceToUnlock = nullptr;
    Image* imaWeaponIcon = nullptr;
    Image* imaBarOfDamage = nullptr;
    Image* imaBarOfDamage_NextLevel = nullptr;
    Image* imaBarOfFireRate = nullptr;
    Image* imaLevelOfWeapon = nullptr;

    void Init();
    void ShowTrack(TrackWeapon* track);
    void StateOfButtons();
    void Upgrade();
    void BuyAmmo();
    void UnlockScrollRect(bool unlock);
  };

  class MainPanelDefense {
   public:
    const Prefab* objPrefab = nullptr;  // one list entry, with a TrackDefense on its root
    Transform* GROUP_CONTAIN = nullptr;
    std::vector<TrackDefense*> LIST_TRACK;
    TrackDefense* CURRENT_TRACK = nullptr;
    Button* buUpgrade = nullptr;
    Button* buFix = nullptr;
    Button* buUnlockNow = nullptr;
    Text* txtWeaponName = nullptr;
    Text* txtPriceToUpgrade = nullptr;
    Text* txtUnlockState = nullptr;
    Text* txtPriteToUnlock = nullptr;
    Image* imaWeaponIcon = nullptr;
    Image* imaBarOfDefense = nullptr;
    Image* imaBarOfDefenseNextLevel = nullptr;
    Image* imaLevelOfDefense = nullptr;

    void Init();
    void ShowTrack(TrackDefense* track);
    void StateOfButtons();
    void Upgrade();
    void Fix();
    void UnlockNow();
  };

  class MainPanelSupport {
   public:
    std::vector<TrackSupport*> LIST_TRACK;  // placed in the scene
    TrackSupport* CURRENT_TRACK = nullptr;
    Button* buBuy = nullptr;
    Button* buUpgrade = nullptr;
    Text* txtName = nullptr;
    Text* txtValue = nullptr;
    Text* txtContent = nullptr;
    Text* txtPriceToBuy = nullptr;
    Image* imaMainIcon = nullptr;

    void Init();
    void ShowTrack(TrackSupport* track);
    void StateOfButtons();
    void Buy();
    void Upgrade();
  };

  // The slots of the guns taken into battle; as many guns as slots can be equipped.
  class MainEquipedWeapon {
   public:
    class SubWeapon {
     public:
      GunData* _gundata = nullptr;
      Button* _button = nullptr;  // with child images "Icon" and "Close"
      Text* txtAmmo = nullptr;

      void Init(GunData* gun);
      void Remove();
    };
    // Filled by the scene before the controller starts; the slots bind to their
    // own addresses, so the list is never resized afterwards.
    std::vector<SubWeapon> LIST_BUTTON_WEAPON_EQUITPED;

    SubWeapon* GetSubWeapon(const GunData* gun);
    void AddEquipedWeapon(GunData* gun);
  };

  class MainEquipedDefense {
   public:
    class SubDefense {
     public:
      DefenseData* _data = nullptr;
      Button* _button = nullptr;  // its image shows the defense; child images "Icon" and "Close"

      void Init(DefenseData* defense);
      void Remove();
    };
    const Sprite* sprEmpty = nullptr;
    std::vector<SubDefense> LIST_BUTTON_DEFENSE_EQUITPED;  // as for the gun slots

    SubDefense* GetSubWeapon(const DefenseData* defense);
    void AddEquipedDefense(DefenseData* defense);
  };

  std::vector<PanelManager> LIST_PANEL_MANAGER;  // in PANEL order
  MainPanelWeapon m_MainPanelWeapon;
  MainPanelDefense m_MainPanelDefense;
  MainPanelSupport m_MainPanelSupport;
  MainEquipedWeapon m_mainEquitpedWeapon;
  MainEquipedDefense m_mainEquitpedDefense;
  Button* buBack = nullptr;
  Button* buStart = nullptr;
  std::vector<const Sprite*> LIST_STAR_SPRITE_FOR_WEAPON_LEVEL;  // one per ITEM_LEVEL

  void SetButton(Button* button);
  void SetupEquipList();
  // The star row of an item level; null outside the list.
  const Sprite* StarSprite(TheEnumManager::ITEM_LEVEL level) const;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetupPanels();
};

template <>
struct EnumNames<MainCode_Weapon::PANEL> {
  static constexpr std::string_view names[] = {"weapon", "defense", "exploisives"};
};
