// Icons: currencies, supports, guns, defenses, upgrades, check-in rewards and the
// small glyphs that sit on buttons.
#include <cmath>
#include <string>

#include "art/Symbols.h"

namespace art {

namespace {

// Paints the interface icons with cairo and registers each one under an "icon/..." name.
// RegisterIconArt is the only way in: it hands AddUi a name, a tile size and a painter, and for
// some icons passes the same name on to AddGray afterwards. Button glyphs mostly build a path and
// finish it through GlyphFill or GlyphStroke, while picture icons forward to the shared Draw
// functions. Upgrade icons are assembled from a table row as medal, symbol and badge, layered in
// that order through DrawCached. A fill rule or transform changed by a painter is put back before
// it returns, because the cairo context is shared state.
constexpr double kPi = 3.14159265358979323846;
// Many glyph painters ignore w and h and use literal coordinates on a 128 by 128 grid, so changing
// this value alone would leave them off centre.
constexpr int kIcon = 128;
constexpr Rgba kGlyph = Hex(0xffffff);

// A white shape with the dark outline, for glyphs that sit on coloured buttons.
void GlyphFill(cairo_t* cr) { FillOutline(cr, kGlyph, 9); }

// Strokes the current path twice, wide in ink and then narrower in white, so an even dark rim of
// 4.5 shows on each side. With width 7 the ink is 16 wide and (16 - 7) / 2 = 4.5. The first stroke
// must preserve the path or the second would have nothing to draw; the second one clears it.
void GlyphStroke(cairo_t* cr, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width + 9);
  SetColor(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, width);
  SetColor(cr, kGlyph);
  cairo_stroke(cr);
}

// Walks round the circle in eight steps of 45 degrees, adding two tooth corners at radius 50 and
// two valley corners at radius 38. The angles must keep rising or the outline would cross itself:
// the first step ends at 0.56 and the next begins at 0.785 - 0.22 = 0.565.
void Gear(cairo_t* cr, double w, double h) {
  double cx = w / 2, cy = h / 2;
  std::vector<Pt> pts;
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4;
    for (double d : {-0.22, 0.22}) {
      double r = 50;
      pts.push_back({cx + r * std::cos(a + d), cy + r * std::sin(a + d)});
    }
    for (double d : {0.36, 0.56}) {
      double r = 38;
      pts.push_back({cx + r * std::cos(a + d), cy + r * std::sin(a + d)});
    }
  }
  RoundedPolygon(cr, pts, 3);
  // The hub circle joins the gear outline in one path, and the even-odd rule turns it into a hole
  // whichever way the two outlines run.
  Circle(cr, cx, cy, 16);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  GlyphFill(cr);
  // Back to cairo's default rule, so later fills on this context do not get holes where shapes
  // overlap.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Draws the cone, then either two sound waves or a cross to its right. Only the height is used for
// placement; x values are fixed.
void Speaker(cairo_t* cr, double w, double h, bool on) {
  double cy = h / 2;
  Polygon(cr, {{18, cy - 16}, {38, cy - 16}, {62, cy - 38}, {62, cy + 38}, {38, cy + 16}, {18, cy + 16}});
  GlyphFill(cr);
  if (on) {
    // Both arcs are centred at x 64 and open about 46 degrees up and down from straight right.
    // With their ink, 16 wide, they cover radii 12 to 28 and 30 to 46, so the waves stay apart.
    for (double r : {20.0, 38.0}) {
      // cairo_arc draws a line from an existing current point to the start of the arc, so the path
      // has to be empty here.
      cairo_new_path(cr);
      cairo_arc(cr, 64, cy, r, -0.8, 0.8);
      GlyphStroke(cr, 7);
    }
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, 78, cy - 18);
    cairo_line_to(cr, 110, cy + 18);
    cairo_move_to(cr, 110, cy - 18);
    cairo_line_to(cr, 78, cy + 18);
    GlyphStroke(cr, 8);
  }
  (void)w;
}

