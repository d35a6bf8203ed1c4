/*
 * Passes Chinese catalog messages to engine::Tr for lookup, with their numbers already turned into
 * text to fill the {} places in order.
 */
#include "host/VideoTexts.h"

#include "engine/Language.h"

namespace VideoTexts {

std::string SecondsLeft(int seconds) { return engine::Tr("还剩 {} 秒", {std::to_string(seconds)}); }

std::string LeftToday(int left, int perDay) {
  // Zero or a negative count gives the "none left" text.
  if (left <= 0) return engine::Tr("今日视频奖励已领完");
  return engine::Tr("今日剩余视频 {}/{}", {std::to_string(left), std::to_string(perDay)});
}

std::string NoneLeftToday(int perDay) {
  return engine::Tr("今天的 {} 个视频奖励已经领完，明天再来吧", {std::to_string(perDay)});
}

}  // namespace VideoTexts
