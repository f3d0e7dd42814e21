# wrong: reads the columns by position, so another order of columns mixes them up
# fails: Reads the columns by their names
# says: expected
import csv


# total_sales(filename) reads a CSV file with a column product and a column amount, and returns a
# dictionary of each product's total amount, as a number. Fill in the loop's body.
def total_sales(filename):
    totals = {}
    with open(filename, newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            values = list(row.values())
            totals[values[0]] = totals.get(values[0], 0) + float(values[1])
    return totals


with open("sales.csv", "w", newline="", encoding="utf-8") as file:
    writer = csv.writer(file)
    writer.writerow(["product", "amount"])
    writer.writerow(["tea", "2.50"])
    writer.writerow(["cake", "3.20"])
    writer.writerow(["tea", "1.75"])
print(total_sales("sales.csv"))
