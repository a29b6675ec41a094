"""The generator writes the committed catalogs and string tables byte for byte, English included,
so a catalog changed by hand without its table (or a table without its catalog) fails here."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import generate  # noqa: E402

FILES = [os.path.join("data", name) for name in ("mat.xml", "product.xml", "store.xml",
                                                   "voice.xml")] + \
        [os.path.join("strings", "Localized_" + name) for name in ("ja", "zh", "sh", "en")]


class Generator(unittest.TestCase):
    def test_writes_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            generate.main(["--out", out])
            written = sorted(os.path.relpath(os.path.join(folder, name),
                                             os.path.join(out, "assets"))
                             for folder, _, names in os.walk(os.path.join(out, "assets"))
                             for name in names)
            self.assertEqual(written, sorted(FILES))
            for name in FILES:
                with self.subTest(name):
                    with open(os.path.join(out, "assets", name), "rb") as got, \
                            open(os.path.join(ROOT, "assets", name), "rb") as committed:
                        self.assertTrue(got.read() == committed.read(),
                                        "%s differs from what the tables write" % name)

    def test_every_english_text_of_the_table_is_written(self):
        import english
        with tempfile.TemporaryDirectory() as out:
            generate.main(["--out", out])
            text = "".join(open(os.path.join(out, "assets", name), encoding="utf-8").read()
                           for name in FILES if name.startswith("data"))
        from xml.sax.saxutils import escape
        missing = [key for key, value in english.all_texts().items()
                   if "<Eng>%s</Eng>" % escape(value) not in text
                   and "<%s>%s</%s>" % (key[2], escape(value), key[2]) not in text]
        self.assertEqual(missing, [])


if __name__ == "__main__":
    unittest.main()
