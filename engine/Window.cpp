/*
 * Forwards fullscreen calls through one process-wide pointer that is only borrowed, so the
 * platform's owner has to detach it before destroying it.
 */
#include "engine/Window.h"

#include "engine/Platform.h"

namespace engine {
namespace {
Platform* g_platform = nullptr;
}

void Window::Attach(Platform* platform) { g_platform = platform; }
void Window::Detach(Platform* platform) {
  if (g_platform == platform) g_platform = nullptr;
}
void Window::SetFullscreen(bool on) {
  if (g_platform) g_platform->SetFullscreen(on);
}
bool Window::IsFullscreen() { return g_platform && g_platform->IsFullscreen(); }

}  // namespace engine
