/*
 * Turns campaign jobs into child processes and their printed lines back into visits. Worker
 * threads draw job numbers from a shared atomic counter; for its number a worker starts the
 * program with that job's track and seed, blocks until the child has ended, parses the output and
 * stores the visits at the job's own index. So results keep the order of the jobs, whichever child
 * finishes first. A failure is remembered but stops nothing: the remaining jobs still run, and the
 * first error is handed back at the end.
 */
#include "tools/balance/CampaignRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

extern char** environ;

namespace balance {

std::string VisitLine(const LevelVisit& v) {
  return nlohmann::json{{"level", v.level},
                        {"difficulty", v.difficulty},
                        {"first_try_won", v.firstTryWon},
                        {"won", v.won},
                        {"tries", v.tries},
                        {"gems", v.gemsOnArrival},
                        {"stars", v.starsOnArrival},
                        {"seconds", v.firstBattleSeconds},
                        {"defense", v.firstDefenseLeft},
                        {"videos", v.videosWatched},
                        {"kit", v.kit}}
      .dump();
}

bool ParseVisitLine(const std::string& line, LevelVisit& v) {
  // With exceptions off, bad text gives a discarded value, which is no object, so stray output
  // between the visits is skipped.
  nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (!j.is_object() || !j.contains("level")) return false;
  try {
    v.level = j.at("level").get<int>();
    v.difficulty = j.at("difficulty").get<int>();
    v.firstTryWon = j.at("first_try_won").get<bool>();
    v.won = j.at("won").get<bool>();
    v.tries = j.at("tries").get<int>();
    v.gemsOnArrival = j.at("gems").get<int>();
    v.starsOnArrival = j.at("stars").get<int>();
    v.firstBattleSeconds = j.at("seconds").get<double>();
    // Only this and the kit may be missing; for the other keys at() throws. A false return can
    // leave v partly filled.
    v.firstDefenseLeft = j.value("defense", 0.0);
    v.videosWatched = j.at("videos").get<int>();
    v.kit = j.value("kit", "");
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  return true;
}

namespace {
// Runs the child to its end; its stdout in `out`. An empty string when fine.
std::string RunChild(const std::vector<std::string>& argv, std::string& out) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or the read below would never see the end of the
  // output.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return "cannot start " + argv[0];
  }
  char buffer[4096];
  // Drain the pipe before waiting: a child blocked on a full pipe would never exit, and waitpid
  // would hang.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal fails too. The number shown is the raw wait status, so on Linux exit code 2
  // reads as 512.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "a campaign child failed (status " + std::to_string(status) + ")";
  return "";
}
}  // namespace

bool RunCampaigns(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<CampaignJob>& jobs, int parallel, std::vector<std::vector<LevelVisit>>& result,
                  std::string& error) {
  result.assign(jobs.size(), {});
  std::atomic<size_t> next{0};
  std::mutex lock;
  std::string firstError;
  auto work = [&] {
    // With 3 jobs and 2 workers, the numbers 0, 1 and 2 go out once each; 3 and 4 end the workers.
    for (size_t i; (i = next++) < jobs.size();) {
      std::vector<std::string> argv{program};
      argv.insert(argv.end(), args.begin(), args.end());
      argv.insert(argv.end(), {"--track", std::to_string(jobs[i].track), "--seed", std::to_string(jobs[i].seed)});
      std::string out;
      std::string failed = RunChild(argv, out);
      std::vector<LevelVisit> visits;
      std::istringstream lines(out);
      for (std::string line; std::getline(lines, line);) {
        LevelVisit v;
        if (ParseVisitLine(line, v)) visits.push_back(v);
      }
      if (failed.empty() && visits.empty()) failed = "a campaign child reported no level";
      // The child ran outside the lock; only storing the outcome is serialised, because firstError
      // is shared.
      std::lock_guard<std::mutex> guard(lock);
      result[i] = std::move(visits);
      if (!failed.empty() && firstError.empty()) firstError = failed;
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < std::max(1, parallel); ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  error = firstError;
  return firstError.empty();
}

}  // namespace balance
