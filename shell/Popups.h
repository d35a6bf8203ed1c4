#pragma once
// Builders of the twelve popups of TheUiManager, one per file (shell/<Name>Popup.cpp),
// so each popup's screen can be replaced on its own. Each builds its popup under the
// popup canvas and returns its root, named after the popup ("setting", "pause", ...).
// The manager deactivates the roots and lists them in POP_UP order.
#include <string>

#include "core/Engine.h"
#include "core/PopupId.h"

SceneObject* BuildSettingPopup(Transform* canvas);
SceneObject* BuildPausePopup(Transform* canvas);
SceneObject* BuildNotePopup(Transform* canvas);
SceneObject* BuildAboutUsPopup(Transform* canvas);
SceneObject* BuildShopPopup(Transform* canvas);
SceneObject* BuildVictoryPopup(Transform* canvas);
SceneObject* BuildGameoverPopup(Transform* canvas);
SceneObject* BuildRatePopup(Transform* canvas);
SceneObject* BuildVideoRewardPopup(Transform* canvas);
SceneObject* BuildLoadingPopup(Transform* canvas);
SceneObject* BuildRewardPopup(Transform* canvas);
SceneObject* BuildCheckInPopup(Transform* canvas);

using PopupBuilder = SceneObject* (*)(Transform* canvas);
// Indexed by the popup's value.
inline constexpr PopupBuilder kPopupBuilders[] = {
    BuildSettingPopup,  BuildPausePopup, BuildNotePopup,        BuildAboutUsPopup, BuildShopPopup,   BuildVictoryPopup,
    BuildGameoverPopup, BuildRatePopup,  BuildVideoRewardPopup, BuildLoadingPopup, BuildRewardPopup, BuildCheckInPopup,
};

// A dimmed, titled panel whose close button hides the popup: the whole popup for
// screens whose behaviour comes later.
SceneObject* BuildTitledPopup(Transform* canvas, PopupId popup, std::string title);
