#!/usr/bin/python3
"""The rules of scripts/check-translations, one small catalogue per rule: each faulty
catalogue must give exactly the fault named, and the sound variant none."""

import importlib.machinery
import importlib.util
import os
import shutil
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
_loader = importlib.machinery.SourceFileLoader("check_translations", os.path.join(REPO, "scripts", "check-translations"))
_spec = importlib.util.spec_from_loader("check_translations", _loader)
checker = importlib.util.module_from_spec(_spec)
_loader.exec_module(checker)


def message(source, translation, numerus=False, kind=None):
    attr = ' type="%s"' % kind if kind else ""
    if numerus:
        forms = "".join("<numerusform>%s</numerusform>" % f for f in translation)
        return '<message numerus="yes"><source>%s</source><translation%s>%s</translation></message>' % (
            source, attr, forms)
    return "<message><source>%s</source><translation%s>%s</translation></message>" % (source, attr, translation)


class CheckTranslationsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="mosvantrel-checker-")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def check(self, contexts, lang="de", language=None):
        body = "".join("<context><name>%s</name>%s</context>" % (name, "".join(msgs)) for name, msgs in contexts)
        path = os.path.join(self.dir, "mosvantrel_%s.ts" % lang)
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="utf-8"?><TS version="2.1" language="%s">%s</TS>' %
                    (language or lang, body))
        return checker.check_file(path)

    def assertOneFault(self, faults, words):
        self.assertEqual(len(faults), 1, faults)
        self.assertIn(words, faults[0])

    def test_sound_catalogue_passes(self):
        self.assertEqual(self.check([
            ("CaldrixGUI", [message("&amp;File", "&amp;Datei"), message("&amp;Help", "&amp;Hilfe"),
                            message("%n day(s)", ["%n Tag", "%n Tage"], numerus=True),
                            message("Sent %1 KUVAR to %2", "%1 KUVAR an %2 gesendet"),
                            message("Tom &amp;&amp; Jerry", "Tom &amp;&amp; Jerry")]),
            ("caldrix-core", [message("Invalid -proxy address: '%s'", "Ungültige -proxy-Adresse: '%s'"),
                              message("100%% sure", "100%% sicher")]),
            ("QGuiApplication", [message("QT_LAYOUT_DIRECTION", "LTR")]),
        ]), [])

    def test_each_rule_gives_its_fault(self):
        cases = [
            ("unfinished", [("A", [message("Wallet", "", kind="unfinished")])], "unfinished"),
            ("empty", [("A", [message("Wallet", " ")])], "empty translation"),
            ("dropped %1", [("A", [message("Paid %1", "Bezahlt")])], "placeholders"),
            ("doubled %1", [("A", [message("Paid %1", "%1 %1")])], "placeholders"),
            ("dropped %s", [("caldrix-core", [message("Bad '%s'", "Schlecht")])], "placeholders"),
            ("name", [("A", [message("About mosVantrel", "Über das Programm")])], '"mosVantrel" is missing'),
            ("unit", [("A", [message("Amount in KUVAR", "Betrag")])], '"KUVAR" is missing'),
            ("option", [("caldrix-core", [message("Use -listen=0 then", "Verwenden Sie listen=0-")])],
             '"-listen" is missing'),
            ("lost accelerator", [("A", [message("&amp;Send", "Senden")])], "0 accelerators"),
            ("two accelerators", [("A", [message("&amp;Send", "&amp;Sen&amp;den")])], "2 accelerators"),
            ("clash", [("AddressBookPage", [message("&amp;Edit", "&amp;Bearbeiten"),
                                            message("&amp;Delete", "&amp;Bitte löschen")])], "both use"),
            ("clash across the send page", [("SendCoinsDialog", [message("S&amp;end", "&amp;Senden")]),
                                            ("SendCoinsEntry", [message("&amp;Label:", "&amp;Stichwort:")])],
             "both use"),
            ("plural count", [("A", [message("%n day(s)", ["%n Tag"], numerus=True)])], "1 plural forms"),
            ("%n in one form", [("A", [message("%n day(s)", ["ein Tag", "%n Tage"], numerus=True)])],
             "placeholders"),
            ("layout", [("QGuiApplication", [message("QT_LAYOUT_DIRECTION", "RTL")])], 'expected "LTR"'),
        ]
        for name, contexts, words in cases:
            with self.subTest(name):
                self.assertOneFault(self.check(contexts), words)

    def test_groups_allow_what_the_source_shares(self):
        # "&Send" in the toolbar and "&Settings" in the menu bar share S in the source
        # already; texts of different menus may share a letter.
        self.assertEqual(self.check([("CaldrixGUI", [
            message("&amp;Send", "&amp;Senden"), message("&amp;Settings", "&amp;Einstellungen"),
            message("&amp;Backup Wallet...", "Brieftasche &amp;sichern..."),
            message("&amp;Lock Wallet", "Brieftasche &amp;sperren"),
        ])]), [])

    def test_language_and_plural_forms_follow_the_file_name(self):
        self.assertOneFault(self.check([("A", [message("x", "y")])], lang="pt_BR", language="pt"),
                            'language attribute "pt"')
        self.assertEqual(self.check([("A", [message("%n day(s)", ["%n дн", "%n дня", "%n дней"], numerus=True)])],
                                    lang="ru"), [])
        self.assertEqual(self.check([("A", [message("%n day(s)", ["%n日"], numerus=True)]),
                                     ("QGuiApplication", [message("QT_LAYOUT_DIRECTION", "LTR")])], lang="ja"), [])
        self.assertOneFault(self.check([("QGuiApplication", [message("QT_LAYOUT_DIRECTION", "LTR")])], lang="ar"),
                            'expected "RTL"')


if __name__ == "__main__":
    unittest.main()
