/*
 * Builds a program's command line on CLI11, so that one set of declarations yields the parser, the
 * help text and the manual page. Options and the optional list are declared first, because Parse,
 * Help and ManPage read what has been stored by then. Errors come back as text from Parse,
 * reworded by Explain, and are not thrown at the caller. The functions at the end make checks for
 * option values and the matching phrases that tell the user what is accepted.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <sstream>

namespace cli {

// A leading dot or quote would be read as a request, a backslash as an escape.
std::string Roff(const std::string& s) {
  std::string out;
  for (char c : s) {
    // A plain "-" may be typeset as a hyphen, which breaks copying an option from the page; "\-"
    // stays a minus sign.
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // "\&" prints nothing but moves the dot or quote off the start of the line: ".5" becomes "\&.5".
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

namespace {

constexpr size_t kNameColumn = 26, kLineWidth = 80;

// "-h, --help"
std::string OptionNames(const CLI::Option* o) {
  std::string names = o->get_name(false, true);
  // The search resumes two characters on, past the comma and the space just inserted.
  for (size_t at = names.find(','); at != std::string::npos; at = names.find(',', at + 2)) names.insert(at + 1, " ");
  return names;
}

}  // namespace

// Fills lines greedily and returns them without a final newline. With width 10, "play one level"
// becomes "play one" and "level", since 8 + 1 + 5 is over 10. Runs of white space, line breaks
// included, shrink to one space, and a word longer than the width stays whole on its own line.
std::string CommandLine::Wrap(const std::string& text, size_t width) {
  std::string out, line;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line;
}

namespace {

// The help: each option with the name of its value, its text wrapped under it.
class Formatter : public CLI::Formatter {
 public:
  std::string make_option_name(const CLI::Option* o, bool) const override { return OptionNames(o); }
  std::string make_option_opts(const CLI::Option* o) const override {
    // A flag has type size 0 and so shows no value name.
    return o->get_type_size() != 0 ? " " + o->get_type_name() : "";
  }
  std::string make_option_desc(const CLI::Option* o) const override {
    // Leaves 80 - 26 = 54 characters, so the name column and the text together fit the line.
    return CommandLine::Wrap(o->get_description(), kLineWidth - kNameColumn);
  }
  std::string make_description(const CLI::App* app) const override {
    return CommandLine::Wrap(app->get_description(), kLineWidth) + "\n\n";
  }
  std::string make_usage(const CLI::App* app, std::string name) const override {
    return CLI::Formatter::make_usage(app, name) + "\n";
  }
  std::string make_group(std::string group, bool, std::vector<const CLI::Option*> opts) const override {
    std::string out = group + ":\n";
    for (const CLI::Option* o : opts) out += make_option(o, false);
    return out;
  }
};

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : program_(program), app_(description, program) {
  // New options copy these defaults, so this must come before any is added. A repeated option then
  // takes its last value: "--seed 1 --seed 2" gives 2.
  app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Called without a name, this removes CLI11's own help flag, so parsing does not stop for help
  // by itself; the text is available through Help.
  app_.set_help_flag();
  auto formatter = std::make_shared<Formatter>();
  formatter->column_width(kNameColumn);
  app_.formatter(formatter);
}

std::string CommandLine::LongName(const std::string& names) {
  // "-h,--help" -> "--help"
  size_t at = names.rfind(',');
  return at == std::string::npos ? names : names.substr(at + 1);
}

// The check refuses any text that begins with a dash, so a file really named "-x" has to be given
// as "./-x".
CLI::Option* CommandLine::Path(const std::string& name, std::string& target, const std::string& value,
                               const std::string& help) {
  // "--screenshot --headless" would otherwise write a file named "--headless".
  auto check = [](const std::string& text) { return !text.empty() && text[0] != '-'; };
  return Value(name, target, value, "a " + std::string(value == "DIR" ? "folder" : "file name"), help, check, false);
}

void CommandLine::List(const std::string& title, const std::string& manTitle,
                       const std::vector<std::pair<std::string, std::string>>& items) {
  // The raw items are kept for ManPage, which formats them its own way, while the footer below is
  // laid out for the terminal. A second call replaces the first list in both.
  listManTitle_ = manTitle;
  list_ = items;
  std::string footer = title + ":\n";
  for (const auto& [form, meaning] : items) {
    footer += "  " + form + "\n";
    // Wrapped to 74, because each line is then indented by 6. The loop cuts the text at its
    // newlines to indent every line and not just the first.
    std::string wrapped = Wrap(meaning, kLineWidth - 6);
    for (size_t at = 0; at < wrapped.size();) {
      size_t end = wrapped.find('\n', at);
      if (end == std::string::npos) end = wrapped.size();
      footer += "      " + wrapped.substr(at, end - at) + "\n";
      at = end + 1;
    }
  }
  app_.footer(footer);
}

CLI::Option* CommandLine::Flag(const std::string& name, bool& target, const std::string& help) {
  // A flag takes no value: "--mute=yes" is a usage error, not a quiet "on".
  return app_.add_flag(name, target, help)->disable_flag_override();
}

// Turns a CLI11 error into a sentence for the user, by the error's type and the layout of its
// message. Anything not recognised falls through to CLI11's own words.
std::string CommandLine::Explain(const CLI::ParseError& e) const {
  std::string what = e.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
    auto at = what.find(": ");
    std::string arg = at == std::string::npos ? what : what.substr(at + 2);
    // Several leftover arguments are listed with spaces between them; only the first is named.
    if (auto space = arg.find(' '); space != std::string::npos) arg = arg.substr(0, space);
    return (arg.rfind("-", 0) == 0 ? "unknown option '" : "unexpected argument '") + arg + "' (see --help)";
  }
  // CLI11 puts the option's name first: "--frames: ...".
  auto colon = what.find(": ");
  std::string name = colon == std::string::npos ? "" : what.substr(0, colon);
  auto accepts = accepts_.find(name);
  // "--frames: must be positive" becomes "--frames must be positive".
  if (dynamic_cast<const CLI::ValidationError*>(&e) && colon != std::string::npos)
    return name + " " + what.substr(colon + 2);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    if (accepts != accepts_.end()) return name + " needs a value: " + accepts->second;
    // "mute was given a disallowed flag override"
    if (auto space = what.find(' '); space != std::string::npos && what.find("flag override") != std::string::npos)
      return "--" + what.substr(0, space) + " is a flag and takes no value";
  }
  if (dynamic_cast<const CLI::ConversionError*>(&e) && colon != std::string::npos)
    return name + " is a flag and takes no value";
  return what;
}

// Returns an empty string on success and otherwise one line for the user.
std::string CommandLine::Parse(int argc, const char* const* argv) {
  try {
    app_.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // The error quotes what was typed: control characters are shown escaped, so the
    // message stays one line and sends nothing to the terminal.
    std::string line;
    // The unsigned type matters: as negative chars, the bytes of UTF-8 text would pass the test
    // below 0x20 and be escaped. A newline comes out as "\x0a".
    for (unsigned char c : Explain(e)) {
      if (c < 0x20 || c == 0x7f) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        line += hex;
      } else {
        line += static_cast<char>(c);
      }
    }
    return line;
  }
  return "";
}

std::string CommandLine::Help() const { return app_.help(); }

// The summary, names and descriptions are escaped by Roff, but sections is appended as it stands
// and must already be roff source.
std::string CommandLine::ManPage(const std::string& summary, const std::string& version,
                                 const std::string& sections) const {
  std::string upper;
  // The cast to unsigned char is required, as toupper is undefined for negative values other than
  // EOF.
  for (char c : program_) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string out = ".TH " + upper + " 6 \"\" \"" + program_ + " " + version + "\" \"Games\"\n";
  out += ".SH NAME\n" + Roff(program_) + " \\- " + Roff(summary) + "\n";
  out += ".SH SYNOPSIS\n.B " + Roff(program_) + "\n[\\fIoptions\\fR]\n";
  out += ".SH DESCRIPTION\n" + Roff(app_.get_description()) + "\n";
  std::vector<std::string> groups;
  for (const CLI::Option* o : app_.get_options()) {
    // Collects the groups in the order of their first option, which is the order of the headings.
    // With a single group the heading is left out.
    if (std::find(groups.begin(), groups.end(), o->get_group()) == groups.end()) groups.push_back(o->get_group());
  }
  out += ".SH OPTIONS\n";
  for (const std::string& group : groups) {
    if (groups.size() > 1) out += ".SS " + Roff(group) + "\n";
    for (const CLI::Option* o : app_.get_options()) {
      if (o->get_group() != group) continue;
      out += ".TP\n\\fB" + Roff(OptionNames(o)) + "\\fR";
      if (o->get_items_expected_max() > 0) out += " \\fI" + Roff(o->get_type_name()) + "\\fR";
      out += "\n" + Roff(o->get_description()) + "\n";
    }
  }
  if (!list_.empty()) {
    out += ".SH " + Roff(listManTitle_) + "\n";
    for (const auto& [form, meaning] : list_) out += ".TP\n\\fB" + Roff(form) + "\\fR\n" + Roff(meaning) + "\n";
  }
  return out + sections;
}

// Accepts the text only if all of it is a number within lo and hi: "12x", " 12" and "+12" fail, as
// does a value too large for long long. When lo is not negative, "-0" is refused too. On failure
// out keeps its old value.
bool ReadWholeNumber(const std::string& text, long long lo, long long hi, long long& out) {
  if (text.empty() || (text[0] == '-' && lo >= 0)) return false;
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || v < lo || v > hi) return false;
  out = v;
  return true;
}

Check WholeNumber(long long lo, long long hi) {
  // The limits are captured by value, since the check is called long after this function has
  // returned. NumberRange with the same limits gives the phrase to match.
  return [lo, hi](const std::string& text) {
    long long v = 0;
    return ReadWholeNumber(text, lo, hi, v);
  };
}

std::string NumberRange(long long lo, long long hi) {
  return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

// The match is exact, including upper and lower case. The list moves into the check, which then
// owns it.
Check OneOf(std::vector<std::string> names) {
  return [names = std::move(names)](const std::string& text) {
    return std::find(names.begin(), names.end(), text) != names.end();
  };
}

std::string Choices(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    // Three names give "a, b or c", two give "a or b", and one stands alone; an empty list gives
    // an empty string.
    if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
    out += names[i];
  }
  return out;
}

Check NotEmpty() {
  return [](const std::string& text) { return !text.empty(); };
}

}  // namespace cli
