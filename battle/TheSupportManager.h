#pragma once
// The support panel of the HUD: each button spends one support and switches the
// input to aiming; the next release throws the item at the touched point.
#include <vector>

#include "battle/Bezier.h"
#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class Soldier;
class SupportData;

class TheSupportManager : public SingletonComponent<TheSupportManager> {
 public:
  struct SupportUI {
    struct Unit {
      TheEnumManager::SUPPORT eSupport{};
      SupportData* DATA = nullptr;
      Text* txtValue = nullptr;
      Button* buUse = nullptr;
      void Init();
      void SetStatusUI();
      void Use();
    };
    std::vector<Unit> LIST_UI_SUPPORT;
    void Init();
    Unit* GetSupportUI(TheEnumManager::SUPPORT kind);
  };

  Camera* m_MainCamera = nullptr;
  Soldier* MAIN_SOLDIER = nullptr;
  SupportUI SUPPORT_UI;
  TheEnumManager::SUPPORT eCurrentSupport = TheEnumManager::SUPPORT::grenade;
  bool bSupporting = false;
  Transform* m_tranOfPointOfSupport = nullptr;
  Vector2 vInputOfPlayer;
  Vector2 vStartPosOfItem{-4.91f, 2.54f};
  WaitForSeconds _wait{0.05f};

  void UseSupport_Grenade();
  void UseSupport_Freeze();
  void UseSupport_Poison();
  void UseSupport_Bigbomb();
  void StartSupport(TheEnumManager::SUPPORT kind);
  // A support being aimed let go at a world point at once, as a touch released there
  // lets it go (a key or a pad button throws this way).
  void ThrowAt(Vector2 point);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine IeStartSupport(TheEnumManager::SUPPORT kind);
  void MarkAt(Vector2 point);
  void LetGo();
};

// A thrown support flying along its arc; on landing it reports its kind and point.
class ItemOfSupport : public Component {
 public:
  TheEnumManager::SUPPORT eSupport = TheEnumManager::SUPPORT::grenade;
  Transform* m_tranform = nullptr;
  SceneObject* m_gameobject = nullptr;
  Bezier m_bezier;
  float fSpeed = 1.2f;
  float fHigh = 2;
  float _time = 0;
  bool _allowMove = false;
  Vector2 vCurrentPos;
  Vector2 vFrom;
  Vector2 vTo;
  float vEuler = 0;

  void SetMove(Vector2 _from, Vector2 _to);
  void Awake() override;
  void Update() override;
};
