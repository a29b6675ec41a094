"""The town's voices as a player reads them: a remark that tips off a recipe, and a mission.

- `read_mission(game)` -> {"name", "text"} of the newest mission as the shop window's town memo
  shows it (its voice button opens the memo, its close button shuts it), or None.
- `mission_sweets(text, known, ingredients)` -> the sweet IDs of `known` ({id: {"name",
  "mats", "method", ...}}) that a mission's text ("ケーキが1.5倍の速さで売れる！") speaks of:
  what comes before "が" names the sweets, by a word of their names ("ケーキ", "タルトとパイ"),
  an ingredient they hold ("いちごのお菓子"), a way of cooking ("揚げ菓子", "ドリンク") or all
  of them ("すべてのお菓子"). A person reads it the same way, so a mission that names a kind
  the names do not show (say "大人のお菓子") finds nothing.
- `tip(text, ingredients)` -> (sorted ingredient IDs, method) a remark names, or None.
"""
import screens

MEMO_BUTTON = "1_Main/btn_townmemo"
MEMO_TITLE = "1_Main/townmemo"
CLOSE_BUTTON = "2_Recipe/btn_close"
SUBJECT_END = "が"
ALL_SWEETS = "すべて"
KIND_WORDS = ("のお菓子", "のデザート", "のおやつ")
AND = "と"
# Words of a mission that name a way of cooking rather than a name.
METHOD_WORDS = {"揚げ": 4, "ドリンク": 5, "冷たい": 1}
MAX_TIP_INGREDIENTS = 3


def read_mission(game, seen=None):
    """The newest mission of the town memo, or None when it shows none."""
    screens.go(game, "window", seen)
    if not game.tap_image(MEMO_BUTTON, 0.5):
        return None
    title = game.find(MEMO_TITLE, button=False)
    labels = [n for n in game.nodes() if n.get("kind") == "Label" and (n.get("text") or "").strip()]
    mission = None
    if title is not None:
        # The newest mission's name hangs under the memo's title, its text right under the name.
        top = title["box"][1] + title["box"][3]
        below = sorted((n for n in labels if n["box"][1] + n["box"][3] <= top),
                       key=lambda n: -(n["box"][1] + n["box"][3]))
        at = next((k for k, n in enumerate(below) if SUBJECT_END in n["text"]), None)
        if at:
            mission = {"name": below[at - 1]["text"].strip(), "text": below[at]["text"].strip()}
    close = [n for n in game.find_all(CLOSE_BUTTON) if n.get("visible")]
    if close:
        game.tap(close[-1], 0.4)
    if game.find(MEMO_TITLE, button=False) is not None:
        raise game.stuck("the town memo did not close")
    return mission


def _subject_words(text):
    subject = text.split(SUBJECT_END, 1)[0].strip()
    for kind in KIND_WORDS:
        if subject.endswith(kind):
            return [w for w in subject[:-len(kind)].split(AND) if w], True
    return [w for w in subject.split(AND) if w], False


def mission_sweets(text, known, ingredients):
    if not text or SUBJECT_END not in text:
        return set()
    if text.startswith(ALL_SWEETS):
        return set(known)
    words, of_kind = _subject_words(text)
    chosen = set()
    for word in words:
        mats = {m for name, m in ingredients.by_name.items() if word == name or
                (of_kind and name.startswith(word))}
        method = next((m for w, m in METHOD_WORDS.items() if w in word), None)
        for sweet, info in known.items():
            name = info.get("name") or ""
            if word in name or (mats and mats & set(info.get("mats") or ())) or \
                    (method is not None and info.get("method") == method):
                chosen.add(sweet)
    return chosen


def tip(text, ingredients):
    mats, method = ingredients.read_hint(text or "")
    if mats and method and len(mats) <= MAX_TIP_INGREDIENTS:
        return tuple(sorted(mats)), method
    return None


__all__ = ["read_mission", "mission_sweets", "tip"]
