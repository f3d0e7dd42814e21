# Complete the code, with csv: total_sales(filename) reads a CSV file whose first row names its columns,
# among them product and amount, and returns a dictionary of each product's total amount as a number.
# Each check writes its own sales file where the check calls total_sales().

import csv
import io

from kelvara_checklib import LearnerCrash, check, fail, indented, same_number, show

FILE = "sales.csv"


def _counts(text):
    """How many sales of each product the file `text` holds."""
    counts = {}
    for row in csv.DictReader(io.StringIO(text)):
        counts[row["product"]] = counts.get(row["product"], 0) + 1
    return counts


def _totals(program, text, expected):
    program.write_file(FILE, text)
    shown = f"With {FILE} holding\n{indented(text)}\ntotal_sales({FILE!r})"
    try:
        result = program.call("total_sales", FILE)
    except LearnerCrash as crash:
        if isinstance(crash.error, KeyError):
            fail(f"{shown} stopped with KeyError: {crash.error}; expected {show(expected)}.",
                 "The first time a product comes, it has no total yet: start it at 0 with "
                 "totals.get(product, 0), or set it when product not in totals.")
        if isinstance(crash.error, ValueError) and "int()" in str(crash.error):
            fail(f"{shown} stopped with ValueError: {crash.error}; expected {show(expected)}.",
                 "Amounts have decimals: turn them into numbers with float(), not int().")
        if isinstance(crash.error, TypeError) and "str" in str(crash.error):
            fail(f"{shown} stopped with TypeError: {crash.error}; expected {show(expected)}.",
                 "The values a DictReader gives are text: turn the amount into a number with float() before "
                 "you add it.")
        raise
    if isinstance(result, dict) and set(result) == set(expected) and all(
            isinstance(result[key], (int, float)) and not isinstance(result[key], bool)
            and same_number(result[key], expected[key], 6) for key in expected):
        return
    mistake = None
    if isinstance(result, dict) and any(isinstance(value, str) for value in result.values()):
        mistake = ("The totals are text: float(row[\"amount\"]) turns an amount into a number, and + then adds "
                   "numbers instead of gluing texts together.")
    elif isinstance(result, dict) and result == _counts(text):
        mistake = "It counts the sales: add each sale's amount instead of 1."
    elif isinstance(result, dict) and set(result) == set(expected):
        mistake = ("A product that comes more than once keeps only one amount: add each amount to the total "
                   "so far, totals[product] = totals.get(product, 0) + amount.")
    elif isinstance(result, dict) and "product" in result:
        mistake = "It takes the header row as a sale: csv.DictReader already reads it as the column names."
    fail(f"{shown} returned {show(result)}; expected {show(expected)}.", mistake)


@check("Adds up each product's amounts: tea 2.50 and 1.75 make 4.25")
def adds_up(program):
    _totals(program, "product,amount\ntea,2.50\ncake,3.20\ntea,1.75\n", {"tea": 4.25, "cake": 3.2})
    _totals(program, "product,amount\npen,1.10\npen,1.10\npen,0.80\nink,4\n", {"pen": 3.0, "ink": 4.0})


@check("Reads the columns by their names, wherever they are")
def by_name(program):
    _totals(program, "date,amount,product\n2024-05-01,10.00,soap\n2024-05-02,5.50,rice\n2024-05-02,0.25,soap\n",
            {"soap": 10.25, "rice": 5.5})


@check("A file with no sales gives an empty dictionary")
def no_sales(program):
    _totals(program, "product,amount\n", {})
