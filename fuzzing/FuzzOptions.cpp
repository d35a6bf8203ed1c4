// The command line: arguments split at NUL bytes. Any list of arguments is either
// options or one reason to print.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"holdline"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  if (size > 0) args.push_back(current);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ParsedOptions parsed = ParseOptions(static_cast<int>(args.size()), argv.data());
  // A usage error is one line.
  if (parsed.error.find('\n') != std::string::npos) fuzz::Broken();
  return 0;
}
