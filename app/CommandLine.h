#pragma once
// The command lines of holdline and its tools, on CLI11: every option is defined once
// with what it accepts, and the help text and the man page are made from the same
// definitions. A usage error is one line that names the option and what it accepts.
#include <CLI/CLI.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cli {

// True when the text is a value the option accepts.
using Check = std::function<bool(const std::string&)>;

class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description);

  // An option with one value: `value` names it in the help ("N", "FILE"), `accepts`
  // says what it takes ("a whole number from 0 to 100") for the help and the errors.
  template <class T>
  CLI::Option* Value(const std::string& name, T& target, const std::string& value, const std::string& accepts,
                     const std::string& help, Check check, bool showAccepts = true) {
    accepts_[LongName(name)] = accepts;
    return app_.add_option(name, target, showAccepts ? help + " (" + accepts + ")" : help)
        ->type_name(value)
        ->check(CLI::Validator(
            [accepts, check](std::string& text) {
              return check(text) ? std::string() : "needs " + accepts + ", not '" + text + "'";
            },
            ""));
  }
  // An option naming a file or folder: any text but the empty one.
  CLI::Option* Path(const std::string& name, std::string& target, const std::string& value, const std::string& help);
  CLI::Option* Flag(const std::string& name, bool& target, const std::string& help);
  // The footer of the help: a titled list of forms and their meanings, and a man
  // page section of the same under manTitle.
  void List(const std::string& title, const std::string& manTitle,
            const std::vector<std::pair<std::string, std::string>>& items);

  CLI::App& app() { return app_; }
  // Parses; "" when fine, else the one-line usage error. Never exits.
  std::string Parse(int argc, const char* const* argv);
  std::string Help() const;
  // A man(1) page in section 6 from the same definitions as Help(); `sections` is
  // more roff appended after the options.
  std::string ManPage(const std::string& summary, const std::string& version, const std::string& sections) const;
  // Text broken into lines of at most `width` characters.
  static std::string Wrap(const std::string& text, size_t width);

 private:
  static std::string LongName(const std::string& names);
  std::string Explain(const CLI::ParseError& e) const;
  std::string program_;
  CLI::App app_;
  std::map<std::string, std::string> accepts_;
  std::string listManTitle_;
  std::vector<std::pair<std::string, std::string>> list_;
};

// Decimal digits only (a '-' first when lo < 0), within lo..hi.
Check WholeNumber(long long lo, long long hi);
bool ReadWholeNumber(const std::string& text, long long lo, long long hi, long long& out);
// "a whole number from LO to HI"
std::string NumberRange(long long lo, long long hi);
Check OneOf(std::vector<std::string> names);
// "easy, normal or nightmare"
std::string Choices(const std::vector<std::string>& names);
Check NotEmpty();
// Plain text made safe for roff (dashes, backslashes, a leading dot).
std::string Roff(const std::string& text);

}  // namespace cli
