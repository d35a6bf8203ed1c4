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
  Options options;
  std::string error;
  if (!ParseOptions(static_cast<int>(args.size()), argv.data(), options, error) && error.empty()) fuzz::Broken();
  return 0;
}
