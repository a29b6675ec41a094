"""The office, played through the scene dump: money and debt, a repayment, the ending.

- `go_to_office(game)`: the footer's office button, the office tutorial's pages tapped through.
- `money(game)`, `debt(game)`: the figures the office shows (it goes there first); `debt` is
  None once the ending has run (the office then hides the debt panel).
- `repay(game, amount)` -> the amount paid (0 when nothing could be paid: the payment button
  is not offered before book 1, or the amount is below 1). The amount is cut to the money
  shown. Types it into the payment dialog's field and presses OK; appends {"kind": "repay",
  "amount": paid} to `game.actions`. A dialog that refuses money the office showed, or a
  payment the debt figure does not follow, raises GameStuck.
- `ending_seen(game)`: the ending's panel is up, or the office no longer shows a debt.
  `see_ending(game)` waits for the panel, taps its OK once it is offered and returns True;
  False when no ending runs.
"""
from control import GameStuck
from town import skip_pages

OFFICE_BUTTON = "1_Main/btn_myoffice"
BACKGROUND = "8_Myoffice/bg_myoffice"
MONEY_DIGITS = "8_Myoffice/num_possession_amount.png"
DEBT_DIGITS = "8_Myoffice/num_debt_balance.png"
DEBT_PANEL = "8_Myoffice/debt_balance"
PAYMENT_BUTTON = "8_Myoffice/btn_payment"
DIALOG = "8_Myoffice/dialog_payment"
OK_BUTTON = "2_Recipe/btn_ok"
ENDING_PANEL = "8_Myoffice/comp_bg"
# The red notice under the field when the amount is more than the money, in each language.
OVER_NOTICES = ("所持金をオーバーしています！", "你沒有足夠金錢。", "你没有足够金钱。")
SETTLE = 0.3
ENDING_WAIT = 6.0     # the panel slides in after 0.8 s, its OK button is enabled after 3.6 s


def _figure(game, image):
    for node in game.nodes():
        if node.get("kind") == "LabelAtlas" and node.get("image") == image:
            digits = (node.get("text") or "").replace("/", "")
            if digits.isdigit():
                return int(digits)
    return None


def _in_office(game):
    return game.find(BACKGROUND, button=False) is not None


def go_to_office(game):
    skip_pages(game)
    if not _in_office(game):
        if not game.tap_image(OFFICE_BUTTON, 0.5):
            raise game.stuck("no office button in the footer")
        skip_pages(game)
    if not _in_office(game):
        raise game.stuck("the office button did not show the office")


def money(game):
    go_to_office(game)
    return _figure(game, MONEY_DIGITS)


def debt(game):
    go_to_office(game)
    if game.find(DEBT_PANEL, button=False) is None:
        return None
    return _figure(game, DEBT_DIGITS)


def _dialog_open(game):
    return game.find(DIALOG, button=False) is not None


def _over_notice(game):
    return any(node.get("text") in OVER_NOTICES for node in game.nodes())


def repay(game, amount):
    go_to_office(game)
    held = _figure(game, MONEY_DIGITS)
    owed = debt(game)
    amount = min(int(amount), held or 0)
    if amount < 1 or owed is None:
        return 0
    button = game.find(PAYMENT_BUTTON)
    if button is None or button.get("enabled") is False:
        return 0
    if not _dialog_open(game):
        game.tap(button, SETTLE)
    if not _dialog_open(game):
        raise game.stuck("the payment button did not open the payment dialog")
    field = next((n for n in game.nodes() if n.get("kind") == "EditBox"), None)
    if field is None:
        raise game.stuck("the payment dialog has no entry field")
    game.tap(field, 0.1)
    game.text(str(amount))
    game.wait(0.1)
    ok = [n for n in game.find_all(OK_BUTTON) if n.get("enabled") is not False]
    if not ok:
        raise game.stuck("the payment dialog has no OK button")
    game.tap(ok[0], SETTLE)
    if _over_notice(game) or _dialog_open(game):
        raise game.stuck("the office refused to repay %d with %d shown" % (amount, held))
    game.actions.append({"kind": "repay", "amount": amount})
    after = _figure(game, DEBT_DIGITS) if game.find(DEBT_PANEL, button=False) else None
    if after is not None and after != owed - amount and \
            game.find(ENDING_PANEL, button=False) is None:
        raise game.stuck("repaying %d left the debt at %d, not %d" % (amount, after,
                                                                       owed - amount))
    return amount


def ending_seen(game):
    if game.find(ENDING_PANEL, button=False) is not None:
        return True
    go_to_office(game)
    return game.find(DEBT_PANEL, button=False) is None


def see_ending(game):
    """Waits for the ending's panel, taps its OK; True once it has been seen."""
    waited = 0.0
    while game.find(ENDING_PANEL, button=False) is None and waited < ENDING_WAIT:
        game.wait(0.5)
        waited += 0.5
    if game.find(ENDING_PANEL, button=False) is None:
        return ending_seen(game)
    game.wait(max(0.0, ENDING_WAIT - waited))
    ok = [n for n in game.find_all(OK_BUTTON) if n.get("enabled") is not False]
    game.tap(ok[-1] if ok else game.find(ENDING_PANEL, button=False), 0.5)
    if game.find(ENDING_PANEL, button=False) is not None:
        raise game.stuck("the ending's OK did not close the ending")
    return True


__all__ = ["GameStuck", "go_to_office", "money", "debt", "repay", "ending_seen", "see_ending"]