// The two note heads and the beamed stems go into one path and are filled together, so no outline
// is drawn between head and stem. The stems share the right edge of their heads: 38 + 16 = 54 and
// 86 + 16 = 102.
void MusicNote(cairo_t* cr, double w, double h, bool on) {
  (void)w;
  (void)h;
  cairo_new_path(cr);
  Ellipse(cr, 38, 92, 16, 12);
  Ellipse(cr, 86, 82, 16, 12);
  Polygon(cr, {{46, 90}, {46, 32}, {102, 20}, {102, 80}, {94, 80}, {94, 36}, {54, 45}, {54, 90}});
  GlyphFill(cr);
  // The muted form adds a slash on top of the finished note: ink 20 wide under red 10 wide, which
  // leaves a dark margin of 5 on each side.
  if (!on) {
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 18);
    cairo_line_to(cr, 110, 110);
    cairo_set_line_width(cr, 20);
    SetColor(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 10);
    SetColor(cr, Hex(0xe0402e));
    cairo_stroke(cr);
  }
}

// One outline covers roof, walls and door; the door is a notch cut up from the base between x 54
// and 74. The points mirror around x 64, so move them in pairs.
void House(cairo_t* cr, double, double) {
  Polygon(cr, {{64, 14},
               {116, 60},
               {102, 60},
               {102, 112},
               {74, 112},
               {74, 82},
               {54, 82},
               {54, 112},
               {26, 112},
               {26, 60},
               {12, 60}});
  GlyphFill(cr);
}

// The box around the triangle is centred at x 73, but its centre of mass is (36 + 110 + 36) / 3,
// about 61, which is why it looks balanced in a 128 tile.
void PlayTriangle(cairo_t* cr, double, double) {
  RoundedPolygon(cr, {{36, 18}, {110, 64}, {36, 110}}, 8);
  GlyphFill(cr);
}

// The arc runs clockwise on screen from -45 to 261 degrees, leaving a gap of 54 degrees at the
// upper right. The arrowhead is filled afterwards so that it covers the stroke ends beside that
// gap.
void Replay(cairo_t* cr, double, double) {
  cairo_new_path(cr);
  cairo_arc(cr, 64, 66, 36, -kPi * 0.25, kPi * 1.45);
  GlyphStroke(cr, 13);
  Polygon(cr, {{78, 10}, {108, 36}, {70, 48}});
  GlyphFill(cr);
}

// Only the right-pointing arrow is described. For the left one the axes are flipped so that x
// becomes 128 - x, which moves the tip from 114 to 14. The save and restore pair keeps the flip
// from reaching later drawing.
void Arrow(cairo_t* cr, double, double, bool left) {
  cairo_save(cr);
  if (left) {
    cairo_translate(cr, 128, 0);
    cairo_scale(cr, -1, 1);
  }
  Polygon(cr, {{14, 50}, {62, 50}, {62, 22}, {114, 64}, {62, 106}, {62, 78}, {14, 78}});
  GlyphFill(cr);
  cairo_restore(cr);
}

// The handle and rail are an open stroked line; the basket is filled over it, and both wheels
// share one path and one fill.
void Cart(cairo_t* cr, double, double) {
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 26);
  cairo_line_to(cr, 28, 26);
  cairo_line_to(cr, 42, 82);
  cairo_line_to(cr, 100, 82);
  GlyphStroke(cr, 8);
  Polygon(cr, {{32, 36}, {116, 36}, {104, 72}, {42, 72}});
  GlyphFill(cr);
  Circle(cr, 48, 102, 10);
  Circle(cr, 94, 102, 10);
  GlyphFill(cr);
}

// Dot and bar are filled one after the other with a gap of 9 between them, from y 41 to 50, which
// their outlines share.
void Info(cairo_t* cr, double, double) {
  Circle(cr, 64, 28, 13);
  GlyphFill(cr);
  RoundedRect(cr, 52, 50, 24, 62, 6);
  GlyphFill(cr);
}

