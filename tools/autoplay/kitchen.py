"""The kitchen: the ingredient picker (reading the stock, putting ingredients in the slots),
the method picker, cooking and its result; the sweets-creation list (making learned sweets
into the shop window); the recipe book's unused list (hints of recipes bought in books)."""
import re

import knowledge
import screens
from control import descendants

CELL = "obj_foodstuff_base"
STOCK_TAG = 1435
ROW_STOCK_TAG = 2333
MAKE = "2_Recipe/btn_cook"
ROW = "2_Recipe/foodstuff_shortage_temp"
SWEET_PICTURE = re.compile(r"5_Sweets/sweets_(\d+)\.png$|^sweets_(\d+)\.png$")
MAT_PICTURE = re.compile(r"^mat_(\d+)\.png$")
MAX_SCROLLS = 12
WHEEL_STEP = 90.0         # points a wheel step scrolls a list


def _centre(node):
    x, y, w, h = node["box"]
    return x + w / 2, y + h / 2


def _band(view):
    x, y, w, h = view["box"]
    return y, y + h


def _scroll_into_band(game, find_target, margin=40.0):
    """Wheels the list until the node `find_target()` gives has its centre inside the band
    of its scroll view (at least `margin` from either edge). Returns the node, or None."""
    last = None
    for _ in range(MAX_SCROLLS):
        node = find_target()
        if node is None:
            return None
        view = game.scroll_view_of(node)
        if view is None:
            return node
        low, high = _band(view)
        _, cy = _centre(node)
        if low + margin <= cy <= high - margin:
            return node
        if last is not None and abs(last - cy) < 0.5:
            return None   # the list does not move any more
        last = cy
        vx, vy = _centre(view)
        # A wheel step moves the list by WHEEL_STEP points; a step down (negative) brings
        # the rows below up into the band.
        steps = int(round(((low + high) / 2 - cy) / WHEEL_STEP)) or (1 if cy < low else -1)
        game.wheel(vx, vy, 0, -steps, 0.15)
    return None


