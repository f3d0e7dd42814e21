# wrong: float() on an amount that is not a number
# milestone: 4
# fails: An amount that is not
# says: float() cannot turn
# a number
# Personal Expense Tracker
# Records expenses with categories, saves them to a file and sums them up.

from storage import load_expenses, save_expenses

DATA_FILE = "expenses.json"


# milestone 1
def make_expense(amount, category, note):
    return {"amount": amount, "category": category, "note": note}


# milestone 2
def add_expense(expenses, amount, category, note):
    expenses.append(make_expense(amount, category, note))


# milestone 2
def list_expenses(expenses):
    for expense in expenses:
        print(f"{expense['amount']:.2f}  {expense['category']}  {expense['note']}")


# milestone 4
def totals_by_category(expenses):
    totals = {}
    for expense in expenses:
        category = expense["category"]
        totals[category] = totals.get(category, 0) + expense["amount"]
    return totals


# milestone 4
def ask_amount():
    return float(input("Amount: "))


def main():
    expenses = load_expenses(DATA_FILE)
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
            save_expenses(expenses, DATA_FILE)
            print("Saved. Goodbye!")
            break
        else:
            print("Please choose 1, 2, 3 or 4.")


if __name__ == "__main__":
    main()
