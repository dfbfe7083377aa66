#!/usr/bin/env python3
"""Checks the message catalogs as the build makes them (the committed catalog with the texts the
sources hold today, added by lupdate).

For every catalog named on the command line (default: the nine beside English):
  - every entry is translated: no "unfinished", "vanished" or "obsolete" entry, no empty text;
  - the placeholders (%1, %L1, %n, ...) are the same as the source's, each as often;
  - the translation has as many line breaks as the source;
  - leading and trailing blanks are kept exactly;
  - each term of the catalog's glossary that the source uses appears in the translation;
  - one source text is spelt one way in every context: two translations of it that differ only
    in hyphens or blanks ("Reagenzkonzentration", "Reagenz-Konzentration") are a finding (a row
    and the page it opens would spell one text two ways).

And every text the sources hold is in the catalog: each text of the build's English catalog (the
source language's, which lupdate always brings up to the sources). lupdate leaves a catalog as it
was, saying so only on its error output and exiting with 0, when the catalog holds translations
and its language code is one Qt does not know the plural rules of ("won't be updated: ... the
target language is not recognized"): then new texts never reach it.

Every finding is printed as CATALOG [context] "source": what is wrong. The exit status is 1 if
there is any finding, 2 if a catalog cannot be read.

Glossary (<Catalog>.glossary beside the committed catalog, UTF-8): one term a line, the English
term, a TAB, the translation; alternatives on either side separated by "|"; "#" starts a comment
line. The English term matches case-insensitively as a word, plural "s"/"es" included, and a
blank inside it may also be a hyphen or nothing ("end point" matches "endpoint"). The
translation side is a stem: it must occur (case-insensitively) in the translation.
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

CATALOGS = ["Deutsch", "French", "Italian", "Spanish", "Portuguese",
            "Russian", "Chinese", "Japanese", "Korean"]
PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
LEAD = re.compile(r"^\s*")
SPELLING = re.compile(r"[\s\-\u2010\u2011]")
TRAIL = re.compile(r"\s*$")


def read_glossary(path):
    """List of (English pattern, English text, [stems]); missing file: empty list."""
    terms = []
    if not os.path.exists(path):
        return terms
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if "\t" not in line:
                raise ValueError("%s:%d: no TAB between term and translation" % (path, number))
            english, translated = line.split("\t", 1)
            words = [w.strip() for w in english.split("|") if w.strip()]
            stems = [s.strip().casefold() for s in translated.split("|") if s.strip()]
            if not words or not stems:
                raise ValueError("%s:%d: empty term or translation" % (path, number))
            parts = []
            for word in words:
                pieces = [re.escape(p) for p in word.split()]
                parts.append(r"[\s-]?".join(pieces))
            pattern = re.compile(r"(?<![\w])(?:%s)(?:s|es)?(?![\w])" % "|".join(parts), re.IGNORECASE)
            terms.append((pattern, words[0], stems))
    return terms


def message_texts(message):
    """(source, [translation texts], type attribute of the translation)."""
    source = message.findtext("source") or ""
    translation = message.find("translation")
    if translation is None:
        return source, [], "unfinished"
    forms = translation.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
    return source, texts, translation.get("type", "")


def check_catalog(ts_path, glossary_path, name):
    findings = []
    terms = read_glossary(glossary_path)
    root = ET.parse(ts_path).getroot()
    # source -> its letters (no hyphens or blanks, case folded) -> {translation, case folded:
    # (translation, first context)}; a text written in capitals elsewhere is no other spelling
    spellings = {}
    for context in root.iter("context"):
        context_name = context.findtext("name") or ""
        for message in context.iter("message"):
            source, texts, kind = message_texts(message)
            if kind not in ("vanished", "obsolete", "unfinished"):
                for text in texts:
                    letters = SPELLING.sub("", text).casefold()
                    spellings.setdefault(source, {}).setdefault(letters, {}).setdefault(text.casefold(), (text, context_name))

            def report(what):
                findings.append('%s [%s] "%s": %s' % (name, context_name, source.replace("\n", "\\n"), what))

            if kind in ("vanished", "obsolete"):
                report("%s (the sources no longer hold this text)" % kind)
                continue
            if kind == "unfinished":
                report("not translated (unfinished)")
                continue
            if not texts or any(t == "" for t in texts):
                report("empty translation")
                continue
            wanted = sorted(PLACEHOLDER.findall(source))
            for text in texts:
                shown = text.replace("\n", "\\n")
                got = sorted(PLACEHOLDER.findall(text))
                # A plural form may leave %n out (e.g. "one sample"); any other placeholder stays.
                if got != wanted and not (len(texts) > 1 and sorted(got + ["%n"]) == wanted):
                    report('placeholders %s, the translation "%s" has %s' % (wanted, shown, got))
                if text.count("\n") != source.count("\n"):
                    report('%d line breaks, the translation "%s" has %d'
                           % (source.count("\n"), shown, text.count("\n")))
                if LEAD.match(source).group() != LEAD.match(text).group() or \
                        TRAIL.search(source).group() != TRAIL.search(text).group():
                    report('leading/trailing blanks differ in "%s"' % shown)
                folded = text.casefold()
                for pattern, english, stems in terms:
                    if pattern.search(source) and not any(s in folded for s in stems):
                        report('glossary: "%s" should be "%s" in "%s"' % (english, "|".join(stems), shown))
    for source, alike in spellings.items():
        for texts in alike.values():
            if len(texts) > 1:
                (first, where), (second, elsewhere) = list(texts.values())[:2]
                findings.append('%s [%s] "%s": spelt "%s" here and "%s" in [%s]'
                                % (name, where, source.replace("\n", "\\n"), first.replace("\n", "\\n"),
                                   second.replace("\n", "\\n"), elsewhere))
    return findings


def source_keys(ts_path):
    """The (context, source, comment) of every entry of a catalog that the sources hold."""
    keys = set()
    for context in ET.parse(ts_path).getroot().iter("context"):
        context_name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type", "") in ("vanished", "obsolete"):
                continue
            keys.add((context_name, message.findtext("source") or "", message.findtext("comment") or ""))
    return keys


def check_complete(ts_path, english_path, name):
    """Findings for the texts of the English catalog that the catalog lacks."""
    missing = sorted(source_keys(english_path) - source_keys(ts_path))
    if not missing:
        return []
    language = ET.parse(ts_path).getroot().get("language", "")
    findings = ['%s: %d text(s) of the sources are not in it: lupdate left it as it was; its language '
                'code "%s" must be one Qt knows the plural rules of' % (name, len(missing), language)]
    for context_name, source, _ in missing:
        findings.append('%s [%s] "%s": not in the catalog' % (name, context_name, source.replace("\n", "\\n")))
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--built", required=True, help="folder of the catalogs the build made")
    parser.add_argument("--source", required=True, help="folder of the committed catalogs and glossaries")
    parser.add_argument("catalogs", nargs="*", default=CATALOGS)
    args = parser.parse_args()
    findings = []
    english = os.path.join(args.built, "English.ts")
    if not os.path.exists(english):
        print("English: %s is missing: build the target vantrel_catalogs first" % english)
        return 2
    for name in args.catalogs:
        built = os.path.join(args.built, name + ".ts")
        committed = os.path.join(args.source, name + ".ts")
        if not os.path.exists(built):
            print("%s: %s is missing: build the target vantrel_catalogs first" % (name, built))
            return 2
        if os.path.exists(committed) and os.path.getmtime(built) < os.path.getmtime(committed):
            print("%s: %s is older than %s: build the target vantrel_catalogs first" % (name, built, committed))
            return 2
        try:
            found = check_complete(built, english, name)
            found += check_catalog(built, os.path.join(args.source, name + ".glossary"), name)
        except (ET.ParseError, ValueError) as e:
            print("%s: %s" % (name, e))
            return 2
        for line in found:
            print(line)
        print("%s: %d finding(s)" % (name, len(found)), file=sys.stderr)
        findings += found
    print("%d finding(s) in %d catalog(s)" % (len(findings), len(args.catalogs)))
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
