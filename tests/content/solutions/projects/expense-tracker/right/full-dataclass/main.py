# right: a dataclass, storage imported under a short name, and the amount asked again until it is a
# number
# Personal Expense Tracker
# Records expenses with categories, saves them to a file and sums them up.

from dataclasses import dataclass

import storage as store

DATA_FILE = "expenses.json"


@dataclass
class Expense:
    amount: float
    category: str
    note: str


def make_expense(amount, category, note):
    return Expense(amount, category, note)


def add_expense(expenses, amount, category, note):
    expenses.append(make_expense(amount, category, note))


def list_expenses(expenses):
    for expense in expenses:
        print(f"${expense.amount:.2f} on {expense.category} ({expense.note})")


def totals_by_category(expenses):
    categories = {expense.category for expense in expenses}
    return {category: sum(e.amount for e in expenses if e.category == category) for category in categories}


def ask_amount():
    answer = input("Amount: ")
    while True:
        try:
            return float(answer)
        except ValueError:
            answer = input(f"{answer!r} is not a number. Amount: ")


def main():
    expenses = [Expense(**row) for row in store.load_expenses(DATA_FILE)]
    while True:
        print()
        print("1. Add an expense")
        print("2. List expenses")
        print("3. Totals by category")
        print("4. Save and quit")
        choice = input("Choose 1-4: ").strip()
        if choice == "1":
            amount = ask_amount()
            category = input("Category: ").strip()
            note = input("Note: ").strip()
            add_expense(expenses, amount, category, note)
        elif choice == "2":
            list_expenses(expenses)
        elif choice == "3":
            for category, total in totals_by_category(expenses).items():
                print(f"{category}: {total:.2f}")
        elif choice == "4":
            store.save_expenses(expenses, DATA_FILE)
            print("Saved. Goodbye!")
            break
        else:
            print("Please choose 1, 2, 3 or 4.")


if __name__ == "__main__":
    main()
