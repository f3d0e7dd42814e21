# wrong: adds the amounts as text
# fails: Adds up each product's amounts
# says: The totals are text
import csv


# total_sales(filename) reads a CSV file with a column product and a column amount, and returns a
# dictionary of each product's total amount, as a number. Fill in the loop's body.
def total_sales(filename):
    totals = {}
    with open(filename, newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            totals[row["product"]] = totals.get(row["product"], "") + row["amount"]
    return totals


with open("sales.csv", "w", newline="", encoding="utf-8") as file:
    writer = csv.writer(file)
    writer.writerow(["product", "amount"])
    writer.writerow(["tea", "2.50"])
    writer.writerow(["cake", "3.20"])
    writer.writerow(["tea", "1.75"])
print(total_sales("sales.csv"))
