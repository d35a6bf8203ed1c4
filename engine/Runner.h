#pragma once
// The main loop shared by both back ends: poll input (and a script), run a frame,
// present, and at the end write the screenshot and the report.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/InputScript.h"
#include "engine/Platform.h"
#include "engine/World.h"

namespace engine {

struct RunOptions {
  int64_t maxFrames = -1;    // -1: until the window closes or the game quits
  bool fixedStep = false;    // 1/60 s per frame whatever the real time
  std::string screenshotPath;
  std::string reportPath;
  InputScript* script = nullptr;
  bool pauseWhenUnfocused = true;
};

class Runner {
 public:
  Runner(World& world, Platform& platform);
  int Run(const RunOptions& options);
  // Runs one frame with the given real delta (used by Run, tests and benchmarks).
  void Step(double realDelta);
  int64_t frames() const { return frames_; }

  // Game folders add their state to the report.
  static void AddReportSection(const std::string& key, std::function<nlohmann::json()> fn);
  static void ClearReportSections();
  nlohmann::json Report() const;
  // Called every frame before the world runs, to add input (the autoplay bot).
  std::function<void(World&, std::vector<InputEvent>&)> inputHook;
  // Called after every frame (the autoplay bot ends runs here).
  std::function<void(World&)> afterFrame;

 private:
  World& world_;
  Platform& platform_;
  InputScript* script_ = nullptr;
  std::vector<InputEvent> events_;
  DrawList draw_;
  int64_t frames_ = 0;
};

}  // namespace engine
