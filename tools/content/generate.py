"""Writes assets/data/*.xml and assets/strings/Localized_* from the tables in this folder.

Run from anywhere: python3 tools/content/generate.py. The outputs are committed; the build
never runs this script.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

import ingredients  # noqa: E402
import xmlout  # noqa: E402


def discount(price):
    return max(1, int(price * 0.7 + 0.5))


def write_mats(mats):
    body = ""
    for lang_index, lang in enumerate(("ja", "zh_TW", "zh_CN")):
        body += f'  <lang name="{lang}">\n'
        for m in mats:
            ind = "      "
            body += "    <mat>\n"
            body += xmlout.text("ID", m["id"], ind)
            body += xmlout.text("Name", m["name"][lang_index], ind)
            body += xmlout.text("FarmCategory", m["cat"], ind)
            body += xmlout.text("Desc", m["desc"][lang_index], ind)
            body += xmlout.text("Level", m["level"], ind)
            body += xmlout.text("Price", m["price"], ind)
            body += xmlout.text("DiscountPrice", discount(m["price"]), ind)
            body += xmlout.text("HintName", ingredients.HINT_NAMES[m["cat"]][lang_index], ind)
            body += xmlout.text("Rate", m["rate"], ind)
            body += "    </mat>\n"
        body += "  </lang>\n"
    xmlout.write(os.path.join(ROOT, "assets", "data", "mat.xml"), body, "mats")


def main():
    mats = ingredients.parse()
    write_mats(mats)
    try:
        import sweets  # noqa: F401
    except ImportError:
        return
    import catalogs
    catalogs.write_all(ROOT, mats)


if __name__ == "__main__":
    main()
