// holdline-desktop: writes what the installed game brings besides itself, at build
// time, from the game's own code: the icons (painted by the art) and the man page
// (made from the command line's option table).
//
//   holdline-desktop icons DIR SIZE...   DIR/<SIZE>x<SIZE>/apps/holdline.png
//   holdline-desktop manpage FILE        holdline.6
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Options.h"
#include "art/AppIcon.h"
#include "engine/Files.h"
#include "engine/Png.h"

namespace {

int Icons(const std::string& dir, const std::vector<int>& sizes) {
  for (int size : sizes) {
    auto folder = std::filesystem::path(dir) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    std::vector<uint8_t> rgba = art::PaintAppIcon(size);
    if (!engine::WritePng((folder / "holdline.png").string(), size, size, rgba.data(), &error)) {
      std::fprintf(stderr, "holdline-desktop: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

int ManPage(const std::string& file) {
  std::string error;
  if (!engine::Files::WriteAtomic(file, ManPageText(), &error)) {
    std::fprintf(stderr, "holdline-desktop: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  cli::CommandLine line("holdline-desktop", "Writes the installed game's icons and man page.");
  CLI::App& app = line.app();
  app.require_subcommand(1);
  bool help = false;
  line.Flag("-h,--help", help, "print this help and exit");
  std::string iconDir, manFile;
  std::vector<int> sizes;
  CLI::App* icons = app.add_subcommand("icons", "paint the icon at each SIZE into DIR/SIZExSIZE/apps/");
  icons->add_option("DIR", iconDir, "the icon theme folder")->required();
  icons->add_option("SIZE", sizes, "icon sizes in pixels")->required()->check(CLI::Range(16, 1024));
  CLI::App* man = app.add_subcommand("manpage", "write holdline.6");
  man->add_option("FILE", manFile, "the page to write")->required();
  if (std::string error = line.Parse(argc, argv); !error.empty() && !help) {
    std::fprintf(stderr, "holdline-desktop: %s\n", error.c_str());
    return 2;
  }
  if (help) {
    std::fputs(line.Help().c_str(), stdout);
    return 0;
  }
  return *icons ? Icons(iconDir, sizes) : ManPage(manFile);
}
