#pragma once
// Drawings shared by several sprites (an icon, its world item, its upgrade badge).
// Each draws centred on (cx, cy) into a square box of `size` pixels (guns: a box
// `size` wide and half as tall), designed on a 100-unit grid.
#include "art/Painter.h"

namespace art {

void DrawGem(cairo_t* cr, double cx, double cy, double size, Rgba color = Hex(0x3fd0f0));
void DrawStarSymbol(cairo_t* cr, double cx, double cy, double size, Rgba color = Hex(0xffc629));
void DrawGrenade(cairo_t* cr, double cx, double cy, double size);
void DrawFreezeBomb(cairo_t* cr, double cx, double cy, double size);
void DrawPoisonFlask(cairo_t* cr, double cx, double cy, double size);
void DrawBigBomb(cairo_t* cr, double cx, double cy, double size);
void DrawSnowflake(cairo_t* cr, double cx, double cy, double size, Rgba color);
void DrawSkull(cairo_t* cr, double cx, double cy, double size, Rgba bone = Hex(0xf1ead2));
void DrawLock(cairo_t* cr, double cx, double cy, double size);
void DrawClock(cairo_t* cr, double cx, double cy, double size);
void DrawRangeRing(cairo_t* cr, double cx, double cy, double size, Rgba color);
void DrawBurst(cairo_t* cr, double cx, double cy, double size, Rgba color);
// Upward chevrons (count 1..3), for "more".
void DrawChevrons(cairo_t* cr, double cx, double cy, double size, int count, Rgba color);
void DrawDownArrow(cairo_t* cr, double cx, double cy, double size, Rgba color);
void DrawSandbags(cairo_t* cr, double cx, double cy, double size);
void DrawSteelWall(cairo_t* cr, double cx, double cy, double size);
void DrawBarbedWire(cairo_t* cr, double cx, double cy, double size);
void DrawBullet(cairo_t* cr, double cx, double cy, double size);
void DrawZombieHead(cairo_t* cr, double cx, double cy, double size);
void DrawBoot(cairo_t* cr, double cx, double cy, double size);
void DrawWing(cairo_t* cr, double cx, double cy, double size);
void DrawClaw(cairo_t* cr, double cx, double cy, double size);
void DrawShieldBadge(cairo_t* cr, double cx, double cy, double size, Rgba color);
void DrawGift(cairo_t* cr, double cx, double cy, double size, Rgba box = Hex(0xd9412f), Rgba ribbon = Hex(0xffc629));
void DrawCoin(cairo_t* cr, double cx, double cy, double size);
// A gunsight of radius r: a ring broken in four, four ticks pointing in, a dot in the
// middle; lines `width` wide in `color`, inked under twice as wide.
void DrawSight(cairo_t* cr, double cx, double cy, double r, Rgba color, double width);
// A glowing gold frame round the whole picture, open in the middle (what is chosen).
void PaintChoiceFrame(cairo_t* cr, double w, double h);

// The ten guns in TheEnumManager::WEAPON order, facing right.
constexpr int kGunCount = 10;
extern const char* const kGunNames[kGunCount];
void DrawGun(cairo_t* cr, int gun, double cx, double cy, double width);

// Copies the already painted sprite `source` into the current target as a grey,
// darker picture (locked / not bought versions).
void PaintGrayCopy(cairo_t* cr, const char* source, double darken = 0.25);
// Registers name + "_gray" as a grey copy of name (must be registered already).
void AddGray(const std::string& name);

}  // namespace art
