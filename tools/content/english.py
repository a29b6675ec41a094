"""The English texts of the catalogs, read from english.txt beside this file.

The other tables hold the Japanese and both Chinese scripts; the English edition's texts were
written afterwards and live in a table of their own, keyed by catalog, entry and field, so that
writing the catalogs again keeps them.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_TEXTS = None


def _load():
    texts = {}
    with open(os.path.join(HERE, "english.txt"), encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            catalog, entry, field, text = line.split("|", 3)
            key = (catalog, int(entry), field)
            assert key not in texts, key
            texts[key] = text.replace("\\n", "\n")
    return texts


def _texts():
    global _TEXTS
    if _TEXTS is None:
        _TEXTS = _load()
    return _TEXTS


def all_texts():
    """{(catalog, entry, field): text} of the whole table."""
    return dict(_texts())


def text(catalog, entry, field):
    """The English text of `field` of entry `entry` of `catalog`, or None when there is none
    (the catalog check then finds the field without its English)."""
    return _texts().get((catalog, int(entry), field))
