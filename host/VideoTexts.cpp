#include "host/VideoTexts.h"

#include "engine/Language.h"

namespace VideoTexts {
namespace {
// The message in the current language with its {} filled in order.
std::string Fill(const char* message, std::initializer_list<int> numbers) {
  std::string text = engine::Tr(message);
  size_t at = 0;
  for (int n : numbers) {
    at = text.find("{}", at);
    if (at == std::string::npos) break;
    const std::string digits = std::to_string(n);
    text.replace(at, 2, digits);
    at += digits.size();
  }
  return text;
}
}  // namespace

std::string SecondsLeft(int seconds) { return Fill("还剩 {} 秒", {seconds}); }

std::string LeftToday(int left, int perDay) {
  if (left <= 0) return engine::Tr("今日视频奖励已领完");
  return Fill("今日剩余视频 {}/{}", {left, perDay});
}

std::string NoneLeftToday(int perDay) { return Fill("今天的 {} 个视频奖励已经领完，明天再来吧", {perDay}); }

}  // namespace VideoTexts
