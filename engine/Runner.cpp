#include "engine/Runner.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {
namespace {
bool g_quit = false;
std::map<std::string, std::function<nlohmann::json()>>& Sections() {
  static std::map<std::string, std::function<nlohmann::json()>> s;
  return s;
}
}  // namespace

void Application::Quit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
void Application::ClearQuit() { g_quit = false; }

Runner::Runner(World& world, Platform& platform) : world_(world), platform_(platform) {
  events_.reserve(64);
  draw_.commands.reserve(8192);
}

void Runner::AddReportSection(const std::string& key, std::function<nlohmann::json()> fn) {
  Sections()[key] = std::move(fn);
}
void Runner::ClearReportSections() { Sections().clear(); }

nlohmann::json Runner::Report() const {
  nlohmann::json j;
  j["frames"] = frames_;
  j["displayed_frames"] = displayed_;
  j["scene"] = world_.ActiveSceneName();
  j["seconds"] = world_.time().UnscaledTime();
  for (auto& [k, fn] : Sections()) j[k] = fn();
  return j;
}

void Runner::Poll() {
  int w = 0, h = 0;
  platform_.WindowSize(w, h);
  world_.SetScreenSize(w, h);
  if (!platform_.PollEvents(events_)) Application::Quit();
}

void Runner::RunStep() {
  // The script and the bot speak for the step about to run.
  const uint64_t step = world_.time().FrameCount() + 1;
  if (script_) script_->Feed(step, world_, events_);
  if (inputHook) inputHook(world_, events_);
  world_.Step(events_);
  events_.clear();
  ++frames_;
}

void Runner::Draw() {
  ++displayed_;
  if (platform_.WantsDraw()) {
    world_.CollectDraw(draw_);
    platform_.Present(draw_);
  }
}

int Runner::StepsDue(double realSeconds) {
  constexpr double kMaxFrameTime = 0.1;
  // Up to a twentieth of a step early: a frame rate that matches the step rate runs
  // one step every frame despite jitter; what is taken early is owed back.
  constexpr double kEarly = 0.05;
  const int perFrame = world_.time().StepsPerFrame();
  const double dt = realSeconds < 0 ? 0 : (realSeconds > kMaxFrameTime ? kMaxFrameTime : realSeconds);
  owed_ += dt * TimeState::kStepsPerSecond * perFrame;
  const int bound = TimeState::kMaxStepsPerFrame * perFrame;
  int n = 0;
  while (owed_ >= 1 - kEarly && n < bound) {
    owed_ -= 1;
    ++n;
  }
  if (n == bound && owed_ > 0) owed_ = 0;  // too far behind: let it go
  return n;
}

int Runner::Frame(double realSeconds) {
  Poll();
  const int n = StepsDue(realSeconds);
  for (int i = 0; i < n && !(maxSteps_ >= 0 && frames_ >= maxSteps_); ++i) RunStep();
  if (n > 0 || displayed_ == 0) Draw();  // with no step there is nothing new to show
  return n;
}

void Runner::WaitForNextStep(double spent) const {
  const double wait = (1 - owed_) / (TimeState::kStepsPerSecond * world_.time().StepsPerFrame()) - spent;
  std::this_thread::sleep_for(std::chrono::duration<double>(std::clamp(wait, 0.0, TimeState::kStep)));
}

void Runner::Frame() {
  Poll();
  const int n = world_.time().StepsPerFrame();
  for (int i = 0; i < n && !(maxSteps_ >= 0 && frames_ >= maxSteps_); ++i) RunStep();
  Draw();
}

int Runner::Run(const RunOptions& options) {
  script_ = options.script;
  maxSteps_ = options.maxFrames;
  double last = platform_.Seconds();
  while (!Application::QuitRequested()) {
    if (maxSteps_ >= 0 && frames_ >= maxSteps_) break;
    if (!options.realTime) {
      Frame();
      continue;
    }
    if (options.pauseWhenUnfocused && Settings::PauseWhenUnfocused() && !platform_.HasFocus()) {
      // Keep the window responsive but let no game time pass.
      std::vector<InputEvent> ignored;
      if (!platform_.PollEvents(ignored)) Application::Quit();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      last = platform_.Seconds();
      continue;
    }
    const double now = platform_.Seconds();
    const int steps = Frame(now - last);
    last = now;
    // No step was due: sleep until one is rather than spin on the same picture.
    if (steps == 0) WaitForNextStep(platform_.Seconds() - now);
  }
  int rc = 0;
  if (!options.screenshotPath.empty()) {
    std::string error;
    if (platform_.SaveScreenshot(options.screenshotPath, &error)) {
      Log::Info("screenshot saved to " + options.screenshotPath);
    } else {
      Log::Error("screenshot failed: " + error);
      rc = 1;
    }
  }
  if (!options.reportPath.empty()) {
    std::string error;
    if (!Files::WriteAtomic(options.reportPath, Report().dump(2) + "\n", &error)) {
      Log::Error("report not written: " + error);
      rc = 1;
    }
  }
  return rc;
}

}  // namespace engine
