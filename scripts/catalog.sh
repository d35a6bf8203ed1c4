#!/usr/bin/env bash
# The catalog of the texts the player reads.
#
#   scripts/catalog.sh               writes po/holdline.pot and merges it into po/en.po
#                                    (a new text comes in untranslated: translate it)
#   scripts/catalog.sh --check DIR   builds the template in DIR and fails when po/ is
#                                    out of step with it or a text lacks its English
#
# The template is the texts of the code (xgettext over the C++ sources) and of
# content/*.json (scripts/content-texts.py). In the code a text is found by Tr(),
# Translatable() or as the shown-text argument of a UI helper below; log lines and
# object names are not texts.
set -euo pipefail
cd "$(dirname "$0")/.."

KEYWORDS=(
  Tr Translatable
  AddText:3 AddButton:3 AddPopupFrame:3 AddIconButton:3 AddTitleText:3 AddHidden:3
  AddColumn:3 AddPriceButton:3 AddCaption:2 SetButtonState:2 Box:3 Tile:3 ClaimBox:2 Toast:3
)

# Writes the template to $1.
template() {
  local out=$1 work
  work=$(mktemp -d)
  local -a sources
  mapfile -t sources < <(find app art audio battle core engine host progress shell tools \
    -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
  # An empty "" is an empty label, not a text.
  xgettext --from-code=UTF-8 --language=C++ --keyword "${KEYWORDS[@]/#/--keyword=}" \
    --add-location=file --package-name=holdline --output="$work/code.pot" "${sources[@]}" 2>"$work/warnings"
  grep -v -e 'Empty msgid' -e 'gettext("") returns' -e 'meta information, not' "$work/warnings" >&2 || true
  python3 scripts/content-texts.py . >"$work/content.pot"
  # Only texts with a character beyond ASCII ask for a translation ("0", "%", "X" do not).
  # No creation date: the template changes only when the texts do.
  msgcat --use-first --add-location=file "$work/code.pot" "$work/content.pot" |
    LC_ALL=C.UTF-8 msggrep --msgid --extended-regexp --regexp='[^[:cntrl:] -~]' |
    sed -e '1,/^$/{/^#/d}' -e '/^"POT-Creation-Date:/d' |
    { echo "# The texts of Hold the Line, from the code and content/ (scripts/catalog.sh)."; cat; } >"$out"
  rm -rf "$work"
}

if [[ ${1:-} == --check ]]; then
  dir=${2:?"--check DIR"}
  mkdir -p "$dir"
  template "$dir/holdline.pot"
  status=0
  if ! diff -u po/holdline.pot "$dir/holdline.pot" >"$dir/holdline.pot.diff"; then
    echo "po/holdline.pot is out of date with the sources (run scripts/catalog.sh):"
    cat "$dir/holdline.pot.diff"
    status=1
  fi
  # Every text of the template has its English (untranslated and fuzzy ones count as missing)...
  # (msgcmp warns of every entry of the second file the first lacks: those say nothing here.)
  if ! msgcmp po/en.po "$dir/holdline.pot" 2> >(grep -v 'warning: this message is not used' >&2); then
    echo "po/en.po lacks the English of the texts above (run scripts/catalog.sh and translate them)"
    status=1
  fi
  # ...and po/en.po keeps no text the game no longer shows.
  if ! msgcmp --use-untranslated "$dir/holdline.pot" po/en.po 2> >(grep -v 'warning: this message is not used' >&2); then
    echo "po/en.po has texts the game no longer shows (run scripts/catalog.sh)"
    status=1
  fi
  if grep -q '^#~' po/en.po; then
    echo "po/en.po keeps obsolete entries (#~); remove them"
    status=1
  fi
  exit $status
fi

template po/holdline.pot
msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file po/en.po po/holdline.pot
msgattrib --no-obsolete --output-file=po/en.po po/en.po
msgfmt --statistics --output-file=/dev/null po/en.po
