# Fix the bug found with Step through: longest_streak(results) returns the longest run of "W" in a row of
# a list of "W" and "L". The given version compares a run with the best so far only when a loss ends it,
# so a run that lasts to the end of the list is never counted.

from kelvara_checklib import check, fail, show, show_call


def _longest(results):
    best = current = 0
    for result in results:
        current = current + 1 if result == "W" else 0
        best = max(best, current)
    return best


def _streak(program, results):
    result, printed = program.capture("longest_streak", list(results))
    expected = _longest(results)
    if result == expected and type(result) is int:
        return
    mistake = None
    tail = len(results) - len("".join(results).rstrip("W"))
    before = _longest(results[:len(results) - tail])
    if result == before and tail > before:
        mistake = ("The run at the end of the list is never compared with best: only a loss does that. Compare "
                   "once more after the loop, or each time current grows.")
    elif result == tail and tail < expected:
        mistake = "It gives the last run: keep the longest one in best."
    elif result == results.count("W") and result != expected:
        mistake = "It counts every win: a loss starts a new run, current = 0."
    elif result is None and printed.strip():
        mistake = "It prints instead of returning: keep return best."
    fail(f"{show_call('longest_streak', (results,))} returned {show(result)}; expected {expected}.", mistake)


@check("Counts a run of wins that lasts to the end: 3 for L, W, W, W")
def run_at_end(program):
    for results in (["L", "W", "W", "W"], ["W"], ["W", "W", "W", "W"], ["W", "L", "W", "W"], ["L", "W"]):
        _streak(program, results)


@check("Still finds the longest run anywhere else: 2 for W, W, L, W")
def run_elsewhere(program):
    for results in (["W", "W", "L", "W"], ["L", "W", "W", "L", "W", "W", "W", "L", "W"], ["W", "L", "W", "L"],
                    ["W", "W", "W", "L", "W", "W"]):
        _streak(program, results)


@check("Gives 0 without any win, and for an empty list")
def no_wins(program):
    for results in ([], ["L"], ["L", "L", "L"]):
        _streak(program, results)
