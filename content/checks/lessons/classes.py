# Object-Oriented Python: a BankAccount class with an owner and a balance, made with
# BankAccount(owner, balance), and the methods deposit(amount) and withdraw(amount); the program makes an
# account and prints its balance after a few changes.
#
# The text names the class, its two arguments and its two methods, so the checks use those; where the
# balance is kept is the learner's choice (self.balance, as the hints say, or another attribute).

import ast

from kelvara_checklib import check, fail, fields, has_number, indented, same_number, show

NO_CLASS = "Your program does not define a class called BankAccount: the task asks for one."


# Added after the program's own BankAccount when the check runs it again, to count its changes.
COUNTED = """

_changes_made = []


def _counted(method):
    def counted(*args, **kwargs):
        _changes_made.append(1)
        return method(*args, **kwargs)
    return counted


for _name in ("deposit", "withdraw"):
    if callable(getattr(BankAccount, _name, None)):
        setattr(BankAccount, _name, _counted(getattr(BankAccount, _name)))
"""


def changes_made(program):
    """How many times the program calls deposit() or withdraw() when it runs; None when the check cannot
    tell (a class made in an unusual way)."""
    found = [node for node in program.tree.body if isinstance(node, ast.ClassDef) and node.name == "BankAccount"]
    if len(found) != 1 or found[0].decorator_list:
        return None
    text = ast.get_source_segment(program.source, found[0])
    if not text:
        return None
    run = program.run(replace={"BankAccount": text + COUNTED}, crash_ok=True)
    made = run.names.get("_changes_made")
    return len(made) if run.error is None and isinstance(made, list) else None


def _is_amount(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def open_account(program, owner, balance):
    program.function("BankAccount", NO_CLASS)
    return program.call("BankAccount", owner, balance)


def balance_of(program, account):
    """The balance an account holds: its balance attribute (or the value of a balance() method), else its
    one number."""
    value = getattr(account, "balance", None)
    if callable(value):
        value = program.method(account, "balance")
    if _is_amount(value):
        return value
    amounts = [v for v in fields(account).values() if _is_amount(v)]
    if len(amounts) == 1:
        return amounts[0]
    fail("The check made an account but could not find its balance: %s." % (
        "it has no balance attribute" if not amounts else "it holds several numbers"),
        "Store the balance on the object in __init__: self.balance = balance.")


def owner_of(account, owner):
    found = fields(account)
    return found.get("owner") if "owner" in found else owner if owner in found.values() else None


@check("Makes an account and prints its balance after a few changes")
def prints_balance(program):
    # First, while the class is as the program left it: the other checks make accounts of their own.
    made = program.function("BankAccount", NO_CLASS)
    if not (program.calls("deposit") or program.calls("withdraw")):
        fail("Your program never calls deposit() or withdraw() on an account.",
             "Make an account, change its balance a few times, then print it: account.deposit(50), "
             "print(account.balance).")
    times = changes_made(program)
    if times is not None and times < 2:
        fail("Your program changes its account %s: the task asks for a few changes before it prints the "
             "balance." % ("only once" if times == 1 else "not at all when it runs"),
             "Make a few changes, for example account.deposit(50) and then account.withdraw(20).")
    accounts = [value for value in program.names.values() if isinstance(value, made)]
    if not program.printed.strip():
        fail("Your program printed nothing; expected the balance of the account it made.",
             "Print the balance at the end: print(account.balance).")
    if accounts:
        balances = [balance_of(program, account) for account in accounts]
        if not any(has_number(program.printed, balance) for balance in balances):
            fail("Your program printed:\n%s\nThe balance of your account, %s, is not in it." % (
                indented(program.printed), " or ".join(show(b) for b in balances)),
                "Print the balance after the changes: print(account.balance) after the last deposit() or "
                "withdraw().")


@check("BankAccount(owner, balance) keeps the owner and the balance it is given")
def keeps_owner_and_balance(program):
    for owner, balance in (("Ada", 100), ("Sam", 20.5)):
        account = open_account(program, owner, balance)
        made = "BankAccount(%s, %s)" % (show(owner), show(balance))
        found = balance_of(program, account)
        if not same_number(found, balance):
            fail(f"After {made}, the account's balance was {show(found)}; expected {show(balance)}.",
                 "It drops the decimals: keep the balance as it is given, without int()."
                 if found == int(balance) != balance else
                 "It ignores the balance it is given: store it in __init__ with self.balance = balance.")
        if owner_of(account, owner) != owner:
            fail(f"After {made}, the account does not hold the owner {show(owner)}: its attributes are "
                 f"{show(fields(account))}.",
                 "Store the owner in __init__ too: self.owner = owner.")


def after_calls(program, start, calls):
    """An account BankAccount("Ada", start) after the method calls `calls` [("deposit", 50), ...]: the
    account, and the calls written as a sentence says them."""
    account = open_account(program, "Ada", start)
    done = ["account = BankAccount('Ada', %s)" % show(start)]
    for name, amount in calls:
        program.method(account, name, amount)
        done.append("account.%s(%s)" % (name, show(amount)))
    return account, "; ".join(done)


def changes(program, method, start, amounts, sign):
    account, done = after_calls(program, start, [(method, amount) for amount in amounts])
    expected = start + sign * sum(amounts)
    found = balance_of(program, account)
    if same_number(found, expected):
        return
    mistake = None
    if same_number(found, amounts[-1]):
        mistake = (f"{method}() puts the amount in place of the balance: "
                   f"{'add it with self.balance += amount' if sign > 0 else 'take it away with self.balance -= amount'}.")
    elif same_number(found, start):
        mistake = (f"{method}() leaves the balance as it was: it looks like it changes a variable of its "
                   "own; change self.balance.")
    elif same_number(found, start - sign * sum(amounts)):
        mistake = f"{method}() {'takes the money away' if sign > 0 else 'adds the money'} instead of " \
                  f"{'adding it' if sign > 0 else 'taking it away'}."
    fail(f"After {done}, the balance was {show(found)}; expected {show(expected)}.", mistake)


@check("deposit(amount) adds the amount to the balance")
def deposit_adds(program):
    changes(program, "deposit", 100, [50], 1)
    changes(program, "deposit", 100, [50, 25.5], 1)


@check("withdraw(amount) takes the amount from the balance")
def withdraw_takes(program):
    changes(program, "withdraw", 100, [30], -1)
    changes(program, "withdraw", 100, [30, 12.5], -1)


@check("Each account keeps its own balance")
def own_balance(program):
    first = open_account(program, "Ada", 100)
    second = open_account(program, "Sam", 20)
    program.method(first, "deposit", 5)
    program.method(second, "withdraw", 5)
    done = ("ada = BankAccount('Ada', 100); sam = BankAccount('Sam', 20); ada.deposit(5); "
            "sam.withdraw(5)")
    found = (balance_of(program, first), balance_of(program, second))
    if not (same_number(found[0], 105) and same_number(found[1], 15)):
        fail(f"After {done}, Ada's balance was {show(found[0])} and Sam's {show(found[1])}; expected 105 "
             "and 15.",
             "It looks like the balance belongs to the class, shared by every account: keep it on each "
             "account with self.balance." if same_number(found[0], found[1]) else None)
    owners = (owner_of(first, "Ada"), owner_of(second, "Sam"))
    if owners != ("Ada", "Sam"):
        fail(f"After {done}, the owners were {show(owners[0])} and {show(owners[1])}; expected 'Ada' and "
             "'Sam'.",
             "Keep the owner on each account with self.owner = owner.")
