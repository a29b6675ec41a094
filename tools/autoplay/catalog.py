"""The game's XML catalogs as plain dicts, for the player and the store checker.

`Catalog(assets_dir)` reads data/mat.xml, data/product.xml and data/store.xml once:
- `mats[id]` = {"category": 1..5, "level": farm level that grows it, "rate": its weight in
  the farm's draw (0: never grown), "price": int, "discount": int, "name": text (Japanese)}
- `sweets[id]` = {"price": int, "method": int, "materials": [ids], "side": id or 0}
- `books[id]`, `tools[id]` = {"price": int, "discount": int}; books also "recipes": [sweet ids]
- `missions[id]` = one entry per mission type: {"sweets": set of sweet ids, "effect": "speed"
  or "price", "value": float}
Ingredient 6 is sold ten at a time (`BULK_MAT`, `BULK_UNITS`).
"""
import os
import xml.etree.ElementTree as ET

BULK_MAT = 6
BULK_UNITS = 10


def default_assets_dir():
    """The repository's assets folder, next to tools/."""
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "assets"))


def units_per_purchase(mat_id):
    return BULK_UNITS if mat_id == BULK_MAT else 1


def _int(element, name, default=0):
    child = element.find(name)
    if child is None or child.text is None:
        return default
    try:
        return int(child.text.strip())
    except ValueError:
        return default


def _ids(text):
    return [int(piece) for piece in (text or "").split(",") if piece.strip().isdigit()]


class Catalog:
    def __init__(self, assets_dir):
        data = os.path.join(assets_dir, "data")
        self.mats = self._read_mats(os.path.join(data, "mat.xml"))
        self.sweets = self._read_sweets(os.path.join(data, "product.xml"))
        self.books, self.tools = self._read_store(os.path.join(data, "store.xml"))
        self.missions = self._read_missions(os.path.join(data, "voice.xml"))

    @staticmethod
    def _read_mats(path):
        root = ET.parse(path).getroot()
        # Every language section lists the same ingredients; the first one is enough.
        section = root.find("lang")
        mats = {}
        for mat in (section if section is not None else root).iter("mat"):
            name = mat.find("Name")
            mats[_int(mat, "ID")] = {
                "category": _int(mat, "FarmCategory"),
                "level": _int(mat, "Level"),
                "rate": _int(mat, "Rate"),
                "price": _int(mat, "Price"),
                "discount": _int(mat, "DiscountPrice"),
                "name": name.text if name is not None else "",
            }
        return mats

    @staticmethod
    def _read_sweets(path):
        sweets = {}
        for product in ET.parse(path).getroot().iter("product"):
            material = product.find("Material")
            sweets[_int(product, "ID")] = {
                "price": _int(product, "price"),
                "method": _int(product, "Method"),
                "materials": _ids(material.text if material is not None else ""),
                "side": _int(product, "SideProduct"),
            }
        return sweets

    @staticmethod
    def _sweet_numbers(text):
        ids = set()
        for piece in (text or "").split(","):
            low, _, high = piece.strip().partition("~")
            if low.isdigit() and (not high or high.isdigit()):
                ids.update(range(int(low), int(high or low) + 1))
        return ids

    @staticmethod
    def _read_missions(path):
        missions = {}
        for mission in ET.parse(path).getroot().iter("mission"):
            numbers = [n.text for n in mission.iter("SweetsNum") if (n.text or "").strip()]
            effects = [e for e in mission.iter("Effect")
                       if (e.findtext("EffectType") or "").strip()]
            types = []
            for sweets, effect in zip(numbers, effects):
                try:
                    value = float(effect.findtext("EffectValue"))
                except (TypeError, ValueError):
                    continue
                types.append({"sweets": Catalog._sweet_numbers(sweets),
                              "effect": effect.findtext("EffectType").strip(), "value": value})
            missions[_int(mission, "ID")] = types
        return missions

    @staticmethod
    def _read_store(path):
        root = ET.parse(path).getroot()
        books, tools = {}, {}
        for book in root.iter("book"):
            recipes = book.find("GetRecipe")
            books[_int(book, "ID")] = {
                "price": _int(book, "Price"),
                "discount": _int(book, "DiscountPrice"),
                "recipes": _ids(recipes.text if recipes is not None else ""),
            }
        for tool in root.iter("tool"):
            tools[_int(tool, "ID")] = {
                "price": _int(tool, "Price"),
                "discount": _int(tool, "DiscountPrice"),
            }
        return books, tools
