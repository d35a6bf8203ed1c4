#pragma once
// The daily check-in popup: a calendar of 36 daily rewards, four days a page. The
// level map opens it on each new day, which moves the player on to the next
// calendar day; only that day's cell can be collected, through the reward popup.
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "progress/RewardData.h"

class CheckIn : public SingletonComponent<CheckIn> {
 public:
  static constexpr int kDaysPerPage = 4;

  // One day cell of the page on show.
  class Track {
   public:
    int iDay = 0;
    RewardData* m_reward = nullptr;
    SceneObject* objNote = nullptr;
    SceneObject* objRay = nullptr;
    SceneObject* objPast = nullptr;  // the mark of a day gone by (taken or missed)
    Image* imaIcon = nullptr;
    Text* txtValue = nullptr;
    Text* txtDay = nullptr;
    Button* buGetReward = nullptr;

    void Init(int day);
    void GetReward();
    bool IsToday() const;
  };

  int iCurrentDay = -1;
  Text* txtCountPage = nullptr;
  Button* buClose = nullptr;
  Button* buNextPage = nullptr;
  Button* buBackPage = nullptr;
  Animator* m_animator = nullptr;
  std::vector<RewardData*> LIST_REWARD;
  int iTotalTrack = 0;
  std::vector<Track> LIST_TRACK;
  Vector3 vEuler;
  int iTotalReward = 0;
  int iMaxPage = 0;
  int iCurrentPage = 0;

  void ShowTrack(int page);
  void SetButton(Button* button);
  void Hide();

  // The check-in days among the given rewards, day 1 first; stops at the first
  // missing day so the calendar has no holes.
  static std::vector<RewardData*> CalendarOf(const std::vector<RewardData*>& rewards);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
};
