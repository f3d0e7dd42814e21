# Fix the bug, in a subclass: DiscountTicket(event, price, discount) is a Ticket whose cost(count) takes
# discount percent off every ticket. The given version takes it off one ticket only, so it is right for
# one ticket and wrong for more. The checks make tickets of both classes and ask their cost(), and their
# describe(), which Ticket gives and DiscountTicket inherits.

from kelvara_checklib import check, fail, same_number, show


def _classes(program):
    ticket = program.function("Ticket", "Your program no longer defines the class Ticket: keep it as the "
                              "exercise gives it.")
    discount = program.function("DiscountTicket", "Your program no longer defines the class DiscountTicket: "
                                "keep it, and fix its cost().")
    if not (isinstance(discount, type) and isinstance(ticket, type) and issubclass(discount, ticket)):
        fail("DiscountTicket is no longer a subclass of Ticket.",
             "Keep class DiscountTicket(Ticket): and fix only the line that works out the cost.")
    return ticket, discount


def _cost(program, made, shown, count, expected, mistakes=()):
    result = program.method(made, "cost", count, shown=f"{shown}.cost({count})")
    if isinstance(result, (int, float)) and not isinstance(result, bool) and same_number(result, expected, 6):
        return
    mistake = None
    for value, why in mistakes:
        if isinstance(result, (int, float)) and same_number(result, value, 6):
            mistake = why
            break
    fail(f"{shown}.cost({count}) returned {show(result)}; expected {expected:g}.", mistake)


@check("A discount ticket takes the discount off every ticket: 4 at 40 with 25 % off cost 120")
def every_ticket(program):
    ticket, discount = _classes(program)
    for price, percent, count in ((40, 25, 4), (40, 25, 1), (12.5, 10, 3), (30, 50, 2), (20, 0, 5), (8, 100, 3)):
        made = program.call(discount, "Show", price, percent, shown=f"DiscountTicket('Show', {price}, {percent})")
        shown = f"DiscountTicket('Show', {price}, {percent})"
        full = price * count
        _cost(program, made, shown, count, full * (100 - percent) / 100, (
            (full - price * percent / 100, "The discount comes off one ticket only: take it off every ticket, "
             "so multiply by count too."),
            (full * percent / 100, "That is the discount itself: the cost is what is left after it, "
             "100 - discount percent of the full price."),
            (full - percent, "The discount is in percent, not an amount of money: 25 means a quarter of the "
             "price."),
            (full - percent * count, "The discount is in percent, not an amount of money: 25 means a quarter of "
             "the price."),
            (full, "It ignores the discount.")))


@check("A plain ticket still costs its full price")
def plain(program):
    ticket, discount = _classes(program)
    for price, count in ((40, 2), (12.5, 3), (9, 1)):
        made = program.call(ticket, "Show", price, shown=f"Ticket('Show', {price})")
        _cost(program, made, f"Ticket('Show', {price})", count, price * count, (
            (price * count * 0.75, "A plain ticket has no discount: fix DiscountTicket's cost(), not Ticket's."),))


@check("describe() shows the discounted cost: 4 x Concert: 120")
def describes(program):
    ticket, discount = _classes(program)
    made = program.call(discount, "Concert", 40, 25, shown="DiscountTicket('Concert', 40, 25)")
    text = program.method(made, "describe", 4, shown="DiscountTicket('Concert', 40, 25).describe(4)")
    if not isinstance(text, str) or "120" not in text:
        fail(f"DiscountTicket('Concert', 40, 25).describe(4) returned {show(text)}; expected '4 x Concert: 120.0'.",
             "describe() asks self.cost(count), so a right cost() in DiscountTicket is all it needs: keep "
             "describe() as it is.")
