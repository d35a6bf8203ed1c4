#pragma once
// The main loop shared by both back ends: poll input, run the world's fixed steps
// (feeding a script step by step), present the latest state, and at the end write the
// screenshot and the report.
//
// In real time (a window someone watches) each displayed frame adds its real time,
// clamped to 0.1 s, to an accumulator and runs the steps it holds, at most
// kMaxStepsPerFrame x StepsPerFrame, so a slow machine slows the game instead of
// spiralling; a frame with no step due draws nothing and the loop sleeps until one is. Otherwise
// (headless, off screen) every displayed frame runs StepsPerFrame steps at once.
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
  int64_t maxFrames = -1;  // steps; -1: until the window closes or the game quits
  bool realTime = true;    // steps follow the real clock; false: as fast as possible
  std::string screenshotPath;
  std::string reportPath;
  InputScript* script = nullptr;
  bool pauseWhenUnfocused = true;
};

class Runner {
 public:
  Runner(World& world, Platform& platform);
  int Run(const RunOptions& options);
  // One displayed frame after this much real time: runs the steps that time is worth
  // and answers how many; draws only when one ran.
  int Frame(double realSeconds);
  // Sleeps until the next step is due (after a Frame that ran none), less the seconds
  // that Frame itself took (the first one draws without a step, uploading its pictures).
  void WaitForNextStep(double spent = 0) const;
  // One displayed frame that runs its StepsPerFrame steps at once (tests, benchmarks).
  void Frame();
  // Timed input fed step by step (Run sets the one of its options).
  void SetScript(InputScript* script) { script_ = script; }
  // Steps run so far (the report's "frames").
  int64_t frames() const { return frames_; }
  // Displayed frames so far.
  int64_t displayedFrames() const { return displayed_; }

  // Game folders add their state to the report.
  static void AddReportSection(const std::string& key, std::function<nlohmann::json()> fn);
  static void ClearReportSections();
  nlohmann::json Report() const;
  // Called before every step, to add input (the autoplay bot).
  std::function<void(World&, std::vector<InputEvent>&)> inputHook;

 private:
  // Reads the window and its input; false once the user closed it.
  void Poll();
  void RunStep();
  void Draw();
  int StepsDue(double realSeconds);

  World& world_;
  Platform& platform_;
  InputScript* script_ = nullptr;
  int64_t maxSteps_ = -1;
  std::vector<InputEvent> events_;  // held until the next step takes them
  DrawList draw_;
  double owed_ = 0;  // steps of real time not yet run
  int64_t frames_ = 0;
  int64_t displayed_ = 0;
};

}  // namespace engine
