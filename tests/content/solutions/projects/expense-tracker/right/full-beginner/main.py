# right: a beginner's long version: other key names, each expense on three lines, and the amount
# checked after all three questions
# Personal Expense Tracker
# Records expenses with categories, saves them to a file and sums them up.

from storage import load_expenses, save_expenses

DATA_FILE = "expenses.json"


def make_expense(amount, category, note):
    expense = {}
    expense["cost"] = amount
    expense["kind"] = category
    expense["description"] = note
    return expense


def add_expense(expenses, amount, category, note):
    new_expense = make_expense(amount, category, note)
    expenses.append(new_expense)
    print("Added.")


def list_expenses(expenses):
    number = 1
    for expense in expenses:
        print("Expense " + str(number))
        print("  Amount: " + str(expense["cost"]))
        print("  Category: " + expense["kind"])
        print("  Note: " + expense["description"])
        number = number + 1


def totals_by_category(expenses):
    totals = {}
    for expense in expenses:
        kind = expense["kind"]
        if kind not in totals:
            totals[kind] = 0
        totals[kind] = totals[kind] + expense["cost"]
    return totals


def is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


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
            amount_text = input("Amount: ")
            category = input("Category: ").strip()
            note = input("Note: ").strip()
            if is_number(amount_text):
                add_expense(expenses, float(amount_text), category, note)
            else:
                print("The amount must be a number. The expense was not added.")
        elif choice == "2":
            list_expenses(expenses)
        elif choice == "3":
            totals = totals_by_category(expenses)
            for category in totals:
                print(category + ": " + str(round(totals[category], 2)))
        elif choice == "4":
            save_expenses(expenses, DATA_FILE)
            print("Saved. Goodbye!")
            break
        else:
            print("Please choose 1, 2, 3 or 4.")


if __name__ == "__main__":
    main()
