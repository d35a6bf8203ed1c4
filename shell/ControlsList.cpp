/*
 * Lays out the battle controls as two columns of input and action pairs, keyboard on the left and
 * pad on the right, with one line on menu controls below. Both columns come from constant tables
 * that AddColumn walks row by row, so a control is added by adding a table row. Heights are
 * counted down from the board's top edge.
 */
#include "shell/ControlsList.h"

#include <iterator>

#include "core/UiKit.h"
#include "engine/Language.h"

namespace {

struct Control {
  const char* input;
  const char* action;
};

constexpr Control kKeys[] = {
    {Translatable("方向键"), Translatable("移动准星")},
    {Translatable("回车"), Translatable("开火")},
    {"1-4", Translatable("选枪")},
    {"R", Translatable("换弹")},
    {"Tab", Translatable("切换面板")},
    {"Q / E", Translatable("投掷道具一 / 二")},
    {"F", Translatable("两倍速")},
    {"P / Esc", Translatable("暂停 / 继续")},
    {"F11", Translatable("全屏")},
};

constexpr Control kPad[] = {
    {Translatable("左摇杆"), Translatable("移动准星")},
    {"RT", Translatable("开火")},
    {"LB / RB", Translatable("换枪")},
    {"X", Translatable("换弹")},
    {"Y", Translatable("切换面板")},
    {Translatable("十字键 左右"), Translatable("选道具")},
    {"A", Translatable("投掷道具")},
    {"Start", Translatable("暂停 / 继续")},
    {"B", Translatable("返回")},
};

constexpr float kRow = 52, kFont = 30;
constexpr Color kGold = Color::Bytes(255, 210, 63);

// N comes from the table's own length, so the row count can't drift from the data.
template <size_t N>
void AddColumn(Transform* board, const char* name, const char* title, const Control (&rows)[N], float x, float width,
               float top) {
  Text* head = UiKit::AddText(board, std::string(name) + "Title", title, {x, top}, {width, 60}, 38);
  head->color = kGold;
  const float keyWidth = width * 0.4f, actionWidth = width - keyWidth;
  for (size_t i = 0; i < N; ++i) {
    // The first row sits 70 below the title and each further one 52 lower: row 2 is at top - 174.
    const float y = top - 70 - kRow * static_cast<float>(i);
    const std::string row = std::string(name) + std::to_string(i);
    // Plain on the dark board: an outline would reach past the aligned edges.
    Text* key = UiKit::AddText(board, row + "Input", rows[i].input, {x - width / 2 + keyWidth / 2, y}, {keyWidth, kRow},
                               kFont, TextAlign::MiddleRight);
    key->color = kGold;
    key->outlineWidth = 0;
    // The action text starts 16 past the end of the key text and ends at the column's right edge.
    Text* action = UiKit::AddText(board, row + "Action", rows[i].action, {x + width / 2 - actionWidth / 2 + 8, y},
                                  {actionWidth - 16, kRow}, kFont, TextAlign::MiddleLeft);
    action->outlineWidth = 0;
  }
}

}  // namespace

void AddControlsList(Transform* parent, Vector2 center, Vector2 size) {
  Image* board = UiKit::AddPanel(parent, "Controls", center, size, true);
  Transform* b = board->transform();
  // For a board 1260 wide, column is 600 and the centres are -310 and 310, which leaves 20 between
  // the columns and 20 at each side.
  const float column = (size.x - 60) / 2, top = size.y / 2 - 50;
  AddColumn(b, "Keys", "键盘", kKeys, -column / 2 - 10, column, top);
  AddColumn(b, "Pad", "手柄", kPad, column / 2 + 10, column, top);
  // Measured from the keyboard table. Both tables have nine rows now; a longer pad table would run
  // into this line.
  const float foot = top - 70 - kRow * static_cast<float>(std::size(kKeys)) - 10;
  UiKit::AddText(b, "Menus", "菜单里：摇杆或方向键移动指针，A 或回车点击，B 或 Esc 返回", {0, foot},
                 {size.x - 60, kRow}, 26);
}
