#pragma once
// Runs many campaigns at once: a pool of threads, each playing one seed at a time in a
// child process of this program (the game's state is process-wide, so a campaign
// owns its process), and the visits back as JSON lines on the child's stdout.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/balance/CampaignPlayer.h"

namespace balance {

struct CampaignJob {
  int track = 0;
  uint64_t seed = 1;
};

// One line of JSON per visit, and back; false on a line that is not a visit.
std::string VisitLine(const LevelVisit& v);
bool ParseVisitLine(const std::string& line, LevelVisit& out);

// Runs `program args... --track T --seed S` for every job, `parallel` at a time;
// the visits of job i are result[i]. False (with the first failure) when a child
// could not start, failed, or printed no visit.
bool RunCampaigns(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<CampaignJob>& jobs, int parallel, std::vector<std::vector<LevelVisit>>& result,
                  std::string& error);

}  // namespace balance
