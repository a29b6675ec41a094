"""Writes assets/data/*.xml and assets/strings/Localized_* from the tables in this folder.

Run from anywhere: python3 tools/content/generate.py [--out DIR]. The outputs are committed;
the build never runs this script. With --out the files go under DIR/assets instead of the
repository's (test_generate.py compares them with the committed ones).
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

import english  # noqa: E402
import ingredients  # noqa: E402
import xmlout  # noqa: E402


def discount(price):
    return max(1, int(price * 0.7 + 0.5))


def write_mats(root, mats):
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
    # The English block names and describes; the numbers are the Japanese block's.
    body += '  <lang name="en">\n'
    for m in mats:
        ind = "      "
        body += "    <mat>\n"
        body += xmlout.text("ID", m["id"], ind)
        for field in ("Name", "Desc", "HintName"):
            body += xmlout.text(field, english.text("mat", m["id"], field), ind)
        body += "    </mat>\n"
    body += "  </lang>\n"
    xmlout.write(os.path.join(root, "assets", "data", "mat.xml"), body, "mats")


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes the catalogs and string tables.")
    parser.add_argument("--out", default=ROOT, help="folder under which assets/ is written")
    root = parser.parse_args(argv).out
    for folder in ("data", "strings"):
        os.makedirs(os.path.join(root, "assets", folder), exist_ok=True)
    mats = ingredients.parse()
    write_mats(root, mats)
    try:
        import sweets  # noqa: F401
    except ImportError:
        return
    import catalogs
    catalogs.write_all(root, mats)


if __name__ == "__main__":
    main()
