#pragma once
// The campaign's first-try win rate per level as a PNG: one line per difficulty, its
// 95 % band shaded, chapter borders as thin verticals.
#include <string>
#include <vector>

#include "tools/balance/CampaignStats.h"

namespace balance {

bool PlotWinRates(const std::vector<LevelSummary>& rows, const std::vector<int>& wavesOfLevel, const std::string& path,
                  std::string& error);

}  // namespace balance