void Video(cairo_t* cr, double, double) {
  RoundedRect(cr, 10, 34, 76, 60, 12);
  GlyphFill(cr);
  Polygon(cr, {{88, 56}, {118, 36}, {118, 92}, {88, 72}});
  GlyphFill(cr);
  // The red play mark gets a plain fill without an outline and must come after the camera body it
  // lies on.
  Polygon(cr, {{38, 48}, {62, 64}, {38, 80}});
  SetColor(cr, Hex(0xe0402e));
  cairo_fill(cr);
}

void Plus(cairo_t* cr, double, double) {
  Polygon(cr, {{50, 14},
               {78, 14},
               {78, 50},
               {114, 50},
               {114, 78},
               {78, 78},
               {78, 114},
               {50, 114},
               {50, 78},
               {14, 78},
               {14, 50},
               {50, 50}});
  GlyphFill(cr);
}

// Does the same double stroke as GlyphStroke by hand, because it needs green instead of white and
// a rim of (30 - 18) / 2 = 6.
void Check(cairo_t* cr, double, double) {
  cairo_new_path(cr);
  cairo_move_to(cr, 20, 66);
  cairo_line_to(cr, 52, 98);
  cairo_line_to(cr, 110, 28);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 30);
  SetColor(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 18);
  SetColor(cr, Hex(0x5fd23e));
  cairo_stroke(cr);
}

void Energy(cairo_t* cr, double, double) {
  Polygon(cr, {{74, 6}, {24, 72}, {60, 72}, {48, 122}, {104, 50}, {68, 50}});
  // The 6 and 122 repeat the top and bottom y of the bolt, so the shading spans the whole shape;
  // change them along with the points.
  FillShaded(cr, Hex(0xffd23a), 6, 122, 8);
}

void AmmoBox(cairo_t* cr, double, double) {
  // The bullets stand at x 34, 54, 74 and 94 and are drawn first, so the box painted next hides
  // whatever reaches below its top edge at y 56.
  for (int i = 0; i < 4; ++i) DrawBullet(cr, 34 + i * 20, 40, 56);
  RoundedRect(cr, 14, 56, 100, 58, 8);
  FillShaded(cr, Hex(0x6d7b46), 56, 114, 7);
  RoundedRect(cr, 40, 74, 48, 22, 4);
  FillOutline(cr, Hex(0xf2c230), 4);
}

void UpArrow(cairo_t* cr, double, double) {
  Polygon(cr, {{64, 8}, {116, 62}, {84, 62}, {84, 118}, {44, 118}, {44, 62}, {12, 62}});
  FillShaded(cr, Hex(0x5fd23e), 8, 118, 8);
}

// A round medallion in the family colour, a big symbol, a small modifier badge.
struct UpgradeLook {
  // Appended to "icon/upgrade_" to form the registered name, so a changed spelling here changes
  // the name the icon is found under.
  const char* name;
  // Serves both as the colour and, printed as a decimal number, as part of the cache keys.
  uint32_t ring;
  int symbol;    // 0 freeze, 1 poison, 2 grenade, 3 big bomb, 4 bullet, 5 sandbags,
                 // 6 steel, 7 wire, 8 zombie head, 9 boot, 10 wing, 11 claw
  int modifier;  // 0 clock, 1 ring, 2 burst, 3 one chevron, 4 two chevrons, 5 down arrow
};

constexpr UpgradeLook kUpgrades[] = {
    {"freeze_time50", 0x3aa8e0, 0, 0},
    {"freeze_range25", 0x3aa8e0, 0, 1},
    {"posion_damage50", 0x58b52c, 1, 2},
    {"posion_range25", 0x58b52c, 1, 1},
    {"poision_time25", 0x58b52c, 1, 0},
    {"grenade_damage25", 0x7f8d3c, 2, 2},
    {"grenade_range25", 0x7f8d3c, 2, 1},
    {"bigbom_damage25", 0xe2772b, 3, 2},
    {"weapon_damage5", 0xd9412f, 4, 3},
    {"weapon_damage_10", 0xd9412f, 4, 4},
    {"home_defense25", 0xc49a55, 5, 4},
    {"home_defense15", 0xc49a55, 5, 3},
    {"metal_defense25", 0x8d99a6, 6, 4},
    {"metal_defense15", 0x8d99a6, 6, 3},
    {"thorn_defense25", 0x9a6a3c, 7, 4},
    {"thorn_defense15", 0x9a6a3c, 7, 3},
    {"zombie_all_speed10", 0x8e5bc2, 8, 5},
    {"zombie_infantry_speed20", 0x8e5bc2, 9, 5},
    {"zombie_airforce_speed20", 0x8e5bc2, 10, 5},
    {"zombie_damage20", 0x8e5bc2, 11, 5},
};

