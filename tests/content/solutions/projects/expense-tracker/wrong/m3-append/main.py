# wrong: opens the file with "a", so every save is added after the last
# milestone: 3
# fails: Saving again
# says: The second save was added after the first
# Personal Expense Tracker
# Records expenses with categories, saves them to a file and sums them up.

from storage import load_expenses, save_expenses

DATA_FILE = "expenses.json"


def make_expense(amount, category, note):
    # Milestone 1: return one expense holding its amount (a number), its
    # category and a short note: a dictionary, or an object of a class of yours
    expense = {"amount": amount, "category": category, "note": note}
    return expense


def add_expense(expenses, amount, category, note):
    # Milestone 2: add a new expense to the list
    expense = make_expense(amount, category, note)
    expenses.append(expense)


def list_expenses(expenses):
    # Milestone 2: print every expense with its amount, category and note
    for expense in expenses:
        print(expense["amount"], expense["category"], expense["note"])


def totals_by_category(expenses):
    # Milestone 4: return a dictionary from each category to the total spent on it
    return {}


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
            # Milestone 4: an amount that is not a number should get a message, not a crash
            amount = float(input("Amount: "))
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
