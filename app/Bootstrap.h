#pragma once
// Start-up steps shared by the game, the tests and the benchmarks.
#include <string>

#include "core/Engine.h"
#include "core/TheEnumManager.h"

struct ResourceOptions {
  bool paintArt = true;         // false: sprite sizes only (headless)
  bool synthesizeSound = true;  // false: silent clips of the right length
  std::string contentDir;       // "" = default
  bool contentLoaded = false;   // LoadContent already ran (the program checked it first)
};

// Once per process: art, sounds, content (validated) and every template. False with
// one line naming the bad content file, entry and field.
bool PrepareGameResources(const ResourceOptions& options, std::string& error);
// The art and the sounds of PrepareGameResources begun on a thread of their own, so
// that the window opens meanwhile; PrepareGameResources then waits for them. A
// program that leaves before it calls FinishPreparingGameResources (false when
// nothing was begun).
void StartPreparingGameResources(const ResourceOptions& options);
bool FinishPreparingGameResources();

// Once per world: the scenes and the persistent managers (UI, audio, player data).
// mode is "", "release" or "debug".
void CreatePersistentObjects(World& world, const std::string& mode);

// Stores the level (1-based) and difficulty in the record and opens its battle now.
void StartAtLevel(World& world, int levelNumber, TheEnumManager::DIFFICUFT difficulty);
// Opens the first scene (the menu) now.
void StartAtMenu(World& world);
