"""Getting around: the opening, the tutorial pages and dialogs that cover a screen, and the
footer's five buttons. Everything is found in the dump and tapped where it is drawn."""
from control import GameStuck, descendants

TUTORIAL_PAGE = "11_Tutorial/tx_tu_"
NEXT = "11_Tutorial/btn_next"
FOOTER = {"window": "1_Main/btn_sweets", "kitchen": "1_Main/btn_recipe",
          "farm": "1_Main/btn_foodstuff", "town": "1_Main/btn_town",
          "office": "1_Main/btn_myoffice"}
# A picture that only the screen shows, to know the footer took us there.
SCREEN_MARK = {"window": "1_Main/bg_show_window", "kitchen": "2_Recipe/bg_recipe",
               "farm": "3_Farm/bg_farm", "town": None, "office": None}
MAX_PAGES = 40


def tutorial_page(game):
    """The number NN of the tutorial page "11_Tutorial/tx_tu_NN" on screen, or 0."""
    for node in game.find_prefix(TUTORIAL_PAGE):
        digits = node["image"][len(TUTORIAL_PAGE):len(TUTORIAL_PAGE) + 2]
        if digits.isdigit():
            return int(digits)
    return 0


def clear_overlays(game, seen=None):
    """Taps through whatever covers the screen: opening pages, tutorial pages, the rating
    dialog, the window-full alert, the platform's dialogs and the away summary. Records tutorial pages in
    `seen` (a set). Raises GameStuck when a page does not go away."""
    for _ in range(MAX_PAGES):
        page = tutorial_page(game)
        opening = game.find("10_Opening/tx_op_01", False) or game.find("10_Opening/tx_op_02",
                                                                         False)
        if page or opening:
            if page and seen is not None:
                seen.add(page)
            if not game.tap_image(NEXT, 0.25):
                raise game.stuck("a tutorial page (%d) without its next button" % page)
            continue
        dialog = next((n for n in game.nodes() if n.get("kind") == "Dialog"), None)
        if dialog is not None:
            items = [n for n in descendants(dialog) if n.get("kind", "").startswith("MenuItem")]
            if not items or not game.tap(items[-1], 0.3):
                raise game.stuck("a dialog without a button: %s" % dialog.get("text"))
            continue
        away = next((n for n in game.nodes() if n.get("kind") == "AwayPanel"), None)
        if away is not None:
            # "While you were away": one tap anywhere dismisses it.
            cover = [n for n in descendants(away) if n.get("kind", "").startswith("MenuItem")]
            if not cover or not game.tap(cover[0], 0.3):
                raise game.stuck("the away summary without its cover")
            continue
        rate_close = game.find("2_Recipe/btn_close2")
        if rate_close:
            game.tap(rate_close, 0.3)
            continue
        alert = game.find("1_Main/frame_dialog", False)
        if alert:
            ok = [n for n in descendants(alert) if n.get("kind", "").startswith("MenuItem")]
            if not ok or not game.tap(ok[0], 0.3):
                raise game.stuck("the window-full alert without its OK button")
            continue
        return
    raise game.stuck("the overlays did not end after %d taps" % MAX_PAGES)


def go(game, screen, seen=None, settle=0.5):
    """Taps the footer's button of `screen` and clears what covers the screen it opens."""
    clear_overlays(game, seen)
    if not game.tap_image(FOOTER[screen], settle):
        raise game.stuck("no footer button for the %s" % screen)
    clear_overlays(game, seen)
    mark = SCREEN_MARK.get(screen)
    if mark and not game.find(mark, False):
        raise game.stuck("the footer's %s button did not open the %s" % (screen, screen))


def number_of(text):
    """The value of a character-map number ("1/234/567" groups with "/")."""
    digits = "".join(c for c in (text or "") if c.isdigit())
    return int(digits) if digits else None


def money_on_screen(game):
    """The cash figure drawn on the shop window's header, or None when not on screen."""
    node = game.find("1_Main/number_possessionamount", False)
    return number_of(node.get("text")) if node else None


def require(game, found, what):
    if not found:
        raise game.stuck(what)
    return found


__all__ = ["GameStuck", "clear_overlays", "go", "money_on_screen", "number_of", "require",
           "tutorial_page"]
