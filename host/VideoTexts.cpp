#include "host/VideoTexts.h"

namespace VideoTexts {

std::string SecondsLeft(int seconds) { return "还剩 " + std::to_string(seconds) + " 秒"; }

std::string LeftToday(int left, int perDay) {
  if (left <= 0) return "今日视频奖励已领完";
  return "今日剩余视频 " + std::to_string(left) + "/" + std::to_string(perDay);
}

std::string NoneLeftToday(int perDay) {
  return "今天的 " + std::to_string(perDay) + " 个视频奖励已经领完，明天再来吧";
}

}  // namespace VideoTexts
