# right: partition(), orders yielded as they come, and a loop in total()
def parse_orders(lines):
    for raw in lines:
        text = raw.strip()
        if text == "" or text[0] == "#":
            continue
        name, comma, amount = text.partition(",")
        yield name.strip(), float(amount.strip())


def large_orders(orders, minimum):
    for order in orders:
        if order[1] >= minimum:
            yield order


def total(orders):
    result = 0
    for name, amount in orders:
        result += amount
    return result


lines = ["Ada,12.50", "# the afternoon", "Sam, 3", "", "Lin , 7.25"]
print(list(parse_orders(lines)))
print(list(large_orders(parse_orders(lines), 7.25)))
print(total(large_orders(parse_orders(lines), 5)))
