#!/usr/bin/env bash
# Makes docs/screens/: every screen of the game at 1920x1080 and at 1280x720, each
# from the game's own --screenshot after an input script that reaches it. Two
# players are used: a new one (the tutorial's first hour) and a seasoned one (a save
# written with tools/holdline-save: twelve stars, gems, two more guns, ten check-in
# days behind). Runs off screen, with a fixed clock and seed, so the pictures only
# change when the game does.
#
#   scripts/screens.sh                   # after ./test (or any build of build/)
#   scripts/screens.sh OUT_DIR           # somewhere else
#   scripts/screens.sh OUT_DIR map shop  # only these
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/holdline
save_tool=build/tools/holdline-save/holdline-save
out=${1:-docs/screens}
only=("${@:2}")
for f in "$game" "$save_tool"; do
  [ -x "$f" ] || { echo "screens: $f is missing; build first (./test)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
clock=2027-03-10T12:00

# ---- input scripts (SECONDS press|release|key ..., 1920x1080 pixels)
script() { cat > "$work/$1.txt"; }
: > "$work/none.txt"
script play <<'EOF'
6.0 press 960 686
6.1 release 960 686
EOF
script gift <<'EOF'
6.0 press 1790 172
6.1 release 1790 172
EOF
# extend NAME FROM: FROM's taps, then these.
extend() {
  { cat "$work/$2.txt"; cat; } > "$work/$1.txt"
}
# The new player's walk, tapping what each tutorial step rings.
extend tut_reward play <<'EOF'
8.5 press 494 580
8.6 release 494 580
EOF
extend tut_map tut_reward <<'EOF'
10.0 press 960 781
10.1 release 960 781
EOF
extend tut_difficulty tut_map <<'EOF'
12.5 press 400 284
12.6 release 400 284
EOF
extend tut_armory tut_difficulty <<'EOF'
14.0 press 1270 369
14.1 release 1270 369
15.0 press 1270 827
15.1 release 1270 827
17.0 press 960 781
17.1 release 960 781
EOF
# The seasoned player: the map opens the day's check-in; closing it shows the map.
cp "$work/play.txt" "$work/checkin.txt"
extend map play <<'EOF'
8.0 press 1669 171
8.1 release 1669 171
EOF
# From the map (after the check-in is closed): a button of the bottom row.
from_map() { extend "$1" map; }
from_map difficulty <<'EOF'
9.0 press 1240 277
9.1 release 1240 277
EOF
from_map upgrade <<'EOF'
9.0 press 960 953
9.1 release 960 953
11.0 press 360 560
11.1 release 360 560
EOF
from_map shop <<'EOF'
9.0 press 360 953
9.1 release 360 953
EOF
from_map settings <<'EOF'
9.0 press 1260 953
9.1 release 1260 953
EOF
# The first gift claimed with the desktop host's video (a 15 s countdown), then the
# gifts again.
from_map video <<'EOF'
9.0 press 660 953
9.1 release 660 953
10.0 press 405 590
10.1 release 405 590
EOF
printf '27.0 press 960 785\n27.1 release 960 785\n28.0 press 660 953\n28.1 release 660 953\n' | extend gifts video
from_map armory <<'EOF'
9.0 press 1240 277
9.1 release 1240 277
10.0 press 1270 369
10.1 release 1270 369
10.5 press 1270 827
10.6 release 1270 827
EOF
printf '13.0 press 508 152\n13.1 release 508 152\n' | extend armory_defense armory
printf '13.0 press 828 152\n13.1 release 828 152\n' | extend armory_explosives armory
# A battle: the crate shot, the gun held on the zombies, then a grenade among them
# while the gun goes on firing.
script battle <<'EOF'
1.0 press 1240 600
3.0 move 1700 520
11.0 release 1700 520
11.2 press 102 997
11.3 release 102 997
11.5 press 90 717
11.6 release 90 717
11.8 press 1560 560
11.9 release 1560 560
EOF
script pause <<'EOF'
1.0 press 1240 600
1.2 release 1240 600
2.0 key escape
EOF
script crate <<'EOF'
1.0 press 1240 600
1.2 release 1240 600
EOF

# ---- the two players
new_player() { rm -rf "$work/new"; mkdir -p "$work/new"; echo "$work/new"; }
seasoned_player() {
  local d="$work/old"
  rm -rf "$d"
  mkdir -p "$d"
  "$game" --headless --frames 2 --data-dir "$d/data" --config-dir "$d/config" --clock "$clock" >/dev/null 2>&1
  "$save_tool" decode "$d/data/PlayerData.xml" |
    sed -e 's|<LIST_STAR />|<LIST_STAR><int>3</int><int>3</int><int>2</int><int>2</int><int>1</int><int>1</int></LIST_STAR>|' \
        -e 's|<iGem>[0-9]*</iGem>|<iGem>2600</iGem>|' \
        -e 's|<iCurrentDay>-1</iCurrentDay>|<iCurrentDay>9</iCurrentDay>|' \
        -e 's|<iCheckInDay>0</iCheckInDay>|<iCheckInDay>9</iCheckInDay>|' \
        -e 's|<iCheckInMonth>0</iCheckInMonth>|<iCheckInMonth>3</iCheckInMonth>|' \
        -e 's|<iCheckInYear>0</iCheckInYear>|<iCheckInYear>2027</iCheckInYear>|' > "$d/record.xml"
  # The shotgun and the FN P90 unlocked and equipped.
  awk '/<eWeapon>(shotgun|fn_p90)<\/eWeapon>/ {gun = 1}
       gun && /<bUnlocked>/ {sub(/false/, "true")}
       gun && /<bEquiped>/ {sub(/false/, "true"); gun = 0}
       {print}' "$d/record.xml" > "$d/record2.xml"
  "$save_tool" encode < "$d/record2.xml" > "$d/data/PlayerData.xml"
  echo "$d"
}

# shot NAME PLAYER FRAMES SCRIPT [ARGS...]: one picture at both sizes.
wanted() {
  [ ${#only[@]} -eq 0 ] && return 0
  local n
  for n in "${only[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}

shot() {
  local name=$1 who=$2 frames=$3 input=$4
  shift 4
  wanted "$name" || return 0
  local size dir
  for size in 1920x1080 1280x720; do
    dir=$($who)
    mkdir -p "$out/$size"
    "$game" --offscreen --windowed "$size" --mute --seed 3 --clock "$clock" --data-dir "$dir/data" \
      --config-dir "$dir/config" --frames "$frames" --input-script "$work/$input.txt" \
      --screenshot "$out/$size/$name.png" "$@" > "$work/log.txt" 2>&1 ||
      { echo "screens: $name at $size failed:" >&2; tail -5 "$work/log.txt" >&2; exit 1; }
  done
  echo "  $name"
}

# autoplay NAME LEVEL: the bot plays the level to its end; the last frame is kept.
autoplay() {
  local name=$1 level=$2 size dir
  shift 2
  wanted "$name" || return 0
  for size in 1920x1080 1280x720; do
    dir=$(seasoned_player)
    mkdir -p "$out/$size"
    "$game" --offscreen --windowed "$size" --mute --data-dir "$dir/data" --config-dir "$dir/config" \
      --clock "$clock" --autoplay --level "$level" --seed 3 --screenshot "$out/$size/$name.png" "$@" \
      > "$work/log.txt" 2>&1 || { echo "screens: $name at $size failed" >&2; tail -5 "$work/log.txt" >&2; exit 1; }
  done
  echo "  $name"
}

echo "screens into $out:"
shot loading new_player 90 none
shot menu new_player 420 none
shot publisher-panel new_player 420 gift
shot tutorial-check-in new_player 500 play
shot tutorial-reward new_player 600 tut_reward
shot tutorial-map new_player 720 tut_map
shot tutorial-difficulty new_player 840 tut_difficulty
shot tutorial-armory new_player 1140 tut_armory
shot tutorial-battle new_player 200 none --level 1
shot check-in seasoned_player 480 checkin
shot map seasoned_player 520 map
shot difficulty seasoned_player 580 difficulty
shot armory seasoned_player 720 armory
shot armory-defense seasoned_player 840 armory_defense
shot armory-explosives seasoned_player 840 armory_explosives
shot upgrade seasoned_player 720 upgrade
shot shop seasoned_player 580 shop
shot video seasoned_player 780 video
shot video-gifts seasoned_player 1770 gifts
shot settings seasoned_player 580 settings
shot battle seasoned_player 772 battle --level 3
shot battle-crowded seasoned_player 1500 crate --level 20 --difficulty nightmare
shot pause seasoned_player 180 pause --level 3
shot game-over seasoned_player 3000 crate --level 20 --difficulty nightmare
autoplay victory-reward 2
# The same screens in English.
shot menu-en new_player 420 none --lang en
shot map-en seasoned_player 520 map --lang en
shot settings-en seasoned_player 580 settings --lang en
shot armory-en seasoned_player 720 armory --lang en
shot armory-explosives-en seasoned_player 840 armory_explosives --lang en
shot upgrade-en seasoned_player 720 upgrade --lang en
shot battle-en seasoned_player 772 battle --level 3 --lang en
shot pause-en seasoned_player 180 pause --level 3 --lang en
