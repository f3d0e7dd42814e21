# right: an Expense class, storage imported as a module, and back to the menu after an amount that is
# not a number
# Personal Expense Tracker
# Records expenses with categories, saves them to a file and sums them up.

import storage

DATA_FILE = "expenses.json"


class Expense:
    def __init__(self, amount, category, note):
        self.amount = amount
        self.category = category
        self.note = note


def make_expense(amount, category, note):
    return Expense(amount, category, note)


def add_expense(expenses, amount, category, note):
    expenses.append(make_expense(amount, category, note))


def list_expenses(expenses):
    if not expenses:
        print("No expenses yet.")
    for expense in expenses:
        print(f"{expense.category:<10} {expense.amount:>8.2f}  {expense.note}")


def totals_by_category(expenses):
    totals = {}
    for expense in expenses:
        if expense.category in totals:
            totals[expense.category] += expense.amount
        else:
            totals[expense.category] = expense.amount
    return totals


def main():
    expenses = [Expense(row["amount"], row["category"], row["note"])
                for row in storage.load_expenses(DATA_FILE)]
    while True:
        print()
        print("1. Add an expense")
        print("2. List expenses")
        print("3. Totals by category")
        print("4. Save and quit")
        choice = input("Choose 1-4: ").strip()
        if choice == "1":
            try:
                amount = float(input("Amount: "))
            except ValueError:
                print("That is not a number, so nothing was added.")
                continue
            category = input("Category: ").strip()
            note = input("Note: ").strip()
            add_expense(expenses, amount, category, note)
        elif choice == "2":
            list_expenses(expenses)
        elif choice == "3":
            for category, total in totals_by_category(expenses).items():
                print(f"{category}: {total:.2f}")
        elif choice == "4":
            storage.save_expenses(expenses, DATA_FILE)
            print("Saved. Goodbye!")
            break
        else:
            print("Please choose 1, 2, 3 or 4.")


if __name__ == "__main__":
    main()
