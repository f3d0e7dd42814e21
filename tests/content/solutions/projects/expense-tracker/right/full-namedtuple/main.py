# right: a named tuple for an expense, a table for the list, and a while loop that asks for the
# amount until it is a number
# Personal Expense Tracker
# Records expenses with categories, saves them to a file and sums them up.

from collections import namedtuple

from storage import load_expenses, save_expenses

DATA_FILE = "expenses.json"

Expense = namedtuple("Expense", ["amount", "category", "note"])


def make_expense(amount, category, note):
    return Expense(amount, category, note)


def add_expense(expenses, amount, category, note):
    expenses.append(make_expense(amount, category, note))


def list_expenses(expenses):
    print("Amount    Category    Note")
    for amount, category, note in expenses:
        print(f"{amount:<9} {category:<11} {note}")


def totals_by_category(expenses):
    totals = dict.fromkeys([e.category for e in expenses], 0)
    for e in expenses:
        totals[e.category] += e.amount
    return totals


def main():
    expenses = [make_expense(**row) for row in load_expenses(DATA_FILE)]
    while True:
        print()
        print("1. Add an expense")
        print("2. List expenses")
        print("3. Totals by category")
        print("4. Save and quit")
        choice = input("Choose 1-4: ").strip()
        if choice == "1":
            amount = None
            while amount is None:
                text = input("Amount: ")
                try:
                    amount = float(text)
                except ValueError:
                    print("Sorry,", text, "is not a number.")
            category = input("Category: ").strip()
            note = input("Note: ").strip()
            add_expense(expenses, amount, category, note)
        elif choice == "2":
            list_expenses(expenses)
        elif choice == "3":
            for category, total in totals_by_category(expenses).items():
                print(f"{category}: {total:.2f}")
        elif choice == "4":
            save_expenses(expenses, DATA_FILE)
            print("Saved. Goodbye!")
            break
        else:
            print("Please choose 1, 2, 3 or 4.")


if __name__ == "__main__":
    main()
