#pragma once
// The five scenes of the game and the persistent UI manager.
//
// At start-up the app calls, once its world exists:
//   RegisterShellScenes(world);
//   CreateUiManager(world);
//   world.LoadSceneNow("Menu");
#include "core/Engine.h"

// Registers "Menu", "Gameplay", "Weapon", "LevelSelection" and "Upgrade", each built
// by its function below. Scenes are then switched only by TheUiManager::LoadScene.
void RegisterShellScenes(World& world);

void BuildMenuScene(World& world);
void BuildLevelSelectionScene(World& world);
void BuildWeaponScene(World& world);
void BuildUpgradeScene(World& world);
// Defined with the battle code (shell/GameplayScene.cpp).
void BuildGameplayScene(World& world);

// Creates the UI manager object (popup canvas and the twelve popups), which survives
// every scene change; returns the existing one when there already is a manager.
// Also registers the templates "Shell/UiManager" and "Shell/BlackCamera" and the
// "popups" section of the run report.
SceneObject* CreateUiManager(World& world);
