#!/usr/bin/env python3
"""Writes translations into a message catalog.

usage: fill-catalog.py CATALOG.ts TABLE.json [TABLE.json ...]

A table is a JSON object. A key "source" gives the translation of that source text in every
context; a key "Context|source" gives it in one context only (it wins over the plain key).
Entries the tables name get the translation and lose their "unfinished" mark; others stay as
they are. The catalog is then normalised by lupdate (scripts/update-catalogs.sh)."""
import json
import sys
import xml.etree.ElementTree as ET


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    catalog = sys.argv[1]
    table = {}
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as f:
            table.update(json.load(f))
    tree = ET.parse(catalog)
    filled = 0
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            text = table.get(name + "|" + source, table.get(source))
            if text is None:
                continue
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            translation.attrib.pop("type", None)
            translation.text = text
            filled += 1
    tree.write(catalog, encoding="utf-8", xml_declaration=True)
    with open(catalog, encoding="utf-8") as f:
        body = f.read()
    # lupdate's own header, so the file stays as lupdate writes it
    body = body.replace("<?xml version='1.0' encoding='utf-8'?>\n",
                        '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n', 1)
    with open(catalog, "w", encoding="utf-8") as f:
        f.write(body)
    print(f"{catalog}: {filled} entries written")


if __name__ == "__main__":
    main()
