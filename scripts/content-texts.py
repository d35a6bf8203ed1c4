#!/usr/bin/env python3
"""The Chinese texts of content/*.json (names, descriptions, rewards) as a PO
template on stdout, each referenced to its file; scripts/catalog.sh merges
it with the texts xgettext finds in the code. A string with Chinese in it is shown;
ids, sprites and numbers are not."""
import json
import re
import sys
from pathlib import Path

CHINESE = re.compile(r"[\u3000-\u303f\u4e00-\u9fff\uff00-\uffef]")


def walk(value, found):
    if isinstance(value, dict):
        value = list(value.values())
    if isinstance(value, list):
        for v in value:
            walk(v, found)
    elif isinstance(value, str) and CHINESE.search(value):
        found.append(value)


def main(root):
    root = Path(root)
    entries = {}  # text -> references, in the order first met
    for path in sorted((root / "content").rglob("*.json")):
        found = []
        walk(json.loads(path.read_text(encoding="utf-8")), found)
        for text in found:
            refs = entries.setdefault(text, [])
            ref = path.relative_to(root).as_posix()
            if ref not in refs:
                refs.append(ref)
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for text, refs in entries.items():
        out.append("#: " + " ".join(refs))
        # A JSON string literal is a PO one: the same escapes for quotes, backslashes and newlines.
        out.append("msgid " + json.dumps(text, ensure_ascii=False))
        out.append('msgstr ""')
        out.append("")
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
