#include "engine/Runner.h"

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
  j["scene"] = world_.ActiveSceneName();
  j["seconds"] = world_.time().UnscaledTime();
  for (auto& [k, fn] : Sections()) j[k] = fn();
  return j;
}

void Runner::Step(double realDelta) {
  events_.clear();
  int w = 0, h = 0;
  platform_.WindowSize(w, h);
  world_.SetScreenSize(w, h);
  if (!platform_.PollEvents(events_)) Application::Quit();
  if (script_) script_->Feed(world_.time().UnscaledTime() + realDelta, world_, events_);
  if (inputHook) inputHook(world_, events_);
  world_.Frame(realDelta, events_);
  ++frames_;
  if (afterFrame) afterFrame(world_);
  if (platform_.WantsDraw()) {
    world_.CollectDraw(draw_);
    platform_.Present(draw_);
  }
}

int Runner::Run(const RunOptions& options) {
  script_ = options.script;
  constexpr double kStep = 1.0 / 60.0;
  double last = platform_.Seconds();
  while (!Application::QuitRequested()) {
    if (options.maxFrames >= 0 && frames_ >= options.maxFrames) break;
    double dt = kStep;
    if (!options.fixedStep) {
      double now = platform_.Seconds();
      dt = now - last;
      last = now;
      if (options.pauseWhenUnfocused && Settings::PauseWhenUnfocused() && !platform_.HasFocus()) {
        // Keep the window responsive but let no game time pass.
        std::vector<InputEvent> ignored;
        if (!platform_.PollEvents(ignored)) Application::Quit();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        last = platform_.Seconds();
        continue;
      }
    }
    Step(dt);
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
