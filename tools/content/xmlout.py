"""Small helpers that write the catalogs the way the game's readers expect them."""
from xml.sax.saxutils import escape

LANGS = ("Jap", "Chi", "Sim")


def text(tag, value, indent):
    return f"{indent}<{tag}>{escape(str(value))}</{tag}>\n"


def localized(tag, values, indent, english=None):
    """The field in the three languages of `values`, and in English when `english` is given."""
    inner = "".join(text(lang, v, indent + "  ") for lang, v in zip(LANGS, values))
    if english is not None:
        inner += text("Eng", english, indent + "  ")
    return f"{indent}<{tag}>\n{inner}{indent}</{tag}>\n"


def write(path, body, root):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        out.write(f"<{root}>\n{body}</{root}>\n")
