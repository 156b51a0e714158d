#!/usr/bin/env python3
"""Seeds for the edit_sequence fuzz target: the edits of example sessions in
its byte form (see fuzz/edit_sequence.cpp), one file per session.
    edits_from_session.py OUT-FOLDER SESSION...
"""
import os
import sys
import zlib

(TYPE, ENTER, BACKSPACE, DELETE, SELECT_PARAGRAPH, SELECT_CELL, SELECT_ALL, CUT, COPY, PASTE,
 GOTO, MOVE, TABLE, CAPTION, FOOTNOTE, SECTION_BREAK, STYLE, DELETE_ROW) = range(18)
GOTO_PLACES = {"start": 0, "end": 1, "paragraph-start": 2, "paragraph-end": 3, "next-paragraph": 4}


def key(c):
    """The typing target's key nearest to the character."""
    if c.isascii() and c.isalpha():
        return 0
    if c.isdigit():
        return 4
    if c == " ":
        return 3
    if c == "。":
        return 11
    return 5 if ord(c) > 0x2e80 else 7


def stable(text, modulo):
    return zlib.crc32(text.encode()) % modulo


def edits(lines):
    out = bytearray()
    table = None
    for raw in lines:
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        verb, _, rest = line.partition(" ")
        rest = rest.strip().strip('"')
        if table is not None:  # inside the table dialog
            if line.startswith("set Textrow"):
                table["rows"] = int(rest.split("=")[1].strip().strip('"') or 1)
            elif line.startswith("set Textcol"):
                table["columns"] = int(rest.split("=")[1].strip().strip('"') or 1)
            elif line == "click Checkzu":
                table["notes"] = True
            elif line == "end":
                size = (table["rows"] - 1) % 3 + 3 * ((table["columns"] - 1) % 4)
                out += bytes([TABLE, size | (0x80 if table["notes"] else 0)])
                table = None
            continue
        if verb == "type":
            text = rest.replace("\\n", "\n")
            for at in range(0, len(text), 6):
                chunk = text[at:at + 6]
                out += bytes([TYPE, len(chunk) - 1]) + bytes(key(c) for c in chunk)
        elif verb == "enter" and raw[:1] not in " \t":
            out += bytes([ENTER])
        elif verb in ("goto", "select"):
            where, _, name = rest.partition(" ")
            if where == "bookmark":
                out += bytes([GOTO, 5 + 6 * stable(name, 40)])
                if verb == "select":
                    out += bytes([MOVE, 0b1101])  # extend over what follows
            elif where == "paragraph":
                out += bytes([SELECT_PARAGRAPH])
            elif where == "all":
                out += bytes([SELECT_ALL])
            elif where in GOTO_PLACES:
                out += bytes([GOTO, GOTO_PLACES[where]])
        elif verb == "command" and rest in ("cut", "copy"):
            out += bytes([CUT if rest == "cut" else COPY, PASTE])
        elif verb == "click" and rest.endswith("表格"):
            table = {"rows": 1, "columns": 1, "notes": False}
        elif verb == "click" and rest.endswith(("图题", "表题")):
            out += bytes([CAPTION, 2 if rest.endswith("图题") else 3])
        elif verb == "click" and rest.endswith("脚注"):
            out += bytes([FOOTNOTE])
        elif verb == "click" and rest.startswith("插入 >"):
            out += bytes([SECTION_BREAK, stable(rest, 2)])
        elif verb in ("click", "pick", "macro") and raw[:1] not in " \t":
            out += bytes([STYLE, stable(rest, 6)])
    return bytes(out)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for session in sys.argv[2:]:
        with open(session, encoding="utf-8") as f:
            data = edits(f)
        if data:
            name = os.path.splitext(os.path.basename(session))[0] + ".edits"
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
