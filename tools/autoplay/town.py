"""The town, played through the scene dump: the street, the book, tool and food stores.

Everything here is what a person does with the screen: tap the footer's town button, page
through the street's tutorial, open a store by its door, scroll its list until the row is in
the window, read the price tag (and the discount tag while a town sale runs), tap the buy
button, close the store. Nothing reads the saved store.

- `go_to_street(game)`: from any main screen (or an open store) to the street, tutorial pages
  tapped through. `street_unlocked(game)`: the tool and food doors are shown (book 1 bought).
- `open_store(game, kind)` with kind "book", "tool" or "food" -> False while that door is not
  shown (a locked street); `close_store(game)` taps the open store's close button.
- `offered_books(game)`, `offered_tools(game)` -> rows [{"id", "price", "discount_price",
  "discount", "name"}] of what the store lists now ("discount": its discount tag is shown).
  `offered_food(game, category)` -> rows of one tab, with "stock" as the row shows it.
- `buy_book(game, n)`, `buy_tool(game, n)` -> bool; `buy_food(game, mat_id, units)` -> the
  units bought (ingredient 6 comes ten to a purchase). Each success appends to `game.actions`
  {"kind": "buy_book" | "buy_tool", "id", "price" (paid), "discount"} or {"kind": "buy_food",
  "id", "units", "count" (purchases), "price" (paid in all), "unit_price", "discount"}.
  A purchase the money does not cover is not tried (False / 0); a buy tap the money covers
  that changes nothing raises GameStuck.
- `money(game)`: the money shown on screen now (shop window, stores, office), or None.
- `sale_offered(game)`: the store whose share button the street shows, or None;
  `start_sale(game)` shares from that store so that its discount prices run (300 s).
- `town_voice(game)` -> {"text", "mission"} of the street's townsperson remark.

The stores sell while the player shops (the window sells by itself every frame), so the money
shown moves between two reads: a purchase is confirmed by the list (the row goes, the stock
figure rises), and what was paid is the price the row showed.
"""
import catalog as catalog_module
from control import GameStuck, centre

TOWN_BUTTON = "1_Main/btn_town"
NEXT_PAGE = "11_Tutorial/btn_next"
STREET_BACKGROUND = "6_Store/bg_town"
STORE_BACKGROUND = "6_Store/bg_store"
RIGHT_DOOR = "6_Store/btn_visiting_r"   # the tool store's and the food store's doors
STORE_SHARE = "6_Store/btn_share_twt"
PRICE_DIGITS = "6_Store/number_praicetag.png"
DISCOUNT_DIGITS = "6_Store/number_praicetag_discount.png"
DISCOUNT_TAG = "6_Store/obj_pricetag_discount.png"
BUY_BUTTON = "6_Store/btn_buy"
STOCK_PREFIX = "在庫数："
MONEY_DIGITS = ("1_Main/number_possessionamount.png", "8_Myoffice/num_possession_amount.png")
VOICE_FIELD = "6_Store/townvoice_field"
MISSION_MEMO = "6_Store/edd_town_memo"

STORES = {
    "book": {"door": "6_Store/btn_visiting_l", "close": "6_Store/books_footer",
             "share": "6_Store/btn_share_books"},
    "tool": {"door": RIGHT_DOOR, "close": "6_Store/cookware_footer",
             "share": "6_Store/btn_share_cookware"},
    "food": {"door": RIGHT_DOOR, "close": "6_Store/foods_footer",
             "share": "6_Store/btn_share_foods"},
}
# The food store's tabs by ingredient category (1 flour .. 5 other).
FOOD_TABS = {1: "btn_flour", 2: "btn_animalproduct", 3: "btn_field", 4: "btn_fruit",
             5: "btn_other"}

MAX_PAGES = 12          # tutorial pages in a row before the street counts as stuck
ROW_MARGIN = 40.0       # a row is tapped only when its centre is this far inside the window
MAX_SCROLLS = 40
SETTLE = 0.3


# -- reading the dump ------------------------------------------------------------------------
def _walk(node):
    yield node
    for child in node.get("children") or ():
        yield from _walk(child)


def _image_is(node, image):
    return (node.get("image") or "") == image


def _number(text):
    digits = (text or "").replace("/", "")
    return int(digits) if digits.isdigit() else None


def money(game):
    """The money shown on screen now, or None when no money figure is shown."""
    for node in game.nodes():
        if node.get("kind") == "LabelAtlas" and node.get("image") in MONEY_DIGITS:
            value = _number(node.get("text"))
            if value is not None:
                return value
    return None


def _row_of(button):
    row = {"id": button.get("tag"), "node": button, "price": None, "discount_price": None,
           "discount": False, "name": "", "stock": None}
    for node in _walk(button):
        if node is button:
            continue
        kind = node.get("kind")
        if kind == "LabelAtlas" and _image_is(node, PRICE_DIGITS):
            row["price"] = _number(node.get("text"))
        elif kind == "LabelAtlas" and _image_is(node, DISCOUNT_DIGITS):
            row["discount_price"] = _number(node.get("text"))
        elif kind == "Sprite" and _image_is(node, DISCOUNT_TAG):
            row["discount"] = bool(node.get("visible"))
        elif kind == "Label":
            text = (node.get("text") or "").strip()
            if text.startswith(STOCK_PREFIX):
                row["stock"] = _number(text[len(STOCK_PREFIX):])
            elif text and not row["name"]:
                row["name"] = text
    return row


