#!/usr/bin/env python3
"""Writes translations into a message catalog.

usage: fill-catalog.py CATALOG.ts TABLE.json [TABLE.json ...]

A table is a JSON object. A key "source" gives the translation of that source text in every
context; a key "Context|source" gives it in one context only (it wins over the plain key). A
count sentence (a source with %n, plural forms) takes a list: one text per plural form of the
catalog's language, in the order the catalog's numerusform entries stand (English, Deutsch:
one, other; русский: one, few, many; 中文, 日本語, 한국어: one form).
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
            numerus = message.get("numerus") == "yes"
            if numerus != isinstance(text, list):
                sys.exit(f"{catalog}: [{name}] \"{source}\": "
                         + ("a count sentence takes a list of plural forms" if numerus else "one text, not a list"))
            if numerus:
                forms = translation.findall("numerusform")
                if len(forms) != len(text):
                    sys.exit(f"{catalog}: [{name}] \"{source}\": {len(forms)} plural forms, the table gives {len(text)}")
                for form, form_text in zip(forms, text):
                    form.text = form_text
            else:
                translation.text = text
            translation.attrib.pop("type", None)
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
