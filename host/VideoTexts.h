#pragma once
// Every text the desktop host's videos show, in one place; each is a message of the
// catalog (po/en.po), with {} where a number goes.
#include <string>

#include "engine/Language.h"

namespace VideoTexts {

inline constexpr const char* kTitle = engine::Translatable("观看视频");
inline constexpr const char* kHint = engine::Translatable("看完视频即可领取奖励\n提前关闭没有奖励");
inline constexpr const char* kClosedEarly = engine::Translatable("视频没有看完，这次没有奖励");

// "还剩 12 秒"
std::string SecondsLeft(int seconds);
// "今日剩余视频 7/10", or that none are left.
std::string LeftToday(int left, int perDay);
// Why a video asked for today pays nothing.
std::string NoneLeftToday(int perDay);

}  // namespace VideoTexts