def _store_list(game):
    """(window box, rows) of the list shown now; (None, []) when no list is shown."""
    for node in _walk(game.dump()):
        if node.get("kind") != "ScrollView" or not node.get("visible"):
            continue
        buttons = [n for n in _walk(node) if n.get("kind") == "MenuItemImage"
                   and n.get("visible") and (n.get("image") or "").startswith(BUY_BUTTON)]
        return node["box"], [_row_of(b) for b in buttons]
    return None, []


def _public(row):
    keys = ("id", "price", "discount_price", "discount", "name", "stock")
    return {k: row[k] for k in keys if row[k] is not None or k == "stock"}


# -- the street ------------------------------------------------------------------------------
def skip_pages(game):
    """Taps through the tutorial pages on screen; the number of pages tapped."""
    pages = 0
    while game.find(NEXT_PAGE):
        if pages >= MAX_PAGES:
            raise game.stuck("a tutorial that does not end after %d pages" % pages)
        game.tap_image(NEXT_PAGE, SETTLE)
        pages += 1
    return pages


def open_kind(game):
    """The store open now ("book", "tool", "food") or None."""
    for kind, store in STORES.items():
        if game.find(store["close"]):
            return kind
    return None


def _street_shown(game):
    return (game.find(STREET_BACKGROUND, button=False) is not None
            and game.find(STORE_BACKGROUND, button=False) is None)


def go_to_street(game):
    skip_pages(game)
    if open_kind(game):
        close_store(game)
    if not _street_shown(game):
        if not game.tap_image(TOWN_BUTTON, 0.5):
            raise game.stuck("no town button in the footer")
        skip_pages(game)
    if not _street_shown(game):
        raise game.stuck("the town button did not show the street")


def street_unlocked(game):
    go_to_street(game)
    return game.find(RIGHT_DOOR) is not None


def _door(game, kind):
    if kind == "book":
        return game.find(STORES["book"]["door"])
    doors = game.find_all(RIGHT_DOOR)
    if not doors:
        return None
    # The tool store's door stands right of the food store's.
    doors.sort(key=lambda n: centre(n)[0])
    return doors[-1] if kind == "tool" else doors[0]


def open_store(game, kind):
    if kind not in STORES:
        raise ValueError("no store %r" % kind)
    if open_kind(game) == kind:
        return True
    go_to_street(game)
    door = _door(game, kind)
    if door is None:
        return False
    game.tap(door, 0.5)
    if open_kind(game) != kind:
        raise game.stuck("the %s store's door did not open it" % kind)
    return True


def close_store(game):
    kind = open_kind(game)
    if kind is None:
        return
    game.tap_image(STORES[kind]["close"], 0.5)
    if open_kind(game) is not None:
        raise game.stuck("the %s store's close button did not close it" % kind)


def sale_offered(game):
    """The store whose share button the street shows ("book", "tool", "food"), or None."""
    go_to_street(game)
    for kind, store in STORES.items():
        if game.find(store["share"]):
            return kind
    return None


def start_sale(game):
    """Shares the game from the store the street offers; that store's sale then runs. The
    store's kind, or None when no sale is offered or one runs already."""
    kind = sale_offered(game)
    if kind is None:
        return None
    game.tap_image(STORES[kind]["share"], 0.5)
    if open_kind(game) != kind:
        raise game.stuck("the %s share button did not open its store" % kind)
    if game.find(STORE_SHARE) is None:
        # A sale is running already (the street shows its store's button all sale long, the
        # store offers no share meanwhile): nothing new starts.
        close_store(game)
        return None
    if not game.tap_image(STORE_SHARE, 0.5):
        raise game.stuck("the %s store's share button did not answer" % kind)
    if game.find(STORE_SHARE):
        raise game.stuck("the %s store still offers its share after sharing" % kind)
    return kind


def town_voice(game):
    go_to_street(game)
    field = game.find(VOICE_FIELD, button=False)
    text = ""
    if field is not None:
        top = field["box"][1] - field["box"][3]
        for node in game.nodes():
            if node.get("kind") == "Label" and node.get("text") and node["box"][1] >= top:
                text = node["text"]
    return {"text": text, "mission": game.find(MISSION_MEMO) is not None}


