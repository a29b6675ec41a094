"""The farm: every ready plot shows its picture at full opacity; a tap harvests it. Pictures
off the screen are brought into view by dragging the farm picture, as a finger would."""
import screens

# Kind codes (the objects' tags) -> farm area.
AREA_OF_TAG = {101: 0, 102: 1, 103: 1, 104: 2, 105: 3, 106: 4}
AREA_NAMES = ("animals", "field", "orchard", "flour", "spices")
# Where a tap reaches the farm: clear of the footer below and the inventory button above.
VIEW = (100.0, 300.0, 540.0, 900.0)  # x0, y0, x1, y1
GRAB = (320.0, 620.0)                # where a drag starts


def ready_objects(game):
    """[(order, node)] of the harvest objects showing (ready), in drawing order."""
    out = []
    order = 0
    for node in game.nodes():
        if node.get("tag") in AREA_OF_TAG and node.get("kind") == "Sprite":
            if node.get("opacity", 0) >= 250:
                out.append((order, node))
            order += 1
    return out


def _in_view(x, y):
    return VIEW[0] <= x <= VIEW[2] and VIEW[1] <= y <= VIEW[3]


def _bring_into_view(game, node):
    x, y, w, h = node["box"]
    cx, cy = x + w / 2, y + h / 2
    if _in_view(cx, cy):
        return cx, cy
    # Move the picture so that the object's centre comes to the middle of the view.
    tx = (VIEW[0] + VIEW[2]) / 2
    ty = (VIEW[1] + VIEW[3]) / 2
    dx, dy = tx - cx, ty - cy
    game.drag(GRAB[0], GRAB[1], GRAB[0] + dx, GRAB[1] + dy, 0.4, 0.2)
    return None


def harvest_all(game, history=None, seen=None, max_taps=40):
    """Goes to the farm and harvests every ready plot. Returns the number of harvests."""
    screens.go(game, "farm", seen)
    harvested = 0
    failures = 0
    for _ in range(max_taps):
        ready = ready_objects(game)
        if not ready:
            return harvested
        order, node = ready[0]
        point = _bring_into_view(game, node)
        if point is None:
            moved = [n for o, n in ready_objects(game) if o == order]
            if not moved:
                continue
            x, y, w, h = moved[0]["box"]
            point = (x + w / 2, y + h / 2)
            if not _in_view(*point):
                raise game.stuck("a ready %s plot stays out of view after a drag (at %.0f, %.0f)"
                                 % (AREA_NAMES[AREA_OF_TAG[node["tag"]]], point[0], point[1]))
        # Read what is ready just before the tap (no frames run in between): a plot that grew
        # meanwhile may be the top of the stack under the finger.
        before = {o: n for o, n in ready_objects(game)}
        game.tap_at(point[0], point[1], 0.8)
        # A tap harvests the topmost ready object under the finger, which on a stack (the
        # field's two plots, the spices' three) may be another than the one aimed at; a cow
        # and its chickens go together. Whatever went is what was harvested.
        gone = sorted(set(before) - {o for o, _ in ready_objects(game)})
        if not gone:
            # A tap may still have harvested a plot that came ready under the finger and went
            # again within the settle: it counts as a possible harvest of the area aimed at.
            game.actions.append({"kind": "harvest", "area": AREA_OF_TAG[node["tag"]],
                                 "object": node.get("image"), "time": game.now,
                                 "seen": False})
            failures = failures + 1
            if failures >= 3:
                raise game.stuck("three taps on a ready %s plot harvested nothing"
                                 % AREA_NAMES[AREA_OF_TAG[node["tag"]]])
            # Bring the picture back to its middle and look again.
            game.drag(GRAB[0], GRAB[1], GRAB[0] + 60 * failures, GRAB[1], 0.4, 0.4)
            continue
        failures = 0
        harvested += 1
        taken = before[gone[-1]]
        game.actions.append({"kind": "harvest", "area": AREA_OF_TAG[taken["tag"]],
                             "object": taken.get("image"), "time": game.now})
    raise game.stuck("more than %d harvests in one go" % max_taps)
