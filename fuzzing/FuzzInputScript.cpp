// The input-script parser (--input-script): any text is either a script whose times
// never go backwards or one reason naming its line.
#include <string>

#include "FuzzSupport.h"
#include "engine/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::InputScript script;
  std::string error;
  if (!engine::InputScript::Parse(text, script, error)) {
    if (error.rfind("line ", 0) != 0) fuzz::Broken();
    return 0;
  }
  double last = 0;
  for (const auto& e : script.entries()) {
    if (!(e.time >= last)) fuzz::Broken();
    last = e.time;
  }
  return 0;
}