# -- the lists -------------------------------------------------------------------------------
def _row_in_window(game, item_id):
    """The row of `item_id` scrolled into the list's window, or None when it is not listed."""
    last_y = None
    unmoved = 0
    for _ in range(MAX_SCROLLS):
        window, rows = _store_list(game)
        row = next((r for r in rows if r["id"] == item_id), None)
        if window is None or row is None:
            return None
        wx, wy, _, wh = window
        y = centre(row["node"])[1]
        if wy + ROW_MARGIN <= y <= wy + wh - ROW_MARGIN:
            return row
        if last_y is not None and abs(y - last_y) < 1.0:
            unmoved += 1
            if unmoved >= 2:
                raise game.stuck("the list does not scroll to row %d" % item_id)
        last_y = y
        # Drag the content so that the row comes to the window's middle, at most 60 % of the
        # window at a time, from a point inside the window away from the buy buttons.
        step = max(-0.6 * wh, min(0.6 * wh, wy + wh / 2.0 - y))
        x = wx + 60.0
        start = wy + 20.0 if step > 0 else wy + wh - 20.0
        game.drag(x, start, x, start + step, 0.4, SETTLE)
    raise game.stuck("row %d did not come into the list's window" % item_id)


def _offered(game, kind):
    if not open_store(game, kind):
        return []
    return [_public(r) for r in _store_list(game)[1]]


def offered_books(game):
    return _offered(game, "book")


def offered_tools(game):
    return _offered(game, "tool")


def _choose_tab(game, category):
    base = FOOD_TABS[category]
    if game.find(base + "_on"):
        return
    if not game.tap_image(base + "_off", SETTLE) or not game.find(base + "_on"):
        raise game.stuck("the food store's tab %s did not open" % base)


def offered_food(game, category):
    """The rows of the food store's tab of `category` (1 flour .. 5 other)."""
    if not open_store(game, "food"):
        return []
    _choose_tab(game, category)
    return [_public(r) for r in _store_list(game)[1]]


def _price_of(row):
    if row["discount"] and row["discount_price"] is not None:
        return row["discount_price"], True
    return row["price"], False


def _buy_item(game, kind, item_id):
    if not open_store(game, kind):
        return False
    row = _row_in_window(game, item_id)
    if row is None:
        return False
    price, discount = _price_of(row)
    held = money(game)
    if held is None or price is None:
        raise game.stuck("the %s store shows no money or no price for %d" % (kind, item_id))
    if held < price:
        return False
    game.tap(row["node"], SETTLE)
    if any(r["id"] == item_id for r in _store_list(game)[1]):
        raise game.stuck("buying %s %d for %d with %d did nothing" % (kind, item_id, price, held))
    game.actions.append({"kind": "buy_" + kind, "id": item_id, "price": price,
                         "discount": discount})
    return True


def buy_book(game, n):
    return _buy_item(game, "book", n)


def buy_tool(game, n):
    return _buy_item(game, "tool", n)


_CATALOGS = {}


def _catalog(game):
    assets = getattr(game, "assets_dir", None) or catalog_module.default_assets_dir()
    if assets not in _CATALOGS:
        _CATALOGS[assets] = catalog_module.Catalog(assets)
    return _CATALOGS[assets]


def buy_food(game, mat_id, units):
    """Buys at least `units` of ingredient `mat_id` (or as many as the money covers); returns
    the units bought, 0 when the ingredient is not listed or the money does not cover one."""
    mat = _catalog(game).mats.get(mat_id)
    if mat is None or units <= 0 or not open_store(game, "food"):
        return 0
    _choose_tab(game, mat["category"])
    row = _row_in_window(game, mat_id)
    if row is None:
        return 0
    per = catalog_module.units_per_purchase(mat_id)
    price, discount = _price_of(row)
    held = money(game)
    if held is None or price is None or row["stock"] is None:
        raise game.stuck("the food store shows no money, price or stock for %d" % mat_id)
    count = min(-(-units // per), held // price if price > 0 else 0)
    if count <= 0:
        return 0
    # {(unit price, discount): purchases}. While a sale runs it may end between two taps, and
    # the taps after that pay the full price: the price is read again before each of them.
    paid = {(price, discount): 0}
    for n in range(count):
        if discount and n:
            now = next((r for r in _store_list(game)[1] if r["id"] == mat_id), None)
            if now is not None and _price_of(now)[0] is not None:
                price, discount = _price_of(now)
                paid.setdefault((price, discount), 0)
        game.tap(row["node"], 0.1)
        paid[(price, discount)] += 1
    game.wait(SETTLE)
    after = next((r for r in _store_list(game)[1] if r["id"] == mat_id), None)
    bought = (after["stock"] - row["stock"]) if after and after["stock"] is not None else 0
    if bought != count * per:
        raise game.stuck("%d purchases of ingredient %d at %d added %d units, not %d"
                         % (count, mat_id, price, bought, count * per))
    for (unit, off), n in paid.items():
        if n:
            game.actions.append({"kind": "buy_food", "id": mat_id, "units": n * per,
                                 "count": n, "price": n * unit, "unit_price": unit,
                                 "discount": off})
    return bought


__all__ = ["GameStuck", "money", "go_to_street", "street_unlocked", "open_store", "close_store",
           "offered_books", "offered_tools", "offered_food", "buy_book", "buy_tool", "buy_food",
           "sale_offered", "start_sale", "town_voice", "skip_pages", "open_kind"]