// Maps the symbol number of a table row to its painter, centred on cx, cy at size s. The default
// branch draws 11 and also takes any number without a case, so a new symbol needs its own case.
void UpgradeSymbol(cairo_t* cr, int symbol, double cx, double cy, double s) {
  switch (symbol) {
    case 0: DrawFreezeBomb(cr, cx, cy, s); break;
    case 1: DrawPoisonFlask(cr, cx, cy, s); break;
    case 2: DrawGrenade(cr, cx, cy, s); break;
    case 3: DrawBigBomb(cr, cx, cy, s); break;
    case 4: DrawBullet(cr, cx, cy, s); break;
    case 5: DrawSandbags(cr, cx, cy, s); break;
    case 6: DrawSteelWall(cr, cx, cy, s); break;
    case 7: DrawBarbedWire(cr, cx, cy, s); break;
    case 8: DrawZombieHead(cr, cx, cy, s); break;
    case 9: DrawBoot(cr, cx, cy, s); break;
    case 10: DrawWing(cr, cx, cy, s); break;
    default: DrawClaw(cr, cx, cy, s); break;
  }
}

// Layers a soft shadow, the coloured disc and a dark inner disc. The radii 58 and 46 leave a
// coloured band 12 wide, and the shadow reaches 58 + 3 = 61 below the centre, within the 64
// available in a 128 tile.
void PaintMedal(cairo_t* cr, double w, double h, Rgba ring) {
  double cx = w / 2, cy = h / 2;
  Circle(cr, cx, cy + 3, 58);
  SetColor(cr, Rgba{0, 0, 0, 0.3});
  cairo_fill(cr);
  Circle(cr, cx, cy, 58);
  FillShaded(cr, ring, cy - 58, cy + 58, 5);
  Circle(cr, cx, cy, 46);
  SetLinear(cr, 0, cy - 46, 0, cy + 46, {{0, Hex(0x2a3442)}, {1, Hex(0x141a22)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  SetColor(cr, Shade(ring, -0.45));
  cairo_stroke(cr);
}

// Expects a square tile, since half the width is used for both x and y. Symbol sizes are given for
// a width of 44 and scaled by s, so at 88 the clock would be drawn at 68 instead of 34.
void PaintModifier(cairo_t* cr, double w, int modifier, Rgba ring) {
  double m = w / 2;
  Circle(cr, m, m, w * 0.46);
  FillOutline(cr, Hex(0xfdf6e3), w * 0.09);
  double s = w / 44;
  switch (modifier) {
    case 0: DrawClock(cr, m, m, 34 * s); break;
    case 1: DrawRangeRing(cr, m, m, 30 * s, ring); break;
    case 2: DrawBurst(cr, m, m, 36 * s, Hex(0xff8a1f)); break;
    case 3: DrawChevrons(cr, m, m, 32 * s, 1, Hex(0x5fd23e)); break;
    case 4: DrawChevrons(cr, m, m, 32 * s, 2, Hex(0x5fd23e)); break;
    default: DrawDownArrow(cr, m, m, 32 * s, Hex(0xe0402e)); break;
  }
}

// The medal, the symbol and the modifier badge are each painted once and shared by
// the upgrades that use them.
void PaintUpgrade(cairo_t* cr, double w, double h, const UpgradeLook& u) {
  double cx = w / 2, cy = h / 2;
  Rgba ring = Hex(u.ring);
  std::string ringKey = std::to_string(u.ring);
  // A cache key must name everything that alters the picture. Here that is the ring colour alone:
  // 0x3aa8e0 gives "upgrade-medal-3844320", shared by both freeze upgrades.
  DrawCached(
      cr, "upgrade-medal-" + ringKey, kIcon, kIcon,
      [ring](cairo_t* c, double pw, double ph) { PaintMedal(c, pw, ph, ring); }, 0, 0, w, h);
  int symbol = u.symbol;
  // In a 128 tile the symbol covers 25 to 95 on both axes, so its centre is at 60, a little up and
  // left to make room for the badge.
  DrawCached(
      cr, "upgrade-symbol-" + std::to_string(symbol), 70, 70,
      [symbol](cairo_t* c, double pw, double) { UpgradeSymbol(c, symbol, pw / 2, pw / 2, pw); }, cx - 39, cy - 39, 70,
      70);
  int modifier = u.modifier;
  // The ring colour belongs in this key because modifier 1 is painted in it. The badge covers 78
  // to 122 in a 128 tile and is drawn last, over the corner of the symbol.
  DrawCached(
      cr, "upgrade-mod-" + std::to_string(modifier) + "-" + ringKey, 44, 44,
      [modifier, ring](cairo_t* c, double pw, double) { PaintModifier(c, pw, modifier, ring); }, cx + 14, cy + 14, 44,
      44);
}

// Several copies of a symbol on a warm glow: a check-in day's reward.
void PaintCheckIn(cairo_t* cr, double w, double h, void (*draw)(cairo_t*, double, double, double)) {
  SoftEllipse(cr, w / 2, h / 2, w / 2, h / 2, Hex(0xfff0a0, 0.75));
  // The two rear copies come first and the larger one last, so that it overlaps them in front. In
  // a 128 tile they sit near x 44 and 84, and the front one at x 64.
  draw(cr, w * 0.34, h * 0.58, 62);
  draw(cr, w * 0.66, h * 0.58, 62);
  draw(cr, w * 0.5, h * 0.4, 70);
}

// Gives the gem the exact four-argument form that the function pointer in PaintCheckIn asks for.
void GemSymbol(cairo_t* cr, double x, double y, double s) { DrawGem(cr, x, y, s); }

}  // namespace

void RegisterIconArt() {
  AddUi("icon/gem", kIcon, kIcon, [](cairo_t* cr, double w, double h) { DrawGem(cr, w / 2, h / 2 + 4, 116); });
  AddUi("icon/star", kIcon, kIcon, [](cairo_t* cr, double w, double h) { DrawStarSymbol(cr, w / 2, h / 2, 120); });
  AddGray("icon/star");
  AddUi("icon/coin", kIcon, kIcon, [](cairo_t* cr, double w, double h) { DrawCoin(cr, w / 2, h / 2, 116); });
  AddUi("icon/gift", kIcon, kIcon, [](cairo_t* cr, double w, double h) { DrawGift(cr, w / 2, h / 2 + 6, 112); });
  AddUi("icon/lock", kIcon, kIcon, [](cairo_t* cr, double w, double h) { DrawLock(cr, w / 2, h / 2, 116); });
  AddUi("icon/support_grenade", kIcon, kIcon,
        [](cairo_t* cr, double w, double h) { DrawGrenade(cr, w / 2, h / 2 + 4, 112); });
  AddUi("icon/support_freeze", kIcon, kIcon,
        [](cairo_t* cr, double w, double h) { DrawFreezeBomb(cr, w / 2, h / 2 + 2, 116); });
  AddUi("icon/support_poison", kIcon, kIcon,
        [](cairo_t* cr, double w, double h) { DrawPoisonFlask(cr, w / 2, h / 2 + 2, 116); });
  AddUi("icon/support_big_bomb", kIcon, kIcon,
        [](cairo_t* cr, double w, double h) { DrawBigBomb(cr, w / 2, h / 2, 116); });
  for (const char* s : {"icon/support_grenade", "icon/support_freeze", "icon/support_poison", "icon/support_big_bomb"})
    AddGray(s);

  // The index g picks both the name and the drawing, so kGunNames and the numbering used by
  // DrawGun must stay in step.
  for (int g = 0; g < kGunCount; ++g) {
    std::string name = std::string("icon/gun_") + kGunNames[g];
    AddUi(name, 192, 112, [g](cairo_t* cr, double w, double h) { DrawGun(cr, g, w / 2, h / 2 + 2, w - 8); });
    AddGray(name);
  }

  AddUi("icon/defense_home", kIcon, kIcon,
        [](cairo_t* cr, double w, double h) { DrawSandbags(cr, w / 2, h / 2, 116); });
  AddUi("icon/defense_metal", kIcon, kIcon,
        [](cairo_t* cr, double w, double h) { DrawSteelWall(cr, w / 2, h / 2, 120); });
  AddUi("icon/defense_thorn", kIcon, kIcon,
        [](cairo_t* cr, double w, double h) { DrawBarbedWire(cr, w / 2, h / 2, 120); });
  for (const char* s : {"icon/defense_home", "icon/defense_metal", "icon/defense_thorn"}) AddGray(s);

  for (const UpgradeLook& u : kUpgrades) {
    std::string name = std::string("icon/upgrade_") + u.name;
    // The painter keeps this pointer, which stays valid because kUpgrades has static storage.
    const UpgradeLook* look = &u;
    AddUi(name, kIcon, kIcon, [look](cairo_t* cr, double w, double h) { PaintUpgrade(cr, w, h, *look); });
    AddGray(name);
  }

  struct {
    const char* name;
    void (*draw)(cairo_t*, double, double, double);
  } checkIns[] = {{"icon/check_in_gem", GemSymbol},
                  {"icon/check_in_grenade", DrawGrenade},
                  {"icon/check_in_freeze", DrawFreezeBomb},
                  {"icon/check_in_bigbomb", DrawBigBomb},
                  {"icon/check_in_poison", DrawPoisonFlask}};
  for (const auto& c : checkIns) {
    // checkIns is a local array that ends with this function, so the painter captures a copy of
    // the function pointer and not a reference to the entry.
    auto draw = c.draw;
    AddUi(c.name, kIcon, kIcon, [draw](cairo_t* cr, double w, double h) { PaintCheckIn(cr, w, h, draw); });
  }

  // Glyphs for buttons.
  AddUi("icon/settings", kIcon, kIcon, Gear);
  // Glyphs with an extra on or left flag are wrapped in a lambda that fixes the flag; those taking
  // just context, width and height are passed directly.
  AddUi("icon/sound_on", kIcon, kIcon, [](cairo_t* cr, double w, double h) { Speaker(cr, w, h, true); });
  AddUi("icon/sound_off", kIcon, kIcon, [](cairo_t* cr, double w, double h) { Speaker(cr, w, h, false); });
  AddUi("icon/music_on", kIcon, kIcon, [](cairo_t* cr, double w, double h) { MusicNote(cr, w, h, true); });
  AddUi("icon/music_off", kIcon, kIcon, [](cairo_t* cr, double w, double h) { MusicNote(cr, w, h, false); });
  AddUi("icon/home", kIcon, kIcon, House);
  AddUi("icon/play", kIcon, kIcon, PlayTriangle);
  AddUi("icon/replay", kIcon, kIcon, Replay);
  AddUi("icon/back", kIcon, kIcon, [](cairo_t* cr, double w, double h) { Arrow(cr, w, h, true); });
  AddUi("icon/next", kIcon, kIcon, [](cairo_t* cr, double w, double h) { Arrow(cr, w, h, false); });
  AddUi("icon/shop", kIcon, kIcon, Cart);
  AddUi("icon/info", kIcon, kIcon, Info);
  AddUi("icon/video", kIcon, kIcon, Video);
  AddUi("icon/plus", kIcon, kIcon, Plus);
  AddUi("icon/check", kIcon, kIcon, Check);
  AddUi("icon/energy", kIcon, kIcon, Energy);
  AddUi("icon/ammo", kIcon, kIcon, AmmoBox);
  AddUi("icon/upgrade", kIcon, kIcon, UpArrow);
}

}  // namespace art
