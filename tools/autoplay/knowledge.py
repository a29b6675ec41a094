"""What a player knows without being told by the screen: the names the ingredient name plates
show (they are pictures, so the player reads them from the catalog the plates are drawn from),
the cooking methods' button names, and how to read a recipe hint.

Only names and categories come from the catalog; recipes are learned in play (hints, results).
"""
import catalog

# Method number -> what its button says in Japanese (docs/balance.md, "Words the content uses").
METHOD_NAMES = {1: "冷やす", 2: "そのまま", 3: "焼く", 4: "揚げる", 5: "飲み物"}
DOUBLE_WORD = "ふたつ"
# The ingredient picker's tabs by category (1 flour .. 5 other).
CATEGORY_TABS = {1: "btn_flour_off", 2: "btn_animalproduct_off", 3: "btn_field_off",
                 4: "btn_fruit_off", 5: "btn_other_off"}
# The sweets-creation list's method buttons by method number.
METHOD_TABS = {1: "2_Recipe/btn_cold_off", 2: "2_Recipe/btn_as_it_is_off",
               3: "2_Recipe/btn_bake_off", 4: "2_Recipe/btn_fry_off",
               5: "2_Recipe/btn_drink_off"}
METHOD_TABS_ON = {m: base.replace("_off", "_on") for m, base in METHOD_TABS.items()}


class Ingredients:
    """Names and categories of the ingredients, as the name plates and the tabs show them."""

    def __init__(self, assets_dir=None):
        mats = catalog.Catalog(assets_dir or catalog.default_assets_dir()).mats
        self.name = {i: m["name"] for i, m in mats.items()}
        self.category = {i: m["category"] for i, m in mats.items()}
        self.by_name = {n: i for i, n in self.name.items()}
        self._longest_first = sorted(self.by_name, key=len, reverse=True)

    def read_hint(self, text):
        """(ingredient IDs in the order named, method number or None) of a hint's plain text."""
        found = []
        i = 0
        while i < len(text):
            for name in self._longest_first:
                if text.startswith(name, i):
                    found.append(self.by_name[name])
                    i += len(name)
                    if text.startswith(DOUBLE_WORD, i):
                        found.append(self.by_name[name])
                        i += len(DOUBLE_WORD)
                    break
            else:
                i += 1
        methods = [m for m, word in METHOD_NAMES.items() if word in text]
        return found, (methods[0] if len(methods) == 1 else None)