class Kitchen:
    """What the player has learned in the kitchen, and the hands that use it."""

    def __init__(self, game, ingredients, seen):
        self.game = game
        self.ingredients = ingredients
        self.seen = seen                 # tutorial pages met
        self.stock = {}                  # ingredient ID -> units, as last read on screen
        self.known = {}                  # sweet ID -> {"mats": [...], "method": m, "price": p}
        self.tried = set()               # (sorted mats, method) cooked once
        self.hints = {}                  # sweet ID -> (mats, method) from the recipe book
        self.methods = {2, 3}            # methods whose buttons the method picker shows
        self.cook_seconds = 0.0

    # -- screens --------------------------------------------------------------------------------
    def open_learn(self):
        self._open_page("2_Recipe/btn_recipe_learn_off", "2_Recipe/btn_cookingstart", True,
                        "the kitchen's learn page shows no cook button")

    def open_create(self):
        self._open_page("2_Recipe/btn_recipe_create_off", "2_Recipe/btn_recipe_create_on",
                        False, "the kitchen's create page did not open")

    def _open_page(self, tab_image, mark, mark_is_button, failure):
        """The kitchen, a result on screen dismissed, on the page of the tab `tab_image`."""
        game = self.game
        if not game.find("2_Recipe/bg_recipe", False):
            screens.go(game, "kitchen", self.seen)
        screens.clear_overlays(game, self.seen)
        self._dismiss_result()
        tab = game.find(tab_image)
        if tab:
            game.tap(tab, 0.4)
            screens.clear_overlays(game, self.seen)
        screens.require(game, game.find(mark, mark_is_button), failure)

    def _dismiss_result(self):
        game = self.game
        for base in ("2_Recipe/btn_ok_big", "2_Recipe/btn_retry"):
            node = game.find(base)
            if node:
                game.tap(node, 0.4)
                screens.clear_overlays(game, self.seen)

    # -- the ingredient picker ------------------------------------------------------------------
    def _open_picker(self):
        game = self.game
        self.open_learn()
        screens.require(game, game.tap_image("2_Recipe/btn_foodselect_base_l", 0.4),
                        "no first slot on the learn page")
        screens.require(game, game.find("2_Recipe/btn_ok"), "the ingredient picker did not open")

    def _close_picker(self):
        game = self.game
        screens.require(game, game.tap_image("2_Recipe/btn_ok", 0.4),
                        "the ingredient picker has no OK button")
        if game.find(CELL):
            raise game.stuck("the ingredient picker did not close on OK")

    def _open_tab(self, category):
        game = self.game
        tab = game.find(knowledge.CATEGORY_TABS[category])
        if tab:
            game.tap(tab, 0.25)

    def _cells(self):
        out = {}
        for node in self.game.find_all(CELL):
            label = next((d for d in descendants(node) if d.get("tag") == STOCK_TAG), None)
            if label is None:
                # The stock mark is drawn beside the cell, not inside it: take the nearest.
                label = self._stock_label_near(node)
            out[node["tag"]] = (node, screens.number_of(label.get("text")) if label else None)
        return out

    def _stock_label_near(self, cell):
        cx, cy = _centre(cell)
        best = None
        for node in self.game.nodes():
            if node.get("tag") == STOCK_TAG:
                x, y = _centre(node)
                d = abs(x - cx) + abs(y - cy)
                if d < 120 and (best is None or d < best[0]):
                    best = (d, node)
        return best[1] if best else None

    def read_stock(self):
        """Reads every ingredient's stock off the picker's five tabs."""
        self._open_picker()
        stock = {}
        for category in range(1, 6):
            self._open_tab(category)
            for mat, (_, count) in self._cells().items():
                if count is not None:
                    stock[mat] = count
        self._close_picker()
        self.stock = stock
        return stock

    def _pick(self, mat):
        game = self.game
        self._open_tab(self.ingredients.category[mat])

        def target():
            return self._cells().get(mat, (None, None))[0]
        cell = _scroll_into_band(game, target, 10.0)
        if cell is None:
            return False
        before = self._cells()[mat][1]
        game.tap(cell, 0.2)
        after = self._cells().get(mat, (None, None))[1]
        if before is None or after != before - 1:
            raise game.stuck("picking ingredient %d (stock %s) did not take a unit (now %s)"
                             % (mat, before, after))
        return True

    # -- cooking --------------------------------------------------------------------------------
    def cook(self, mats, method):
        """Cooks `mats` with `method` on the learn page. Returns the sweet ID or 0 (failure);
        None when the ingredients or the method are not at hand (nothing was cooked)."""
        game = self.game
        started = game.played
        mats = list(mats)
        need = {}
        for m in mats:
            need[m] = need.get(m, 0) + 1
        if any(self.stock.get(m, 0) < n for m, n in need.items()) or method not in self.methods:
            return None
        self._open_picker()
        picked = []
        for m in mats:
            if not self._pick(m):
                break
            picked.append(m)
        self._close_picker()
        if len(picked) != len(mats):
            # Put back what went in: the slots keep it until the next cook, so take it out.
            self._empty_slots(picked)
            return None
        for m in mats:
            self.stock[m] -= 1
        screens.require(game, game.tap_image("2_Recipe/btn_cookmethod_select", 0.4),
                        "no method button on the learn page")
        button = game.find("2_Recipe/btn_method%d" % method)
        if not button:
            self.methods.discard(method)
            close = game.find("2_Recipe/btn_close")
            game.tap(close, 0.4)
            self._empty_slots(mats)
            return None
        game.tap(button, 0.6)
        if game.find("2_Recipe/btn_method%d" % method):
            raise game.stuck("the method picker did not close after choosing %d" % method)
        screens.require(game, game.tap_image("2_Recipe/btn_cookingstart", 1.6),
                        "no cook button after choosing the method")
        if game.find("1_Main/frame_dialog", False):
            screens.clear_overlays(game, self.seen)
            self._empty_slots(mats)
            for m in mats:
                self.stock[m] += 1
            return None
        result = self._read_result()
        key = (tuple(sorted(mats)), method)
        self.tried.add(key)
        self.cook_seconds += game.played - started
        game.actions.append({"kind": "cook", "mats": list(mats), "method": method,
                             "sweet": result, "time": game.now})
        if result:
            known = self.known.setdefault(result, {"mats": sorted(mats), "method": method,
                                                   "price": None})
            known["mats"] = sorted(mats)
        return result

    def _empty_slots(self, mats):
        """Takes the ingredients back out of the learn page's slots (they return to stock)."""
        if not mats:
            return
        game = self.game
        self.open_learn()
        game.tap_image("2_Recipe/btn_foodselect_base_l", 0.4)
        for base in ("2_Recipe/btn_foodselect_base_l", "2_Recipe/btn_foodselect_base_c",
                     "2_Recipe/btn_foodselect_base_r"):
            slots = game.find_all(base)
            if slots:
                game.tap(slots[-1], 0.2)
        self._close_picker()

    def _read_result(self):
        game = self.game
        for _ in range(10):
            screens.clear_overlays(game, self.seen)
            if game.find("2_Recipe/tx_finish", False):
                sweet = 0
                for node in game.find_prefix("5_Sweets/sweets_"):
                    m = SWEET_PICTURE.search(node["image"])
                    if m:
                        sweet = int(m.group(1) or m.group(2))
                game.tap(screens.require(game, game.find("2_Recipe/btn_ok_big"),
                                         "a cooking result without its OK button"), 0.4)
                screens.clear_overlays(game, self.seen)
                if not sweet:
                    raise game.stuck("a cooking result without the sweet's picture")
                return sweet
            if game.find("2_Recipe/cook_failure", False):
                game.wait(0.8)
                game.tap(screens.require(game, game.find("2_Recipe/btn_retry"),
                                         "a failed cooking without its retry button"), 0.4)
                return 0
            game.wait(0.3)
        raise game.stuck("the cook press showed neither a result nor a failure")

    # -- the sweets-creation list ---------------------------------------------------------------
    def _rows(self):
        """{sweet ID: row info} of the creation list's current method."""
        rows = {}
        for node in self.game.find_all(ROW, button=True):
            make = None
            price = None
            name = None
            mats = []
            held = []
            for d in descendants(node):
                if d.get("image", "").startswith(MAKE) and d.get("kind") == "MenuItemImage":
                    make = d
                text = d.get("text") or ""
                if text.endswith("円"):
                    price = screens.number_of(text)
                elif name is None and text and d.get("kind") == "Label" and \
                        d.get("tag") != ROW_STOCK_TAG:
                    name = text
                m = MAT_PICTURE.match(d.get("image") or "")
                if m:
                    mats.append(int(m.group(1)))
                if d.get("tag") == ROW_STOCK_TAG:
                    held.append(screens.number_of(text) or 0)
            if make is not None:
                rows[make["tag"]] = {"make": make, "price": price, "name": name, "mats": mats,
                                     "held": sum(held), "enabled": make.get("enabled", False)}
        return rows

    def capacity_left(self):
        node = self.game.find("2_Recipe/num_display_number", False)
        return screens.number_of(node.get("text")) if node else None

    def read_made(self):
        """Reads the creation list's rows of every method the player has: the sweets made."""
        game = self.game
        self.open_create()
        for method in sorted(self.methods):
            if not self._show_method(method):
                continue
            for sweet, row in self._rows().items():
                info = self.known.setdefault(sweet, {"mats": sorted(row["mats"]),
                                                     "method": method, "price": row["price"]})
                info["price"] = row["price"]
                info["name"] = row["name"]
                info["method"] = method
                if row["mats"]:
                    info["mats"] = sorted(row["mats"])
        return self.known

    def _show_method(self, method):
        game = self.game
        if game.find(knowledge.METHOD_TABS_ON[method], button=False):
            return True
        tab = game.find(knowledge.METHOD_TABS[method])
        if not tab:
            return False
        game.tap(tab, 0.3)
        return bool(game.find(knowledge.METHOD_TABS_ON[method], button=False))

    def make(self, sweet, count):
        """Makes `sweet` up to `count` times from the creation list. Returns how many."""
        game = self.game
        info = self.known.get(sweet)
        if info is None:
            return 0
        started = game.played
        self.open_create()
        if not self._show_method(info["method"]):
            return 0
        made = 0
        button = None
        while made < count:
            left = self.capacity_left()
            if left is not None and left <= 0:
                break
            row = self._rows().get(sweet)
            if row is None:
                break
            if button is None or row["make"]["box"] != button["box"]:
                # Scroll the row into the band once; it stays there while we make it.
                def target():
                    r = self._rows().get(sweet)
                    return r["make"] if r else None
                button = _scroll_into_band(game, target, 45.0)
                if button is None:
                    break
                row = self._rows()[sweet]
            if not row["make"].get("enabled", False):
                break
            before = row["held"]
            game.tap(button, 0.15)
            # The window sells meanwhile, so the room left says little; the stock marks of
            # the row say whether the ingredients went.
            after = self._rows().get(sweet, {}).get("held")
            if after is None or after >= before:
                if left is not None and left <= 1:
                    break      # the window filled up while we looked
                raise game.stuck("a make press on sweet %d did not place it (stock marks "
                                 "%s -> %s, room %s)" % (sweet, before, after, left))
            made += 1
            for m in info["mats"]:
                self.stock[m] = self.stock.get(m, 0) - 1
            game.actions.append({"kind": "place", "sweet": sweet, "mats": list(info["mats"]),
                                 "price": info.get("price"), "time": game.now})
        self.cook_seconds += game.played - started
        return made

    # -- the recipe book ------------------------------------------------------------------------
    def read_hints(self):
        """Reads the recipe book's unused list: {sweet ID: (mats, method)} of the recipes
        learned from books and not made yet."""
        game = self.game
        self.open_learn()
        screens.require(game, game.tap_image("2_Recipe/btn_recipeconfirmation", 0.6),
                        "no recipe-book button in the kitchen")
        unused = game.find("2_Recipe/btn_unused_off")
        if unused:
            game.tap(unused, 0.4)
        hints = {}
        for node, chain in game.walk():
            if node.get("image", "").startswith("2_Recipe/labeldump"):
                number = None
                hint = None
                for d in descendants(node):
                    text = d.get("text") or ""
                    if text.startswith("No. "):
                        number = screens.number_of(text)
                    elif hint is None and text and d.get("kind") == "Label":
                        hint = text
                if number is None:
                    continue
                # The hint is the first label after the number; the book's name comes after.
                if hint:
                    mats, method = self.ingredients.read_hint(hint)
                    if mats and method:
                        hints[number] = (mats, method)
        screens.require(game, game.tap_image("2_Recipe/btn_close", 0.4),
                        "the recipe book has no close button")
        self.hints = {s: h for s, h in hints.items() if s not in self.known}
        return self.hints
